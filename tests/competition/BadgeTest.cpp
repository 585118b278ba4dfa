// The count bubble: what it reads and when it shows.

#include "competition/Badge.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

TEST(CountBadge, ShowsItsCountCappedAtNinePlusAndHidesAtNothing) {
    testkit::EngineHarness harness;
    auto& object = engine::SceneObject::CreateWithRect("Badge");
    Badge& badge = object.AddComponent<Badge>();
    badge.labelValue = &object.AddComponent<engine::Text>();
    struct Case {
        int value;
        bool singleDigit;
        const char* text;
        bool shown;
    };
    // One badge runs through the cases in order, so 7 after 0 and 5 after -3 also prove that a
    // hidden bubble comes back. Without the single digit rule 12 stays "12".
    const Case cases[] = {{0, true, "0", false},   {7, true, "7", true},    {9, true, "9", true},
                          {10, true, "9+", true},  {250, true, "9+", true}, {12, false, "12", true},
                          {-3, true, "-3", false}, {5, true, "5", true}};
    for (const Case& c : cases) {
        badge.Set(c.value, "", c.singleDigit);
        // The label is written even when the bubble is hidden: -3 leaves "-3" in it, while Shown()
        // answers an empty string.
        EXPECT_EQ(badge.labelValue->GetText(), c.text) << c.value;
        EXPECT_EQ(object.ActiveSelf(), c.shown) << c.value;
        EXPECT_EQ(badge.Shown(), c.shown ? c.text : "") << c.value;
    }
    // The second argument goes between the capped number and the plus.
    badge.Set(12, "x", true);
    EXPECT_EQ(badge.Shown(), "9x+");
}

}  // namespace
}  // namespace courtrover
