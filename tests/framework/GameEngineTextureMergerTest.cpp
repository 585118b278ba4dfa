/*
 * Checks that textures are drawn into a combined render target at the right place and that a
 * routine can wait for an animation state to end. The merger makes its target active on creation,
 * takes the parts in drawing order, and on finishing releases the target and leaves none active.
 */
#include "framework/GameEngineTextureMerger.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngineAnimatorExtensions.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

engine::Texture2D Plain(engine::Color color) {
    engine::Texture2D texture(2, 2);
    texture.Fill(color);
    return texture;
}

TEST(GameEngineTextureMergerTest, PartsLandWhereTheyAreDrawnAndTheResultIsUploaded) {
    testkit::EngineHarness harness;
    GameEngineTextureMerger merger;
    auto target = merger.CreateCombinedRenderTexture({4, 4});
    EXPECT_EQ(engine::RenderTexture::Active(), target);
    merger.CombineTexture(*target, Plain(engine::Color(1, 0, 0, 1)), {0, 0});
    // Drawn over the red, this covers the 2 by 4 area at the origin: columns 0 and 1 turn green,
    // columns 2 and 3 stay red.
    merger.CombineTexturePart(Plain(engine::Color(0, 1, 0, 1)), {0, 0}, {2, 4}, {0, 0}, {1, 1});
    auto combined = merger.GetCombinedTexture(target);

    EXPECT_EQ(engine::RenderTexture::Active(), nullptr);
    EXPECT_FALSE(target->IsCreated());
    ASSERT_EQ(combined->Width(), 4);
    EXPECT_FALSE(combined->IsReadable());
    EXPECT_EQ(combined->ApplyCount(), 1);

    // Read the colours through a readable copy made before the upload dropped them.
    GameEngineTextureMerger again;
    auto second = again.CreateCombinedRenderTexture({4, 4});
    again.CombineTexture(*second, Plain(engine::Color(1, 0, 0, 1)), {0, 0});
    again.CombineTexturePart(Plain(engine::Color(0, 1, 0, 1)), {0, 0}, {2, 4}, {0, 0}, {1, 1});
    engine::Texture2D readable(4, 4);
    // Reads from the active render texture, so it has to come before FinishCombine ends the second
    // merge.
    readable.ReadPixels(engine::Rect(0, 0, 4, 4), 0, 0, false);
    again.FinishCombine(second);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(readable.GetPixel(0, y), engine::Color(0, 1, 0, 1)) << y;
        EXPECT_EQ(readable.GetPixel(3, y), engine::Color(1, 0, 0, 1)) << y;
    }
}

struct Waiter : engine::Component {
    bool finished = false;
    engine::Routine Run(engine::Animator& animator) {
        // The flag below is set once the wait has ended, which lets the test see the moment from
        // outside.
        co_await GameEngineAnimatorExtensions::PlayAndWaitForAnimation(animator, "Open");
        finished = true;
    }
};

TEST(GameEngineAnimatorExtensionsTest, AWaitLastsTheRestOfTheState) {
    testkit::EngineHarness harness;
    engine::SceneObject& screen = engine::SceneObject::Create("Screen");
    auto& animator = screen.AddComponent<engine::Animator>();
    animator.SetController("screen");
    harness.Step();
    auto& waiter = screen.AddComponent<Waiter>();
    waiter.StartRoutine(waiter.Run(animator));
    // Still waiting after 14 frames and done after 16: a wait that returned at once and one that
    // never ended would both fail.
    harness.StepFrames(14);
    EXPECT_FALSE(waiter.finished);  // the open clip lasts 0.25 s
    harness.StepFrames(2);
    EXPECT_TRUE(waiter.finished);
}

}  // namespace
}  // namespace courtrover
