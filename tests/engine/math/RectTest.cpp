/*
 * Pins down which points and rectangles count as inside or overlapping, how edge edits change the
 * size, and how normalized coordinates map. Rectangles are written as x, y, width and height, not
 * as two corners. Each test builds its own values, so no state is shared between them.
 */
#include <gtest/gtest.h>

#include "MathAssertions.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

using testing::Near;

TEST(Rect, ContainsIncludesTheMinimumEdgesAndExcludesTheMaximumOnes) {
    const Rect rect{0, 0, 10, 5};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true},        {{5, 2.5f}, true},     {{9.999f, 4.999f}, true},
        {{10, 2}, false},      {{5, 5}, false},       {{10, 5}, false},
        {{-0.001f, 2}, false}, {{5, -0.001f}, false}, {{0, 4.999f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point;
}

TEST(Rect, NegativeSizesAreOnlyMeasuredBackwardsWhenAllowed) {
    // x runs from 10 back to 0 and y from 5 back to 0, so {5, 2} is inside only when negative
    // sizes are read backwards.
    const Rect inverted{10, 5, -10, -5};
    EXPECT_FALSE(inverted.Contains({5, 2}));
    EXPECT_TRUE(inverted.Contains({5, 2}, true));
    // The second rectangle spans 2 to 6 on both axes, so the shared area is 2 to 4.
    EXPECT_TRUE(Rect(0, 0, 4, 4).Overlaps(Rect(6, 6, -4, -4), true));
    EXPECT_FALSE(Rect(0, 0, 4, 4).Overlaps(Rect(6, 6, -4, -4)));
}

TEST(Rect, OverlapsNeedsSharedInteriorNotJustAnEdge) {
    const Rect rect{0, 0, 10, 10};
    EXPECT_TRUE(rect.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(rect.Overlaps({2, 2, 1, 1}));
    EXPECT_FALSE(rect.Overlaps({10, 0, 5, 5}));
    EXPECT_FALSE(rect.Overlaps({0, -5, 5, 5}));
}

TEST(Rect, EdgeSettersKeepTheOppositeEdge) {
    Rect rect{0, 0, 10, 5};
    rect.SetXMin(2);
    EXPECT_EQ(rect, Rect(2, 0, 8, 5));
    rect.SetYMin(-1);
    EXPECT_EQ(rect, Rect(2, -1, 8, 6));
    // With the left edge staying at 2, a right edge of 4 leaves a width of 2.
    rect.SetXMax(4);
    rect.SetYMax(1);
    EXPECT_EQ(rect, Rect(2, -1, 2, 2));
    rect.SetCenter({0, 0});
    EXPECT_EQ(rect, Rect(-1, -1, 2, 2));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
}

TEST(Rect, NormalizedCoordinatesRoundTripAndClamp) {
    const Rect rect{10, 20, 100, 50};
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(rect, {0.25f, 0.5f}), Vector2(35, 45)));
    EXPECT_TRUE(Near(Rect::PointToNormalized(rect, {35, 45}), Vector2(0.25f, 0.5f)));
    // {2, -1} is clamped to {1, 0} first, which gives x = 10 + 100 and y = 20.
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(rect, {2, -1}), Vector2(110, 20)));
    EXPECT_TRUE(Near(Rect::PointToNormalized(rect, {0, 100}), Vector2(0, 1)));
    // A zero-width rectangle maps every x to 0 instead of dividing by zero.
    EXPECT_TRUE(Near(Rect::PointToNormalized({5, 5, 0, 10}, {7, 10}), Vector2(0, 0.5f)));
}

}  // namespace
}  // namespace engine
