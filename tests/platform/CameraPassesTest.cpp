/*
 * Renders small scenes and reads single pixels back from the window or from a render texture, to
 * check how cameras, sorting orders and raw images combine into one picture. The scenes use unlit
 * squares and tinted sprites, so a pixel can be compared directly with the colour that was set.
 * The later tests follow a picture through two stages: a camera draws into a texture, then a raw
 * image shows that texture on the screen. They run once with the camera drawn by hand before the
 * frame and once with it drawn as part of the frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WindowFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "kit/CaseNames.h"
#include "kit/PlaceRect.h"

namespace {

using engine::Color;
using engine::Vector3;
using platformtest::NearColor;

class CameraPassesTest : public platformtest::WindowFixture {
protected:
    // The rect is given in fractions of the target, so {0.5, 0, 0.5, 1} is its right half. The
    // cameras stand at z -10 and keep their default rotation, which has the origin in view.
    static engine::Camera& MakeCamera(const std::string& name, engine::Rect rect, float depth, Color clear,
                                      engine::CameraClearFlags flags = engine::CameraClearFlags::SolidColor) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetRect(rect);
        camera.SetDepth(depth);
        camera.SetClearFlags(flags);
        camera.SetBackgroundColor(clear);
        return camera;
    }

    // An unlit square of one unit facing the cameras at the origin.
    static engine::MeshRenderer& Square(const std::string& name, Color color, Vector3 position = {}) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        // A box only 0.01 deep stands in for a flat square.
        engine::Mesh quad = engine::MeshShapes::Box({1, 1, 0.01f});
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::make_shared<engine::Mesh>(quad));
        // Unlit, so the pixel shows the material's colour whatever lights the scene has.
        auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
        material->SetColor(color);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(material);
        return renderer;
    }
};

TEST_F(CameraPassesTest, EachCameraClearsAndDrawsItsOwnViewportInDepthOrder) {
    // Made out of order: depth decides. The last camera clears only depth, so the halves show through.
    MakeCamera("Right", {0.5f, 0, 0.5f, 1}, 1, Color::Blue());
    MakeCamera("Left", {0, 0, 0.5f, 1}, 0, Color::Red());
    // If this camera cleared colour as well, its green would cover both halves and the corner
    // samples below would fail.
    MakeCamera("Overlay", {0, 0, 1, 1}, 2, Color::Green(), engine::CameraClearFlags::Depth);
    Square("Square", Color::White());
    Frame();
    Keep("viewports");

    EXPECT_TRUE(NearColor(Pixel(20, 20), Color::Red()));
    // Column 300 has to lie in the right half, so a window wider than 600 pixels would need
    // another sample point.
    EXPECT_TRUE(NearColor(Pixel(300, 20), Color::Blue()));
    // The middle of the window lies on the border of the two halves; the full-size overlay draws
    // last and puts its square there.
    EXPECT_TRUE(NearColor(Pixel(kWidth / 2, kHeight / 2), Color::White()));
}

TEST_F(CameraPassesTest, ACameraWithATargetTextureDrawsOffScreenAndTheTextureHoldsThePicture) {
    MakeCamera("Screen", {0, 0, 1, 1}, 0, Color::Black());
    engine::Camera& offscreen = MakeCamera("Offscreen", {0, 0, 1, 1}, 1, Color::Green());
    auto target = std::make_shared<engine::RenderTexture>(64, 64, 24);
    offscreen.SetTargetTexture(target);
    offscreen.SetOrthographic(true);
    // Size 2 is half the visible height, so 4 units cover 64 pixels, or 16 pixels a unit. The
    // square spans about pixels 24 to 40, which puts (32, 32) inside it and (1, 1) on the
    // background.
    offscreen.SetOrthographicSize(2);
    Square("Square", Color::Yellow());
    Frame();

    const Color yellow = Color::Yellow();
    EXPECT_TRUE(NearColor(target->GetPixel32(32, 32), yellow));
    EXPECT_TRUE(NearColor(target->GetPixel32(1, 1), Color::Green()));
    // The screen camera sees the square its own way, and no green.
    EXPECT_TRUE(NearColor(Pixel(2, 2), Color::Black()));
}

// One pair of sorting orders, with the colour that must be on top in the middle of the window.
struct OrderCase {
    const char* name;
    int firstSortingOrder;
    int secondSortingOrder;
    Color shown;
};

class SortingOrderTest : public CameraPassesTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SortingOrderTest, TheHigherSortingOrderDrawsLastWhateverTheCreationOrder) {
    MakeCamera("Camera", {0, 0, 1, 1}, 0, Color::Black());
    auto white = std::make_shared<engine::Texture2D>(100, 100);
    white->Fill(Color::White());
    white->Apply();
    // The sprites share one white texture and one position, so they overlap fully and only tint
    // and order tell them apart.
    const auto sprite = [&](const char* name, Color color, int order) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSpriteTexture(white);
        renderer.SetColor(color);
        renderer.SetSortingOrder(order);
    };
    // Red is created first in both cases. Orders 1 and 0 must show red, 0 and 1 blue; a renderer
    // that went by creation order would show the same colour twice and fail one of them.
    sprite("First", Color::Red(), GetParam().firstSortingOrder);
    sprite("Second", Color::Blue(), GetParam().secondSortingOrder);
    Frame();
    EXPECT_TRUE(NearColor(Pixel(kWidth / 2, kHeight / 2), GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Orders, SortingOrderTest,
                         ::testing::Values(OrderCase{"FirstAbove", 1, 0, Color::Red()},
                                           OrderCase{"SecondAbove", 0, 1, Color::Blue()}),
                         testkit::CaseIndex());

// A portrait camera draws a square on green into its render texture, which a raw image shows on the screen;
// the camera draws on request before each frame, as a render volume does, or as one of the frame's cameras.
class RawImageOfARenderTextureTest : public CameraPassesTest, public ::testing::WithParamInterface<bool> {
protected:
    // In window pixels: columns 100 to 220 and rows 60 to 180.
    static constexpr engine::Rect kShown{100, 60, 120, 120};

    void SetUp() override {
        CameraPassesTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before anything is built on it.
        if (IsSkipped() || HasFatalFailure()) return;
        portrait = &MakeCamera("Portrait", {0, 0, 1, 1}, -1, Color::Green());
        portrait->SetOrthographic(true);
        portrait->SetOrthographicSize(2);
        portrait->SetTargetTexture(texture);
        // A disabled camera takes no part in the frame, so in the on-request runs the picture can
        // only come from the explicit Render call.
        portrait->SetEnabled(!OnRequest());
        square = &Square("Square", Color::Yellow());
        auto& canvas = engine::SceneObject::CreateWithRect("Canvas").AddComponent<engine::Canvas>();
        image = &testkit::PlaceRect(canvas.GetTransform(), "Portrait", kShown)
                     .Owner()
                     .AddComponent<engine::RawImage>();
        image->SetTexture(texture);
    }

    static bool OnRequest() { return GetParam(); }

    // Render comes before Frame because the raw image is drawn during the frame and would
    // otherwise show the texture's earlier content.
    void DrawnFrame() {
        if (OnRequest()) portrait->Render();
        Frame();
    }

    // Takes fractions of the shown rectangle: (0.5, 0.5) is pixel (160, 120) and (0.1, 0.1) is
    // pixel (112, 72).
    engine::Color32 ShownAt(float u, float v) const {
        return Pixel(static_cast<int>(kShown.x + u * kShown.width),
                     static_cast<int>(kShown.y + v * kShown.height));
    }

    std::shared_ptr<engine::RenderTexture> texture = std::make_shared<engine::RenderTexture>(64, 64, 16);
    engine::Camera* portrait = nullptr;
    engine::MeshRenderer* square = nullptr;
    engine::RawImage* image = nullptr;
};

TEST_P(RawImageOfARenderTextureTest, ShowsWhatTheCameraDrewThisFrame) {
    DrawnFrame();
    Keep(OnRequest() ? "raw-image-portrait-on-request" : "raw-image-portrait-in-frame");
    // The square fills the middle quarter of the texture; the raw image's own white shows nowhere.
    EXPECT_TRUE(NearColor(ShownAt(0.5f, 0.5f), Color::Yellow()));
    EXPECT_TRUE(NearColor(ShownAt(0.1f, 0.1f), Color::Green()));
    EXPECT_TRUE(NearColor(ShownAt(0.9f, 0.9f), Color::Green()));
    EXPECT_TRUE(NearColor(Pixel(20, 20), Color::Black())) << "beside the raw image";

    // Changes the material the square already draws with, so the next draw must turn blue; yellow
    // would mean that an old picture was still shown.
    square->SharedMaterial()->SetColor(Color::Blue());
    DrawnFrame();
    EXPECT_TRUE(NearColor(ShownAt(0.5f, 0.5f), Color::Blue())) << "the picture of a frame before";
}

TEST_P(RawImageOfARenderTextureTest, ShowsWhatWasWrittenIntoTheTextureAfterTheCameraLastDrew) {
    DrawnFrame();
    // Keeps the camera from painting over the red in the coming frame. For the same reason the
    // test calls Frame and not DrawnFrame, which would draw on request again.
    portrait->SetEnabled(false);
    texture->Clear(Color::Red());
    Frame();
    EXPECT_TRUE(NearColor(ShownAt(0.5f, 0.5f), Color::Red()));
    // This point was green and the middle yellow, so red at both shows that the whole picture was
    // replaced.
    EXPECT_TRUE(NearColor(ShownAt(0.1f, 0.1f), Color::Red()));
}

// Both ways of drawing run through the same tests, since the raw image must not depend on which
// one filled the texture.
INSTANTIATE_TEST_SUITE_P(Cameras, RawImageOfARenderTextureTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OnRequest" : "InTheFrame";
                         });

}  // namespace
