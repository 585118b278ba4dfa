/*
 * Checks the markers drawn around characters: control ring, arrow, shot mark, sprint arc and debug
 * display, along with the name shown in the inspector. The fixture starts a running game in which
 * character 0 is controlled and holds the ball, and supplies a HUD with known greens. Most tests
 * change a game or character field, step a frame so the markers refresh, then read the marker's
 * scene object, colour, scale or material. The markers therefore reflect the state before the
 * step, and a check made without stepping would see old values.
 */
#include <gtest/gtest.h>

#include "CourtFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/GameProfile.h"
#include "match/BrainCanvas.h"
#include "match/Joypad.h"
#include "match/PresentationViews.h"
#include "match/StickArrow.h"
#include "match/StickControl.h"

namespace courtrover::testing {
namespace {

using engine::Color;

// The HUD's shot meter greens.
class ShotMeterColours : public HudView {
public:
    bool IsDebugOptionsOpen() const override { return false; }
    // The two greens differ by 0.6 in red, green and blue alike, so a blend between them shows up
    // equally in the three channels.
    Color ShotMeterLightGreen() const override { return {0.6f, 1, 0.6f, 1}; }
    Color ShotMeterDarkGreen() const override { return {0, 0.4f, 0, 1}; }
    void ShowPauseButton(bool) override {}
    void HidePauseMenu() override {}
};

class StickMarkers : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        CreateCharacters();
        // The HUD, the running game and the controlled holder are in place before the first step,
        // so the markers are already showing when a test begins.
        game().hud = &engine::SceneObject::Create("HUD").AddComponent<ShotMeterColours>();
        game().start = 1;
        game().isGameRunningCached = true;
        user = &At(0);
        Place(*user, {-5, 0, 0});
        game().hasCtrl = 0;
        GiveBall(*user);
        harness.Step();
    }
    bool Ring(const Stick& stick) const { return stick.control->spriteRendererControl->Owner().ActiveSelf(); }
    bool Arrow(const Stick& stick) const { return stick.arrows->Owner().ActiveSelf(); }
    bool Mark(const Stick& stick) const { return stick.shotSuccess->Owner().ActiveSelf(); }
    Stick* user = nullptr;
};

TEST_F(StickMarkers, TheShotMarkTurnsRedYellowOrGreenWithTheShotChance) {
    ASSERT_TRUE(Mark(*user));
    struct Case {
        float chance;
        Color colour;
    };
    // 0.45 still counts as red and 0.46 is already yellow. At 0.66 the colour lies about 0.0285 of
    // the way from dark to light green: 0.6 * 0.0285 = 0.0171 for red and 0.4 + 0.0171 = 0.4171
    // for green. At 1 it is the light green itself.
    for (const Case& c : {Case{0.45f, {1, 0, 0, 1}}, Case{0.46f, {1, 0.92156863f, 0.015686275f, 1}},
                          Case{0.66f, {0.0171f, 0.4171f, 0.0171f, 1}}, Case{1, {0.6f, 1, 0.6f, 1}}}) {
        game().maxPercentSuccess = c.chance;
        // The colour closes a tenth of the remaining gap per frame, so after 120 frames about
        // 0.9^120, or 0.000003, of it is left, far inside the tolerance.
        harness.StepFrames(120);
        const Color shown = user->shotSuccess->GetColor();
        EXPECT_NEAR(shown.r, c.colour.r, 2e-3f) << c.chance;
        EXPECT_NEAR(shown.g, c.colour.g, 2e-3f) << c.chance;
        EXPECT_NEAR(shown.b, c.colour.b, 2e-3f) << c.chance;
    }
    // A tenth of the way per frame.
    user->shotSuccess->SetColor({0, 0, 0, 1});
    // A chance of 0 aims at red, so one frame from black brings the red channel to 0.1.
    game().maxPercentSuccess = 0;
    harness.Step();
    EXPECT_NEAR(user->shotSuccess->GetColor().r, 0.1f, 1e-5f);
}

TEST_F(StickMarkers, MarkersHideWhilePlayIsStopped) {
    ASSERT_TRUE(Ring(*user));
    ASSERT_TRUE(Arrow(*user));
    struct Case {
        const char* stop;
        std::function<void(Game&)> set, unset;
    };
    // Each stop comes with its own undo, so one case does not keep the markers hidden in the next.
    // The ring reappearing after the undo shows that this field alone had hidden it.
    const std::vector<Case> cases{
        {"a foul", [](Game& g) { g.foulStick = 7; }, [](Game& g) { g.foulStick = -1; }},
        {"the end", [](Game& g) { g.end = 1; }, [](Game& g) { g.end = 0; }},
        {"a score", [](Game& g) { g.goal = Game::TeamSide::Team1; },
         [](Game& g) { g.goal = Game::TeamSide::NotSet; }},
        {"before the tip-off", [](Game& g) { g.start = 0; }, [](Game& g) { g.start = 1; }},
    };
    for (const Case& c : cases) {
        c.set(game());
        harness.Step();
        for (int i = 0; i < 10; ++i) {
            EXPECT_FALSE(Ring(At(i))) << c.stop << " " << i;
            EXPECT_FALSE(Arrow(At(i))) << c.stop;
            EXPECT_FALSE(Mark(At(i))) << c.stop;
        }
        c.unset(game());
        harness.Step();
        EXPECT_TRUE(Ring(*user)) << c.stop;
    }
}

TEST_F(StickMarkers, AnOpponentShowsARingOnlyAsThePassTarget) {
    EXPECT_TRUE(Ring(At(3))) << "a team-mate always";
    EXPECT_FALSE(Ring(At(6)));
    game().passTarget = 6;
    harness.Step();
    EXPECT_TRUE(Ring(At(6)));
    EXPECT_FALSE(Arrow(At(6)));
    // Character 6 is still the pass target here, so the tip-off has to win over that rule.
    game().kickoff = 1;
    harness.Step();
    EXPECT_FALSE(Ring(At(6))) << "hidden during a tip-off";
}

TEST_F(StickMarkers, TheArrowPointsAlongTheHeadingOrTheJoystickAndGrowsWhileAButtonIsHeld) {
    // Heading and current rotation are set equal so that the step has nothing left to turn.
    user->rot3d = user->rot3dnow = 30;
    harness.Step();
    EXPECT_NEAR(user->arrows->arrowEulerAngleY, user->rot3dnow, 1e-4f);
    Joypad& pad = *court.joypad;
    pad.joy = {0, 1};  // along +z
    pad.ignoreInput = true;  // the test sets the buttons by hand
    pad.button2 = 2;
    pad.buttonPressTime = 0.4f;
    harness.Step();
    EXPECT_NEAR(user->arrows->arrowEulerAngleY, -90, 1e-4f);
    const engine::Vector3 scale = user->arrows->arrow->LocalScale();
    const engine::Vector3 start = user->arrows->scaleArrow;
    // With these inputs x ends 0.03 below its starting scale (-0.75 + 0.72) and y 0.15 above it.
    EXPECT_NEAR(scale.x, start.x - 0.75f + 1.2f * 0.6f, 1e-4f) << "sideways narrower, pressed longer";
    EXPECT_NEAR(scale.y, start.y + 0.25f * 0.6f, 1e-4f);
}

TEST_F(StickMarkers, TheSprintArcShowsTheControlledCharactersStamina) {
    user->sprint = 0.25f;
    harness.Step();
    const auto& arc = *user->control->spriteRendererSprint;
    EXPECT_TRUE(arc.Owner().ActiveSelf());
    // The step itself may change the stamina slightly, so the arc is compared with the value after
    // the step; at exactly 0.25 it would be 0.75 * 360 = 270 degrees.
    EXPECT_NEAR(user->sprint, 0.25f, 0.005f);
    EXPECT_NEAR(arc.SharedMaterial()->GetFloat("_Arc1"), (1 - user->sprint) * 360, 1e-3f)
        << "the missing share";
    EXPECT_FALSE(At(2).control->spriteRendererSprint->Owner().ActiveSelf()) << "team-mates show no arc";
}

TEST_F(StickMarkers, TheDebugDisplayIsLeftAloneWithBrainDebugOff) {
    // With the option off, frames must not switch off a canvas or line that was active before.
    GameProfile::Instance()->enableBrainDebug = false;
    user->canvasBrain = &engine::SceneObject::Create("Canvas").AddComponent<BrainCanvas>();
    user->debugLine1 = &engine::SceneObject::Create("Line1").AddComponent<engine::LineRenderer>();
    user->debugLine2 = &engine::SceneObject::Create("Line2").AddComponent<engine::LineRenderer>();
    harness.StepFrames(3);
    EXPECT_TRUE(user->canvasBrain->Owner().ActiveSelf());
    EXPECT_TRUE(user->debugLine1->Owner().ActiveSelf());

    GameProfile::Instance()->enableBrainDebug = true;
    user->brainBehaviours.emplace_back(*user, "3:Post", At(3), false, true);
    user->brainBehaviours.back().weight = 0.5f;
    // Start and end points are written by hand; after the step, position 1 of the first line has
    // to be the end point.
    user->debugLinesStart[3][0] = {1, 0, 1};
    user->debugLinesEnd[3][0] = {4, 0, 4};
    harness.Step();
    EXPECT_TRUE(user->brainBehaviours.back().selected);
    EXPECT_EQ(user->debugLine1->GetPosition(1), (engine::Vector3{4, 0, 4}));
    EXPECT_TRUE(user->canvasBrain->Owner().ActiveSelf());
    ASSERT_TRUE(user->brainBehaviours.back().node);
    EXPECT_EQ(user->brainBehaviours.back().node->imageFill, 0.5f);
}

TEST_F(StickMarkers, TheInspectorNameTellsSideRoleAndIndex) {
    EXPECT_EQ(At(0).Owner().Name(), "Team1 / Post / KI:0");
    Stick& bench = At(7);
    bench.active = false;
    // The name is rebuilt on request, so it has to be called after the active flag changes. A
    // benched character's name leaves out the role.
    bench.SetInspectorName();
    EXPECT_EQ(bench.Owner().Name(), "Team2 / KI:7");
}

}  // namespace
}  // namespace courtrover::testing
