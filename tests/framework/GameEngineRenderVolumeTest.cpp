/*
 * Builds a small scene with a main camera, a court and a preview volume that draws its own model
 * into a render texture. A recording backend notes the order of the draws, and the volume's
 * callback collects the textures it hands out. The tests use both to follow the texture's life
 * through enabling, disabling and destruction, and to check that the preview content is active
 * just for its own draw.
 */
#include "framework/GameEngineRenderVolume.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

// A volume that notes, at each of its frames, whether its content was active.
class ProbeVolume : public GameEngineRenderVolume {
public:
    std::vector<bool> contentActive;
    // Runs within the volume's frame, so it catches the short time in which the content is active;
    // a check after the step would find it inactive again.
    void OnUpdate() override { contentActive.push_back(content->Owner().ActiveInHierarchy()); }
};

class RenderVolume : public testing::Test {
protected:
    static constexpr int kPreviewLayer = 9;

    RenderVolume() {
        engine::RenderSystem::Current().SetBackend(
            std::make_unique<rendertest::RecordingRenderBackend>(draws));
        auto& main = engine::SceneObject::Create("Main").AddComponent<engine::Camera>();
        main.Owner().SetTag(engine::Camera::kMainCameraTag);
        engine::SceneObject::Create("Court").AddComponent<engine::MeshRenderer>();

        // Holds back the enabling of the components made below until the constructor ends. The
        // size, the anti-aliasing and the callback are therefore set before the first texture is
        // made, and told already has one entry when a test begins.
        engine::Engine::ConstructionScope building;
        volume = &engine::SceneObject::Create("Preview").AddComponent<ProbeVolume>();
        engine::Transform& content = GameEngineRenderVolume::BuildPreviewScene(*volume);
        engine::SceneObject& model = engine::SceneObject::Create("Model");
        model.GetTransform().SetParent(&content, false);
        model.AddComponent<engine::MeshRenderer>();
        // The scene's choice: the preview's camera looks at the preview's layer only.
        model.SetLayer(kPreviewLayer);
        // Mask and layer must agree: the mask has the single bit 9 set, and the model is on layer
        // 9, so this camera draws the model and skips the court.
        volume->camera->SetCullingMask(1 << kPreviewLayer);
        // Fractions on purpose: the texture's whole-number size drops them, giving 300 by 200.
        volume->renderTextureSize = {300.7f, 200.2f};
        // Zero means no multisampling, which the texture's descriptor expresses as 1 sample.
        volume->antiAliasing = 0;
        volume->onRenderTextureChanged = [this](std::shared_ptr<engine::RenderTexture> texture) {
            told.push_back(std::move(texture));
        };
    }

    testkit::EngineHarness harness;
    std::vector<std::string> draws;
    ProbeVolume* volume = nullptr;
    std::vector<std::shared_ptr<engine::RenderTexture>> told;
};

TEST_F(RenderVolume, EachEnablingMakesANewTextureAndEachDisablingFreesIt) {
    ASSERT_EQ(told.size(), 1u);
    const std::shared_ptr<engine::RenderTexture> first = told[0];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, volume->renderTexture);
    EXPECT_EQ(volume->camera->TargetTexture(), first);
    const engine::RenderTextureDescriptor made = first->Descriptor();
    EXPECT_EQ(made.width, 300);
    EXPECT_EQ(made.height, 200);
    EXPECT_EQ(made.depthBufferBits, 16);
    EXPECT_EQ(made.colorFormat, engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(made.msaaSamples, 1);
    harness.Step();
    // The texture object exists from enabling on, but its creation is checked after a frame has
    // drawn into it.
    EXPECT_TRUE(first->IsCreated());

    volume->SetEnabled(false);
    // Disabling also calls the callback, with null, so that a listener lets go of the freed
    // texture.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], nullptr);
    EXPECT_FALSE(first->IsCreated());
    EXPECT_EQ(volume->renderTexture, nullptr);
    EXPECT_EQ(volume->camera->TargetTexture(), nullptr);

    volume->SetEnabled(true);
    ASSERT_EQ(told.size(), 3u);
    ASSERT_NE(told[2], nullptr);
    EXPECT_NE(told[2], first);
    // Calling it again while enabled gives back the current texture and does not replace it, so
    // the holders of told[2] stay valid.
    EXPECT_EQ(volume->CreateRenderTexture(), told[2]) << "one texture while enabled";

    const auto last = told[2];
    harness.Step();
    // Destroyed while still enabled, so the texture has to be freed without a separate disabling
    // first.
    engine::DestroyImmediate(volume->Owner());
    EXPECT_FALSE(last->IsCreated()) << "freed with the volume";
}

TEST_F(RenderVolume, OnlyItsOwnCameraSeesTheContentOnceAFrameAndOnlyWhileEnabled) {
    harness.StepFrames(3);
    EXPECT_EQ(volume->contentActive, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(volume->content->Owner().ActiveInHierarchy()) << "inactive between draws";
    EXPECT_FALSE(volume->camera->Owner().ActiveSelf());
    EXPECT_EQ(volume->camera->Aspect(), 1);
    // The preview draws after the frame's animation, before the frame's own drawing.
    EXPECT_THAT(draws,
                testing::ElementsAre("Camera: Model", "begin", "Main: Court", "end", "Camera: Model", "begin",
                                     "Main: Court", "end", "Camera: Model", "begin", "Main: Court", "end"));
    volume->SetEnabled(false);
    draws.clear();
    harness.StepFrames(2);
    EXPECT_THAT(draws, testing::ElementsAre("begin", "Main: Court", "end", "begin", "Main: Court", "end"));
    // Still the three entries of the first three frames: a disabled volume gets no updates.
    EXPECT_EQ(volume->contentActive.size(), 3u);
}

}  // namespace
}  // namespace courtrover
