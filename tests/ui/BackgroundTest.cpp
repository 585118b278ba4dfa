/*
 * Drives a menu background through its blurred and normal looks and checks the colours and active
 * states of its two images. The fixture links one background and one inlay to the component, and
 * the tests step the harness clock to look at a transition partway, after its end, or after a
 * second call has cut into it. Both images take the same colour, but the blur switches off the
 * background object alone.
 */
#include "ui/Background.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/ui/Image.h"

namespace uitest {
namespace {

using engine::Color;

class MenuBackdrop : public WidgetFixture {
protected:
    MenuBackdrop() {
        image = &TopLeftRect(canvas, "Background", {0, 0, 1920, 1080}).Owner().AddComponent<engine::Image>();
        inlay = &TopLeftRect(canvas, "Inlay", {0, 0, 300, 300}).Owner().AddComponent<engine::Image>();
        backdrop = &canvas.Owner().AddComponent<courtrover::Background>();
        backdrop->background = image;
        backdrop->backgroundInlays = {inlay};
        backdrop->colorNormal = Color::White();
        backdrop->colorBlurred = {0.2f, 0.2f, 0.2f, 1};
        backdrop->blurTransitionSpeed = 0.5f;
        backdrop->normalTransitionSpeed = 0.25f;
        // Runs one frame with the fields filled in, before a test gives its first order.
        harness.Step();
    }

    engine::Image* image = nullptr;
    engine::Image* inlay = nullptr;
    courtrover::Background* backdrop = nullptr;
};

TEST_F(MenuBackdrop, AnAnimatedBlurBlendsEveryImageThenHidesTheBackgroundOnly) {
    backdrop->ShowBlurred(true);
    harness.Advance(0.25f);
    EXPECT_GT(image->GetColor().r, 0.2f);
    EXPECT_LT(image->GetColor().r, 1.0f);
    EXPECT_EQ(inlay->GetColor(), image->GetColor());
    EXPECT_TRUE(image->Owner().ActiveSelf());
    // Brings the total to 0.55 s, just past the 0.5 set for the blur, so the blend and the hide
    // that follows it are both done.
    harness.Advance(0.3f);
    EXPECT_EQ(image->GetColor(), backdrop->colorBlurred);
    EXPECT_FALSE(image->Owner().ActiveSelf());
    EXPECT_TRUE(inlay->Owner().ActiveSelf());

    backdrop->ShowMainMenu(true);
    EXPECT_TRUE(image->Owner().ActiveSelf()) << "at once";
    harness.Advance(0.3f);
    EXPECT_EQ(image->GetColor(), Color::White());
    EXPECT_EQ(inlay->GetColor(), Color::White());
}

TEST_F(MenuBackdrop, WithoutAnimationEverythingHappensAtOnce) {
    backdrop->ShowBlurred(false);
    EXPECT_EQ(inlay->GetColor(), backdrop->colorBlurred);
    EXPECT_FALSE(image->Owner().ActiveSelf());
    backdrop->ShowMainMenu(false);
    EXPECT_EQ(image->GetColor(), Color::White());
    EXPECT_TRUE(image->Owner().ActiveSelf());
    backdrop->ShowInlay(false);
    EXPECT_FALSE(inlay->Owner().ActiveSelf());
    backdrop->ShowInlay(true);
    EXPECT_TRUE(inlay->Owner().ActiveSelf());
}

TEST_F(MenuBackdrop, TheMainMenuCallsOffTheHideOfABlurStillUnderWay) {
    backdrop->ShowBlurred(true);
    harness.Advance(0.2f);
    backdrop->ShowMainMenu(true);
    // Runs far past 0.5 s from the start of the blur, when a hide left pending would have switched
    // the image off.
    harness.Advance(1);
    EXPECT_TRUE(image->Owner().ActiveSelf());
    EXPECT_EQ(image->GetColor(), Color::White());
}

}  // namespace
}  // namespace uitest
