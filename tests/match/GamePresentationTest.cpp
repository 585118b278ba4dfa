// What the driver does for the presentation: the banners between periods end when the HUD's do or at their
// time limits, the mascot paces during the intro, the player labels name the players in play, open play
// stops while a replay plays back, the debug log keeps its last lines, and the user team's ball texture goes
// on the ball once it has loaded.

#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "FirstPersonCameras.h"
#include "collection/ClothManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "match/Ball.h"
#include "match/Global.h"
#include "match/PresentationViews.h"
#include "match/Team.h"
#include "match/TeamManager.h"

namespace courtrover::testing {
namespace {

using TeamSide = Game::TeamSide;
using Presentation = DriverFixture;

// Pointers to members let one test body drive each of the banners: one names the state field in
// the game, the other the flag by which the HUD says that its banner is still playing. In the
// state field 1 means playing and 2 means ended.
struct BannerCase {
    int32_t Game::*state;
    bool RecordingHud::*playing;
    bool hudEnds;
    float endsAfter;
    // The state timer as the banner leaves it.
    float timerAfter;
};

class Banner : public DriverFixture, public ::testing::WithParamInterface<BannerCase> {};

// A banner ends at its time limit even if the HUD still plays. If the HUD is done from the start,
// it ends only once 0.1 s have passed.
TEST_P(Banner, EndsWhenTheHudsBannerEndsOrAtItsLimit) {
    const BannerCase& c = GetParam();
    int32_t& state = game().*c.state;
    state = 1;
    game().timer = 0;
    (*hud).*c.playing = !c.hudEnds;
    float endedAt = -1;
    // 200 frames are about 3.3 s, longer than the longest limit of 2 s. A banner that never ends
    // thus fails the checks below instead of looping forever.
    for (int frame = 1; frame <= 200 && endedAt < 0; ++frame) {
        game().timer += 1.0f / 60;
        // Read before the call, because the call in which the banner ends also sets the timer
        // anew.
        const float now = game().timer;
        EXPECT_TRUE(game().IsEffectsAnimationPlaying()) << "the frame in which it ends still waits";
        if (state == 2) endedAt = now;
    }
    EXPECT_GT(endedAt, c.endsAfter);
    // The end may come one frame after the limit but not two; the half frame on top absorbs the
    // rounding of the summed times.
    EXPECT_LT(endedAt, c.endsAfter + 1.5f / 60);
    EXPECT_EQ(game().timer, c.timerAfter);
    EXPECT_FALSE(game().IsEffectsAnimationPlaying());
}

// The second half's banner has a limit of 1 s, the others of 2 s. The golden goal is the only one
// that leaves the timer at 0.5 instead of 0.
INSTANTIATE_TEST_SUITE_P(
    Periods, Banner,
    ::testing::Values(
        BannerCase{&Game::secondHalfAnimation, &RecordingHud::secondHalfPlaying, false, 1, 0},
        BannerCase{&Game::overtimeAnimation, &RecordingHud::overtimePlaying, false, 2, 0},
        BannerCase{&Game::secondHalfAnimation, &RecordingHud::secondHalfPlaying, true, 0.1f, 0},
        BannerCase{&Game::overtimeAnimation, &RecordingHud::overtimePlaying, true, 0.1f, 0},
        BannerCase{&Game::shootoutAnimation, &RecordingHud::shootoutPlaying, false, 2, 0},
        BannerCase{&Game::shootoutAnimation, &RecordingHud::shootoutPlaying, true, 0.1f, 0},
        BannerCase{&Game::goldenGoalAnimation, &RecordingHud::goldenGoalPlaying, false, 2, 0.5f},
        BannerCase{&Game::goldenGoalAnimation, &RecordingHud::goldenGoalPlaying, true, 0.1f, 0.5f}),
    testkit::CaseIndex());

// Only the first banner at state 1 is waited for: a later one waits its turn with its own clock untouched.
TEST_F(Presentation, TheFirstBannerPlayingIsTheOneWaitedFor) {
    game().secondHalfAnimation = 1;
    game().overtimeAnimation = 1;
    hud->overtimePlaying = false;
    // Past the 0.1 s after which a finished HUD banner may end, but short of the second half's 1 s
    // limit. The overtime banner would end here too if it were looked at.
    game().timer = 0.5f;
    EXPECT_TRUE(game().IsEffectsAnimationPlaying());
    EXPECT_EQ(game().overtimeAnimation, 1) << "the overtime banner waits for the second half's";
    EXPECT_EQ(game().secondHalfAnimation, 2);
}

TEST_F(Presentation, DuringTheIntroTheMascotPacesAndTheCheerleadersDanceInStep) {
    Stick& mascot = *game().mascots[0];
    game().intro = 3;
    // Half a metre short of the target already counts as arrived, so the next target is the same x
    // with its sign turned.
    Place(mascot, {5, 0, -1.5f});
    mascot.runTo = {5.5f, 0, -1.5f};
    game().UpdateMascotAndCheerleaders();
    EXPECT_FLOAT_EQ(mascot.runTo.x, -5.5f) << "back to the other side";
    // Which dance it is stays open; what matters is that there is one and that the other two take
    // the same.
    EXPECT_NE(game().cheerleaders[0]->dance, 0);
    EXPECT_EQ(game().cheerleaders[1]->dance, game().cheerleaders[0]->dance);
    EXPECT_EQ(game().cheerleaders[2]->dance, game().cheerleaders[0]->dance);

    // With the intro over, the same method sends everybody off the court instead of keeping them
    // busy.
    game().intro = 0;
    game().UpdateMascotAndCheerleaders();
    EXPECT_EQ(game().cheerleaders[0]->dance, 0) << "they stop to leave the court";
    EXPECT_FLOAT_EQ(game().cheerleaders[1]->runTo.z, -2 * Game::HALFZ);
    EXPECT_FLOAT_EQ(mascot.runTo.x, Game::HALFX * 0.3f) << "from near centre court, a first stretch";
    // The mascot leaves in two stretches, chosen by where he stands: from x 5 he heads for 0.3 *
    // HALFX, from x 10 for HALFX.
    Place(mascot, {10, 0, -1.5f});
    game().UpdateMascotAndCheerleaders();
    EXPECT_FLOAT_EQ(mascot.runTo.x, Game::HALFX) << "then to the corner";
    // Put on her own target, since a cheerleader is switched off only after she has reached it.
    Place(*game().cheerleaders[2], game().cheerleaders[2]->runTo);
    game().UpdateMascotAndCheerleaders();
    EXPECT_FALSE(game().cheerleaders[2]->Owner().ActiveSelf()) << "gone once there";
}

TEST_F(Presentation, ThePlayerLabelsNameTheControlledPlayerAndTheOpponentInPlay) {
    game().start = 1;
    game().SetCtrl(2, false);
    game().hadBall = 7;
    game().ShowPlayerInfo();
    EXPECT_EQ(hud->labelLeft, &At(2));
    EXPECT_EQ(hud->labelRight, &At(7));
    game().hadBall = 3;
    game().ShowPlayerInfo();
    EXPECT_EQ(hud->labelRight, nullptr) << "a team-mate is no opponent";
    // With no last holder to go by, the label falls back on the player who is to receive the ball.
    game().hadBall = -1;
    game().getBall = 8;
    game().ShowPlayerInfo();
    EXPECT_EQ(hud->labelRight, &At(8)) << "the receiver of a pass in flight";
    // The unary plus turns each lambda into a plain function pointer. Every lambda has a type of
    // its own, and the braced list needs a single one.
    for (const auto hide : {+[](Game& g) { g.foulStick = 6; }, +[](Game& g) { g.replay = TeamSide::Team2; },
                            +[](Game& g) { g.end = 1; }, +[](Game& g) { g.start = 0; },
                            +[](Game& g) { g.intro = 4; }, +[](Game& g) { g.isSlamDunk = true; }}) {
        hide(game());
        game().ShowPlayerInfo();
        EXPECT_EQ(hud->labelLeft, nullptr);
        EXPECT_EQ(hud->labelRight, nullptr);
        // Every field is put back after each round. The label's return at the end of the round
        // shows that it was hidden by that one field and not by something left over.
        game().foulStick = -1;
        game().replay = TeamSide::NotSet;
        game().end = 0;
        game().start = 1;
        game().intro = 0;
        game().isSlamDunk = false;
        game().ShowPlayerInfo();
        EXPECT_EQ(hud->labelLeft, &At(2));
    }
}

TEST_F(Presentation, OpenPlayStopsWhileAReplayPlaysBackAndTheControlsHide) {
    EXPECT_TRUE(game().isGameRunning());
    EXPECT_FALSE(game().hideControls());
    // The replay flag alone stops open play and hides the controls, yet it does not count as a
    // special situation.
    game().playbackModeActive = true;
    EXPECT_FALSE(game().isGameRunning()) << "with no state field set";
    EXPECT_TRUE(game().hideControls());
    EXPECT_FALSE(game().isSpecial());
    game().playbackModeActive = false;
    // A throw-in that is done still counts as special, so open play resumes only after the field
    // has been cleared.
    game().throwin = Game::Out::ThrowinDone;
    EXPECT_TRUE(game().isSpecial());
    EXPECT_FALSE(game().isGameRunning());
}

TEST_F(Presentation, TheDebugLogKeepsItsLastTwentyLinesOnlyWhileAskedFor) {
    GameProfile::Instance()->enablePlayerDebugGizmo = true;
    for (int line = 1; line <= 30; ++line)
        Game::Log("line " + std::to_string(line), false);
    const std::string& text = Game::LogText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);
    EXPECT_EQ(text.substr(0, 9), ": line 11");
    EXPECT_EQ(text.substr(text.size() - 10), ": line 30\n");
    // With the flag off a new line is dropped at the call, not merely hidden from view.
    GameProfile::Instance()->enablePlayerDebugGizmo = false;
    Game::Log("hidden", false);
    EXPECT_EQ(Game::LogText().find("hidden"), std::string::npos);
}

TEST_F(Presentation, TheUserTeamsBallTextureGoesOnTheBallOnceItHasLoaded) {
    own->clothDefinitionBall = ClothManager::Instance()->GetClothDefinition("ClothBallStreet");
    ASSERT_TRUE(own->clothDefinitionBall);
    engine::Material& material = *ball().ballMaterial;
    const auto before = material.MainTexture();
    game().LoadBallAndLogos();
    EXPECT_EQ(material.MainTexture(), before) << "the load completes on a later frame";
    ASSERT_TRUE(harness.StepUntil([&] { return material.MainTexture() != before; }, 30));
    // The wait above ends on any change, so a texture that was merely removed has to be ruled out
    // here.
    EXPECT_TRUE(material.MainTexture());
}

TEST_F(Presentation, ABallGoneBeforeItsTextureHasLoadedIsLeftAlone) {
    own->clothDefinitionBall = ClothManager::Instance()->GetClothDefinition("ClothBallStreet");
    game().LoadBallAndLogos();
    // The ball goes while the load is still pending. Its completion falls into the frames stepped
    // below and must not touch the destroyed ball or its material.
    engine::DestroyImmediate(ball().Owner());
    harness.StepFrames(30);
    EXPECT_FALSE(game().ball);
}

// The cameras are looked up through the root at each call. An answer or pointer kept from an
// earlier call would fail as soon as the root gets other cameras or none.
TEST_F(Presentation, TheFirstPersonViewIsAskedOfTheRootsCamerasOfTheMoment) {
    FirstPersonCameras cameras;
    FirstPersonCameras others;
    others.firstPerson = true;
    court.global->cameras = &cameras;
    EXPECT_FALSE(game().IsFirstPersonCamActive());
    cameras.firstPerson = true;
    EXPECT_TRUE(game().IsFirstPersonCamActive());
    cameras.firstPerson = false;
    court.global->cameras = &others;
    EXPECT_TRUE(game().IsFirstPersonCamActive()) << "other cameras on the root";
    court.global->cameras = nullptr;
    EXPECT_FALSE(game().IsFirstPersonCamActive()) << "no cameras on the root";
    // These cameras are in first person, so the false at the end can only come from the destroyed
    // root.
    court.global->cameras = &others;
    engine::Destroy(court.global->Owner());
    // Destroy takes effect at the end of the frame, unlike DestroyImmediate, so a step is needed
    // before the root is gone.
    harness.Step();
    EXPECT_FALSE(game().IsFirstPersonCamActive()) << "the root destroyed";
}

}  // namespace
}  // namespace courtrover::testing
