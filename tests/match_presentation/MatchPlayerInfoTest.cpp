// The driver's player-information step: who is named under the player panels in which state of the match,
// the demo rule, the debug label, and the shot meter driven by the user's shooter.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "match/CourtFixture.h"
#include "match_presentation/HUD.h"
#include "match_presentation/MatchPlayerInfo.h"
#include "match_presentation/ShotMeterHorizontal.h"

namespace courtrover {
namespace {

class MatchPlayerInfoTest : public testing::CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        // The labels and the meter are created here, so this precedes every Show, which writes to
        // them.
        hud.BuildLayout();
        game().hud = &hud;
        CreateCharacters();
        // Started and past the intro: a state in which names are shown, so a test can hide them by
        // changing a single field.
        game().start = 1;
        game().intro = 0;
    }
    void TearDown() override {
        // The shot model and the profile's flags are static or shared and outlive the test, so
        // they are put back for the next one. An empty model makes the meter read the match's own
        // again.
        MatchPlayerInfo::SetShotModel({});
        GameProfile::Instance()->demo = false;
        GameProfile::Instance()->prototypeShowStats = false;
    }
    void Show() { game().ShowPlayerInfo(); }
    std::string Left() const { return hud.labelPlayerLeft->GetText(); }
    std::string Right() const { return hud.labelPlayerRight->GetText(); }
    std::string NameOf(int index) { return At(index).player->playerName; }
    // Indices into the match's players; -1 stands for nobody.
    void Possession(int controlled, int lastHolder, int receiver) {
        game().hasCtrl = controlled;
        game().hadBall = lastHolder;
        game().getBall = receiver;
    }

    HUD& hud = engine::SceneObject::CreateWithRect("HUD").AddComponent<HUD>();
};

struct HiddenCase {
    const char* state;
    // Changes one field of a running match, so each case shows that this state alone hides the
    // names.
    std::function<void(Game&)> set;
};

class NamesHidden : public MatchPlayerInfoTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(NamesHidden, NobodyIsNamed) {
    Possession(2, 7, -1);
    Show();
    // A name has to be there first; otherwise empty labels after the change would prove nothing.
    ASSERT_EQ(Left(), NameOf(2));
    GetParam().set(game());
    Show();
    EXPECT_EQ(Left(), "") << GetParam().state;
    EXPECT_EQ(Right(), "") << GetParam().state;
    EXPECT_FALSE(hud.imagePositionBadgeLeft->Enabled());
}

INSTANTIATE_TEST_SUITE_P(States, NamesHidden,
                         ::testing::Values(HiddenCase{"not started", [](Game& g) { g.start = 0; }},
                                           HiddenCase{"ended", [](Game& g) { g.end = 1; }},
                                           HiddenCase{"foul", [](Game& g) { g.foulStick = 3; }},
                                           HiddenCase{"replay",
                                                      [](Game& g) { g.replay = Game::TeamSide::Team2; }},
                                           HiddenCase{"intro", [](Game& g) { g.intro = 1; }},
                                           HiddenCase{"slam dunk", [](Game& g) { g.isSlamDunk = true; }}),
                         testkit::CaseIndex());

// `left` and `right` are the indices of the players expected to be named, -1 for an empty label.
struct NamedCase {
    bool demo;
    int controlled;
    int lastHolder;
    int receiver;
    int left;
    int right;
};

class NamesInPlay : public MatchPlayerInfoTest, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(NamesInPlay, TheUserLeftAndTheOpponentOnTheBallRight) {
    const NamedCase& c = GetParam();
    GameProfile::Instance()->demo = c.demo;
    // A name from an earlier frame must go when its side is hidden.
    Possession(0, 5, -1);
    Show();
    // The first three are the case's input. In {false, 2, 8, 6, 2, 8} the last holder 8 goes
    // before the receiver 6; in {false, 2, -1, 1, 2, -1} the receiver 1 is the user's team mate,
    // so the right stays empty. With demo on, {true, 2, 1, -1, 1, -1} names player 1, who had the
    // ball, and not the controlled player 2.
    Possession(c.controlled, c.lastHolder, c.receiver);
    Show();
    EXPECT_EQ(Left(), c.left >= 0 ? NameOf(c.left) : "");
    EXPECT_EQ(Right(), c.right >= 0 ? NameOf(c.right) : "");
    EXPECT_EQ(hud.imagePositionBadgeRight->Enabled(), c.right >= 0);
}

INSTANTIATE_TEST_SUITE_P(Table, NamesInPlay,
                         ::testing::Values(NamedCase{false, 2, 7, -1, 2, 7},
                                           NamedCase{false, 2, 3, -1, 2, -1},
                                           NamedCase{false, -1, -1, 6, -1, 6},
                                           NamedCase{false, 2, -1, 1, 2, -1}, NamedCase{false, 2, 8, 6, 2, 8},
                                           NamedCase{true, 2, 7, -1, -1, 7}, NamedCase{true, 2, 1, -1, 1, -1},
                                           NamedCase{true, 2, -1, 3, 3, -1},
                                           NamedCase{true, 2, -1, -1, -1, -1}),
                         testkit::CaseIndex());

TEST_F(MatchPlayerInfoTest, TheDebugLabelNamesTheHolderElseTheLastHolder) {
    GameProfile::Instance()->prototypeShowStats = true;
    // Two different values tell from the text alone which player the label describes.
    At(4).player->attributesBoosted.ShootingInside = 61;
    At(6).player->attributesBoosted.ShootingInside = 42;
    Possession(2, 6, -1);
    Show();
    EXPECT_TRUE(hud.debugLabelPlayer->Owner().ActiveSelf());
    // rfind with position 0 looks only at the start, so this checks a prefix and leaves the rest
    // of the label open.
    EXPECT_EQ(hud.debugLabelPlayer->GetText().rfind("ShootingInside: 42", 0), 0u)
        << hud.debugLabelPlayer->GetText();
    // Player 6 is still the last holder set above, but player 4 now holds the ball and takes
    // precedence.
    GiveBall(At(4));
    Show();
    EXPECT_EQ(hud.debugLabelPlayer->GetText().rfind("ShootingInside: 61", 0), 0u);
    GameProfile::Instance()->prototypeShowStats = false;
    Show();
    EXPECT_FALSE(hud.debugLabelPlayer->Owner().ActiveSelf());
}

// The shipped game hands no model over: the meter reads the match's own shot model, the one the shot is
// decided by.
TEST_F(MatchPlayerInfoTest, TheShotMeterReadsTheMatchsShotModel) {
    ShotMeterHorizontal& meter = *hud.shotMeterHorizontal;
    Stick& shooter = At(3);
    GiveBall(shooter);
    shooter.shot = 1;
    // A timer at exactly the best time means no release error, so the bar rests at its middle, x =
    // 25.
    shooter.timer = Game::BALLBESTSHOT_TIMER;
    Show();
    ASSERT_TRUE(meter.isShowing);
    float low = 0;
    float high = 0;
    // Asks the model directly for the same shooter and compares the meter with its answer; `low`
    // and `high` are filled by the call and must also be what the match has stored.
    const float chance = game().GetShotMissValuePercentSuccess(3, true, low, high);
    ASSERT_GT(chance, 0.2f) << "released at the best time";
    EXPECT_EQ(meter.shotMeterPercentage->GetText(), engine::ToString(chance * 100, "N0") + "%");
    EXPECT_FLOAT_EQ(game().maxPercentSuccess, high);
    EXPECT_FLOAT_EQ(game().minPercentSuccess, low);
    // The width grows with the green share: a share of 1 gives 20 + 230 = 250, the upper limit,
    // while 0.1 gives 20 and is raised to the minimum of 75.
    const float green = game().GetShotGreenAreaPercent(3);
    EXPECT_NEAR(meter.shotMeterGreen->Owner().GetRectTransform()->GetRect().width,
                std::clamp(20 + (green - 0.1f) / 0.9f * 230, 75.0f, 250.0f), 1e-3f)
        << "the zone is as wide as the shot's green area";
    EXPECT_NEAR(meter.shotMeterBar->LocalPosition().x, 25, 1e-4f) << "no release error";
    // Half the best time is an error of one half, which moves the bar by 0.5 · 240 = 120.
    shooter.timer = 0.5f * Game::BALLBESTSHOT_TIMER;
    Show();
    EXPECT_NEAR(meter.shotMeterBar->LocalPosition().x, 25 + 120, 1e-3f) << "an error of one half";
    EXPECT_EQ(meter.shotMeterPercentage->GetText(), "0%") << "outside the green area";
}

class ShotMeterDriver : public MatchPlayerInfoTest {
protected:
    void SetUp() override {
        MatchPlayerInfoTest::SetUp();
        // Replaces the model after the base SetUp. The lambda holds `this`, so it must not outlive
        // the fixture; the inherited TearDown removes it.
        MatchPlayerInfo::SetShotModel([this](Game& g, int32_t who) {
            asked.push_back(who);
            // The model also leaves its upper chance in the match, and the colour check below
            // depends on that side effect.
            g.maxPercentSuccess = 0.9f;
            return MatchPlayerInfo::ShotReading{1, 0.2f, 0.456f};
        });
    }
    ShotMeterHorizontal& meter() { return *hud.shotMeterHorizontal; }

    std::vector<int32_t> asked;
};

TEST_F(ShotMeterDriver, ShowsTheUsersShotFromTheShotModel) {
    Stick& shooter = At(3);
    GiveBall(shooter);
    Show();
    EXPECT_FALSE(meter().isShowing) << "holding the ball is no shot";
    shooter.shot = 1;
    Show();
    ASSERT_TRUE(meter().isShowing);
    // The model is asked about the shooter by his index, not about the controlled player.
    EXPECT_EQ(asked.back(), 3);
    EXPECT_EQ(meter().shotMeterPercentage->GetText(), "46%");
    // The reading's error of 0.2 puts the bar at 25 - 0.2 · 240 = -23, and its chance of 0.456 is
    // rounded to 46%.
    EXPECT_NEAR(meter().shotMeterBar->LocalPosition().x, -23, 1e-4f);
    EXPECT_EQ(meter().shotMeterGreen->GetColor(),
              meter().backgroundDarkgreen +
                  (meter().backgroundLightgreen - meter().backgroundDarkgreen) *
                      ((0.9f - Game::SHOTSUCCESSPERCENTGREEN) / (1 - Game::SHOTSUCCESSPERCENTGREEN)))
        << "the colours take the chance the model wrote";
    // Without a holder the meter closes, yet the percentage label stays active, so the last value
    // remains readable.
    game().hasBall = -1;
    Show();
    EXPECT_FALSE(meter().isShowing);
    EXPECT_TRUE(meter().shotMeterPercentage->Owner().ActiveSelf());
}

TEST_F(ShotMeterDriver, NeverForTheOpponent) {
    Stick& shooter = At(7);
    GiveBall(shooter);
    shooter.shot = 1;
    Show();
    EXPECT_FALSE(meter().isShowing);
    // The model is not even asked: the opponent is ruled out before a reading is taken, not just
    // hidden afterwards.
    EXPECT_TRUE(asked.empty());
}

TEST_F(ShotMeterDriver, ADunkShowsWhileTheBallIsHeldAndUntilItsRelease) {
    Stick& dunker = At(1);
    GiveBall(dunker);
    dunker.dunk = 1;
    // A zero fixedPos means that the ball is not being held in place, so dunk = 1 alone does not
    // open the meter.
    ball().fixedPos = engine::Vector3::Zero();
    Show();
    EXPECT_FALSE(meter().isShowing) << "the ball is not held for the dunk yet";
    ball().fixedPos = {20, 3, 0};
    Show();
    ASSERT_TRUE(meter().isShowing);
    game().dunkReleased = true;
    // The new chance differs from the 46% written before, so 99% can only come from a reading
    // taken after the release, although the meter is already closed.
    MatchPlayerInfo::SetShotModel([](Game&, int32_t) { return MatchPlayerInfo::ShotReading{1, 0, 0.994f}; });
    Show();
    EXPECT_FALSE(meter().isShowing);
    EXPECT_EQ(meter().shotMeterPercentage->GetText(), "99%")
        << "the released dunk's chance is written once more";
}

}  // namespace
}  // namespace courtrover
