// The driver's help rule by the skill-win value and the score, and the time left in a period.

#include <gtest/gtest.h>

#include "CourtFixture.h"
#include "match/FakeUser.h"

namespace courtrover::testing {
namespace {

class HelpToWin : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        CreateCharacters();
    }
};

TEST_F(HelpToWin, ByWinFactorLeadAndTutorial) {
    struct Case {
        float skillWin;
        int who, userScore, botScore;
        bool tutorial, withoutRandom;
        float randomShare;  // how often it answers yes with random
    };
    const Case cases[] = {
        {0, 0, 0, 0, false, true, 0.9f},      // the user's team at w = 1
        {0, 0, 1, 0, false, false, 0},        // ... leading by int(1.97) = 1 point: no help
        {0, 0, 0, 1, false, true, 0.9f},      // ... behind
        {0.4f, 0, 0, 0, false, false, 0.1f},  // neither side favoured
        {0.4f, 5, 0, 0, false, false, 0.1f}, {1, 5, 0, 0, false, true, 0.9f},  // the bot at w = 1
        {1, 5, 0, 1, false, false, 0},       // ... leading by int(1.78) = 1 point
        {0.7f, 5, 1, 0, false, true, 0.5f},  // the bot at w = 0.5, behind
        {0.7f, 5, 0, 0, false, false, 0},    // ... level is lead enough: int(0.89) = 0
        {0, 0, 0, 0, true, false, 0},        // never in the tutorial
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.skillWin << " " << c.who << " " << c.userScore << ":" << c.botScore);
        court.fakeUser->skillWin = c.skillWin;
        own->teamResult.SetScore(c.userScore);
        opponent->teamResult.SetScore(c.botScore);
        game().isTutor = c.tutorial;
        EXPECT_EQ(game().NeedsHelpToWin(c.who, false), c.withoutRandom);
        int yes = 0;
        for (int i = 0; i < 1000; ++i)
            yes += game().NeedsHelpToWin(c.who, true);
        EXPECT_NEAR(yes / 1000.0f, c.randomShare, 0.05f);
    }
}

TEST_F(HelpToWin, TimeLeftInThePeriodInGameSeconds) {
    game().period = 1;
    game().time = 0;
    EXPECT_FLOAT_EQ(game().TimeLeftThisPeriod(), 24 * 60);
    game().time = 24 * 3600 - 600;
    EXPECT_FLOAT_EQ(game().TimeLeftThisPeriod(), 10);
    game().period = 2;
    EXPECT_FLOAT_EQ(game().TimeLeftThisPeriod(), 24 * 60 + 10);
    game().period = 3;
    game().time = 54 * 3600;
    EXPECT_FLOAT_EQ(game().TimeLeftThisPeriod(), -60);
}

}  // namespace
}  // namespace courtrover::testing
