// The experience bar: its fill and its label below and at the highest rank; the rank badge's number.

#include <gtest/gtest.h>

#include <string>

#include "account/RankDefinition.h"
#include "competition/RankStatus.h"
#include "competition/XPBar.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/EngineHarness.h"

namespace {

TEST(RankStatus, ShowsTheRankAndOneForARankOfZeroOrLess) {
    testkit::EngineHarness harness;
    auto& status = engine::SceneObject::Create("RankStatus").AddComponent<courtrover::RankStatus>();
    // The label is wired by hand to a component on a separate object, as a scene would do it, and
    // must be set before SetRank is called.
    status.labelRank = &engine::SceneObject::Create("Label").AddComponent<engine::Text>();
    for (const auto& [rank, shown] :
         {std::pair{7, "7"}, std::pair{1, "1"}, std::pair{0, "1"}, std::pair{-3, "1"}}) {
        // The lower bound of 1 applies to the text alone: for -3 the label reads "1" while
        // status.rank stays -3.
        status.SetRank(rank, 2);
        EXPECT_EQ(status.labelRank->GetText(), shown) << rank;
        EXPECT_EQ(status.rank, rank) << "kept as asked";
        EXPECT_EQ(status.league, 2);
    }
}

TEST(XPBar, ShowsTheRanksShareBelowTheTopAndTheWholeExperienceAtIt) {
    testkit::EngineHarness harness;
    engine::SceneObject& object = engine::SceneObject::Create("XPBar");
    auto& bar = object.AddComponent<courtrover::XPBar>();
    bar.imageFill = &engine::SceneObject::Create("Fill").AddComponent<engine::Image>();
    bar.labelXP = &engine::SceneObject::Create("Label").AddComponent<engine::Text>();
    struct Case {
        courtrover::RankInfo rank;
        float fill;
        std::string label;
    };
    // 40 of 150 gives a fill of about 0.267 and the label "40 / 150". The total of 290 differs
    // from both, so a bar showing it below the top rank would fail.
    courtrover::RankInfo below;
    below.xp = 290;
    below.xpRelativeToRank = 40;
    below.xpRequiredForNextRank = 150;
    below.xpRequiredForNextRankPercent = 40.0 / 150;
    // At the top rank maxRankReached outweighs the share: the share is 0, yet the bar must be full
    // and the label the total, 12345.
    courtrover::RankInfo top;
    top.xp = 12345;
    top.maxRankReached = true;
    top.xpRequiredForNextRankPercent = 0;  // whatever the table says, the top is full
    const Case cases[] = {{below, 40.0f / 150, "40 / 150"}, {top, 1.0f, "12345"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // One bar takes both cases in turn, so the second Set must replace the fill and the text
        // left by the first.
        bar.Set(c.rank);
        EXPECT_FLOAT_EQ(bar.imageFill->FillAmount(), c.fill);
        EXPECT_EQ(bar.labelXP->GetText(), c.label);
    }
}

}  // namespace
