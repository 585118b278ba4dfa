// The tutorial progress kept on the device: which steps count as done, what a completion reports, what the
// login's record adds and which drills the title data switches off. The saves themselves are tested against
// the local back end (tests/e2e/TutorialAgainstBackendTest.cpp).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/core/SceneObject.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "match_presentation/FTUEMask.h"
#include "match_presentation/TutorialManager.h"

namespace courtrover {
namespace {

using Steps = std::vector<std::string>;
using TutorStep = TutorialView::TutorStep;

// Members are built in declaration order, so the harness exists before the manager's instance is
// fetched, and it is destroyed after the reference is gone.
class TutorialManagerTest : public testing::Test {
protected:
    std::vector<std::string>& Events() { return GameEngineAnalytics::Instance()->reportedEvents; }
    // Builds the second argument of OnUserDataReceived: a map whose single "Tutorial" entry holds
    // the record as raw text, so a test can also pass text that does not parse.
    static TutorialManager::UserDataTexts ReadOnly(const std::string& tutorial) {
        TutorialManager::UserDataTexts texts;
        texts["Tutorial"] = tutorial;
        return texts;
    }

    testkit::EngineHarness harness;
    TutorialManager& manager = *TutorialManager::Instance();
};

TEST_F(TutorialManagerTest, OnlyANewStepIsReportedAndAMaskClosesEitherWay) {
    auto& mask = engine::SceneObject::Create("Mask").AddComponent<FTUEMask>();
    manager.CompleteStep("OpenLeaderboard");
    // The repeat adds neither an event nor a second list entry; it differs from the first call
    // only in passing a mask.
    manager.CompleteStep("OpenLeaderboard", &mask);
    EXPECT_EQ(Events(), Steps{"TutorialStepCompleted OpenLeaderboard"});
    EXPECT_EQ(manager.tutorial.StepsCompleted, Steps{"OpenLeaderboard"});
    EXPECT_FALSE(mask.Owner().ActiveSelf()) << "a step done before still closes its mask";

    // Of these three names only two are new: the first is already done, while the last differs
    // from it in case and so counts as another step. One earlier event plus two makes three.
    manager.CompleteSteps({"OpenLeaderboard", "LeaderboardExplain", "openleaderboard"});
    EXPECT_EQ(Events(),
              (Steps{"TutorialStepCompleted OpenLeaderboard", "TutorialStepCompleted LeaderboardExplain",
                     "TutorialStepCompleted openleaderboard"}))
        << "names match exactly, letter case included";
    manager.CompleteSteps({});
    EXPECT_EQ(Events().size(), 3u);
}

TEST_F(TutorialManagerTest, TheLoginsRecordAddsItsStepsAndNeverRemovesALocalOne) {
    manager.MarkStepComplete("FirstMatch");
    // Three answers with nothing to add: an empty list, text that is no JSON, and a map without
    // the "Tutorial" entry. Each must leave the local step in place.
    manager.OnUserDataReceived(std::nullopt, ReadOnly(R"({"StepsCompleted":[]})"));
    manager.OnUserDataReceived(std::nullopt, ReadOnly("not a record"));
    manager.OnUserDataReceived(std::nullopt, TutorialManager::UserDataTexts{});
    EXPECT_EQ(manager.tutorial.StepsCompleted, Steps{"FirstMatch"});

    // The merge keeps local steps first and appends only what is missing, so FirstMatch is not
    // doubled although the record lists it after GameTutorial.
    manager.OnUserDataReceived(std::nullopt, ReadOnly(R"({"StepsCompleted":["GameTutorial","FirstMatch"]})"));
    EXPECT_EQ(manager.tutorial.StepsCompleted, (Steps{"FirstMatch", "GameTutorial"}));
    EXPECT_TRUE(Events().empty()) << "the login's steps are neither reported nor saved";

    // The reset is called on the account, yet it must also empty the manager's list, or one
    // player's progress would carry over to the next.
    PlayerAccount::Instance()->OnResetPlayerAccount();
    EXPECT_TRUE(manager.tutorial.StepsCompleted.empty());
}

struct DisabledCase {
    // Empty when the settings carry no such list at all, as opposed to a list without entries.
    std::optional<std::vector<std::string>> gameplayDisabled;
    TutorStep step;
    bool disabled;
};

class DisabledDrills : public TutorialManagerTest, public testing::WithParamInterface<DisabledCase> {};

TEST_P(DisabledDrills, AreTheTitleDataListsMembers) {
    const DisabledCase& c = GetParam();
    PlayerAccount& account = *PlayerAccount::Instance();
    // Each emplace replaces what was held before, so only this case's list is set.
    account.titleData.emplace().GameSettings_.emplace().TutorialStepsGameplayDisabled = c.gameplayDisabled;
    EXPECT_EQ(manager.IsGameplayStepDisabled(c.step), c.disabled);
}

const DisabledCase kDisabled[] = {
    {Steps{"Dunk", "Switch"}, TutorStep::Dunk, true},
    {Steps{"Dunk", "Switch"}, TutorStep::Switch, true},
    {Steps{"Dunk", "Switch"}, TutorStep::Shoot, false},
    {Steps{"dunk"}, TutorStep::Dunk, false},
    {std::nullopt, TutorStep::Dunk, false},
};
INSTANTIATE_TEST_SUITE_P(Lists, DisabledDrills, testing::ValuesIn(kDisabled), testkit::CaseIndex());

TEST_F(TutorialManagerTest, WithoutTitleDataNothingIsDisabled) {
    PlayerAccount::Instance()->titleData.reset();
    EXPECT_FALSE(manager.IsGameplayStepDisabled(TutorStep::Dunk));
    EXPECT_FALSE(manager.IsStepDisabled("OpenLeaderboard"));
    // This list names steps by string and is separate from TutorialStepsGameplayDisabled, which
    // the drill cases above fill.
    PlayerAccount::Instance()->titleData.emplace().GameSettings_.emplace().TutorialStepsDisabled =
        Steps{"OpenLeaderboard"};
    EXPECT_TRUE(manager.IsStepDisabled("OpenLeaderboard"));
    EXPECT_EQ(manager.GetTutorialSegment(), "Control");
}

}  // namespace
}  // namespace courtrover
