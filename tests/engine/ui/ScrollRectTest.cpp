/*
 * Drives a scroll rect with simulated mouse drags, wheel notches and direct calls, and reads the
 * result from the content's position. The fixture fixes the geometry: content y runs from 0 at the
 * top to 600 − 200 = 400 at the bottom, and the normalized position from 1 down to 0. Drags move
 * one frame per step, since the release speed comes from movement over time.
 */
#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Vector2;

// A 200 × 200 viewport at (100, 100) scrolling a 200 × 600 column whose top starts at the viewport's top.
class Scrolling : public uitest::UiFixture {
protected:
    void SetUp() override {
        engine::Canvas& canvas = MakeCanvas();
        MakeEventSystem();
        // The content has no graphic of its own, so this image is what takes the presses and the
        // wheel.
        engine::Image& viewport = MakeImage(canvas, "Viewport", {100, 100, 200, 200});
        viewport.Owner().AddComponent<engine::RectMask2D>();
        content = &MakeRect(viewport, "Content", {0, 0, 200, 600});
        // Anchor and pivot both sit at the top middle, so y is simply how far the content has been
        // scrolled up from its start.
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll = &viewport.Owner().AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->horizontal = false;
        harness.Step();
    }

    // Presses in the viewport, drags far enough to start, then up by the distance, one frame per step.
    void DragUp(float distance, float step) {
        MouseDown({200, 150});
        MouseTo({200, 165});  // the drag begins here
        // The distance counts from 165, where the drag began. The small tolerance keeps the last
        // step despite rounding. DragUp(120, 30) ends at 285, which is where the caller releases.
        for (float moved = step; moved <= distance + 1e-3f; moved += step)
            MouseTo({200, 165 + moved});
    }

    float ContentY() const { return content->AnchoredPosition().y; }

    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(Scrolling, ClampedStopsAtTheEnds) {
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "the top is shown";
    DragUp(780, 60);
    EXPECT_FLOAT_EQ(ContentY(), 400) << "the bottom stops at the viewport's bottom";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    MouseUp({200, 945});
    harness.Advance(1);
    EXPECT_FLOAT_EQ(ContentY(), 400);
}

TEST_F(Scrolling, ElasticStretchesThenSpringsBack) {
    DragUp(500, 50);
    // 100 past the end shows only (1 - 1 / (100 × 0.55 / 200 + 1)) × 200 = 43.1 of it.
    EXPECT_NEAR(ContentY(), 443.14f, 0.05f);
    harness.StepFrames(30);  // held still: the drag's speed dies down
    MouseUp({200, 665});
    harness.Advance(0.05f);
    EXPECT_LT(ContentY(), 443) << "springing back";
    EXPECT_GT(ContentY(), 400);
    harness.Advance(1);
    EXPECT_NEAR(ContentY(), 400, 0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 0.002f);
}

TEST_F(Scrolling, InertiaCarriesOnAndDecays) {
    // Without limits the ends at 0 and 400 cannot slow the glide, and the decay can be measured
    // alone.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    DragUp(120, 30);
    MouseUp({200, 285});
    const float released = ContentY();
    const float speed = scroll->Velocity().y;
    ASSERT_GT(speed, 100);
    harness.Step();
    // Measured from here, the next 60 frames are exactly one second of decay, whatever speed the
    // drag reached.
    const float afterOneFrame = scroll->Velocity().y;
    harness.StepFrames(60);
    EXPECT_NEAR(scroll->Velocity().y / afterOneFrame, 0.135f, 0.002f) << "a second multiplies it by the rate";
    EXPECT_GT(ContentY(), released + 50) << "the content glides on after the release";
    harness.Advance(6);
    // Multiplying by a rate would get close to 0 without reaching it, so an exact 0 means slow
    // speeds are cut off.
    EXPECT_EQ(scroll->Velocity().y, 0) << "a slow glide stops";
    const float stopped = ContentY();
    harness.Step();
    EXPECT_EQ(ContentY(), stopped);

    scroll->SetVelocity({0, 500});
    // Otherwise a speed of 500 would move the content about 8 in the next frame.
    scroll->StopMovement();
    harness.Step();
    EXPECT_EQ(ContentY(), stopped);
}

TEST_F(Scrolling, NormalizedPositionAndWheel) {
    std::vector<Vector2> reported;
    scroll->onValueChanged.Subscribe([&](Vector2 position) { reported.push_back(position); });
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentY(), 200);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0) << "content no wider than the view";
    // The position changes at once, but the report comes with the next frame.
    harness.Step();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0].y, 0.5f);
    harness.Step();
    EXPECT_EQ(reported.size(), 1u) << "reported once per change";

    // One notch down under the mouse shows what is further down.
    scroll->scrollSensitivity = 50;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    engine::Input::ReportMousePosition({200, 200});
    engine::Input::ReportMouseScroll({0, -1});
    harness.Step();
    EXPECT_FLOAT_EQ(ContentY(), 250);
    // Ten notches of 50 would lead to 750, well past the end at 400.
    module->QueueScroll({0, -10});
    harness.Step();
    EXPECT_FLOAT_EQ(ContentY(), 400) << "and stops at the end when clamped";
}

}  // namespace
