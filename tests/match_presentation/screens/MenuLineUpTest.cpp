// The line-up: both sides and their delayed statistics, the two presses of skip, and the end animation that
// reports done two seconds after the final formation.

#include <gtest/gtest.h>

#include "account/GameSettings.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Team.h"
#include "match_presentation/LineUpConfiguration.h"
#include "match_presentation/PanelStars.h"
#include "match_presentation/screens/MatchScreensFixture.h"
#include "match_presentation/screens/MenuLineUp.h"
#include "ui/CountingValue.h"

namespace courtrover {
namespace {

// Opens the line-up on the shared match fixture and steps simulated frames to check when each part
// appears and when the screen reports done. The left and right configurations are read through
// small helpers, and the skip button is pressed directly, so no input events are involved. The
// timing tests share one sum: final formation at 8 s, the end 2 s later, then an end clip of 1 s.
// Each press of skip cuts a part off that sum.
class LineUp : public testing::MatchScreensFixture {
protected:
    MenuLineUp& menu() { return static_cast<MenuLineUp&>(*hud.menuLineUp); }
    void Open() { menus().ShowMenu(&menu()); }
    static int Strength(const engine::Ref<LineUpConfiguration>& side) {
        return side->countingValueTeamStrength->targetValue;
    }
    static float Stars(const engine::Ref<LineUpConfiguration>& side) {
        return side->panelStars->imageFill->FillAmount();
    }
    // Steps until the line-up is done; the seconds it took, or -1.
    float SecondsUntilDone(float limit) {
        float elapsed = 0;
        // Time is counted in harness frames, so the result does not depend on how fast the machine
        // runs.
        while (!menu().done && elapsed < limit) {
            harness.Step();
            elapsed += testkit::EngineHarness::kFrame;
        }
        // The -1 of a timeout lies far from each expected duration, so a line-up that never ends
        // fails the EXPECT_NEAR of its caller.
        return menu().done ? elapsed : -1;
    }
};

TEST_F(LineUp, ShowsBothSidesAndTheirStrengthsAfterADelay) {
    GameSettings settings;
    settings.MaxPlayerStrength = 100;
    GameSettings::SetLoaded(settings);
    own->teamName = "Berlin Bears";
    opponent->teamName = "Munich Mules";
    Open();
    EXPECT_EQ(menu().lineUpLeft->labelTeamName->GetText(), "Berlin Bears");
    EXPECT_EQ(menu().lineUpRight->labelTeamName->GetText(), "Munich Mules");
    for (size_t slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(menu().lineUpLeft->labelPlayerNames[slot]->GetText(), own->players[slot]->playerName);
        EXPECT_EQ(menu().lineUpRight->labelPlayerNames[slot]->GetText(), opponent->players[slot]->playerName);
    }
    EXPECT_FALSE(menu().shouldSkip);
    harness.Advance(1.4f);
    EXPECT_EQ(Strength(menu().lineUpLeft), 0);
    // Now 1.6 s in: the left strength arrives between 1.4 s and 1.6 s, while the right one is
    // still 0 and is checked 3 s later.
    harness.Advance(0.2f);
    EXPECT_EQ(Strength(menu().lineUpLeft), own->GetOverallSkillAverage(true));
    // The stars fill to the team's share of its maximum; the cast keeps the quotient fractional.
    EXPECT_NEAR(Stars(menu().lineUpLeft),
                static_cast<float>(own->GetOverallSkillAverage(true)) / own->GetMaxOverallSkillAverage(true),
                1e-6f);
    EXPECT_EQ(Strength(menu().lineUpRight), 0);
    harness.Advance(3);
    EXPECT_EQ(Strength(menu().lineUpRight), opponent->GetOverallSkillAverage(true));
    EXPECT_NEAR(Stars(menu().lineUpRight),
                static_cast<float>(opponent->GetOverallSkillAverage(true)) /
                    opponent->GetMaxOverallSkillAverage(true),
                1e-6f);
    EXPECT_FALSE(menu().done);
    // The loaded settings are static state that outlives the fixture, so they are cleared for the
    // tests that follow.
    GameSettings::SetLoaded(std::nullopt);
}

TEST_F(LineUp, WithoutSkipItIsDoneTwoSecondsAfterTheFinalFormationAndTheEndClip) {
    Open();
    // The final formation at 8 s, the end 2 s later, and the end clip's second.
    const float seconds = SecondsUntilDone(20);
    EXPECT_NEAR(seconds, 11, 0.1f);
}

TEST_F(LineUp, AFirstSkipJumpsToTheFinalFormationASecondEndsTheLineUp) {
    Open();
    harness.Advance(1);
    menu().buttonSkip->Press();
    EXPECT_TRUE(menu().fastForward);
    EXPECT_FALSE(menu().shouldSkip);
    // The director leaps from about 1 s to the final formation, which also brings both strengths
    // forward from their delays.
    EXPECT_DOUBLE_EQ(menu().playableDirector->Time(), MenuLineUp::kFinalFormationTime);
    EXPECT_EQ(Strength(menu().lineUpLeft), own->GetOverallSkillAverage(true)) << "both strengths at once";
    EXPECT_EQ(Strength(menu().lineUpRight), opponent->GetOverallSkillAverage(true));
    EXPECT_TRUE(menu().buttonSkip->Owner().ActiveSelf());

    menu().buttonSkip->Press();
    EXPECT_TRUE(menu().shouldSkip);
    EXPECT_FALSE(menu().buttonSkip->Owner().ActiveSelf());
    EXPECT_NEAR(SecondsUntilDone(5), 1, 0.1f) << "the end clip starts at once";
}

TEST_F(LineUp, AfterTheJumpTheEndFollowsTheFinalFormation) {
    Open();
    harness.Advance(1);
    menu().buttonSkip->Press();
    // From the jump, 2 s of formation and 1 s of end clip remain, hence 3 s.
    EXPECT_NEAR(SecondsUntilDone(10), 3, 0.1f);
    EXPECT_FALSE(menu().shouldSkip) << "done without the user asking to leave";
}

TEST_F(LineUp, AFirstSkipAfterEightSecondsEndsTheLineUp) {
    Open();
    // At 8.5 s the final formation has already been reached, so there is nothing to jump to and a
    // single press ends the line-up.
    harness.Advance(8.5f);
    menu().buttonSkip->Press();
    EXPECT_FALSE(menu().fastForward);
    EXPECT_TRUE(menu().shouldSkip);
    EXPECT_NEAR(SecondsUntilDone(5), 1, 0.1f);
}

}  // namespace
}  // namespace courtrover
