/*
 * Checks how characters move and touch the world: stamina, turning, where they look, solidity, the
 * running area, dribbling, tutorial triggers, contacts and the switch to replay. Some tests step
 * frames and read the outcome; others first step one frame to set the frame time, then overwrite
 * fields and call a single method such as Player, Rotations or LookAt. In the second kind the
 * order matters, since the step runs the character's own update and would alter values written
 * before it. Headings are in degrees, with +x at 0 and +z at -90.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CourtFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace courtrover::testing {
namespace {

using Side = Game::TeamSide;
using StickMovement = CourtFixture;

TEST_F(StickMovement, SprintDrainsByAgilityAndFrameAndRefillsWhenNotSprinting) {
    CreateCharacters();
    Stick& stick = At(1);
    game().hasCtrl = 1;
    struct Case {
        float agility;
        float frame;
        float drain;
    };
    // Agility 50 costs 0.015 of stamina per sixtieth of a second, so a 1/30 s frame costs 0.03. At
    // 150 the cost has dropped to 0 and must not turn into a gain.
    for (const Case& c : {Case{50, 1.0f / 60, 0.015f}, Case{50, 1.0f / 30, 0.03f}, Case{150, 1.0f / 60, 0},
                          Case{150, 1.0f / 30, 0}}) {
        stick.player->attributesBoosted.Agility = c.agility;
        // Sets the frame time that Player uses below. The stamina is written after it, because
        // this step updates the character as well.
        harness.Step(c.frame);
        stick.sprint = stick.sprintByUser = 0.5f;
        stick.isSprinting = true;
        stick.curSpeed = 0.1f;
        stick.Player();
        EXPECT_NEAR(0.5f - stick.sprint, c.drain, 1e-6f) << c.agility << " " << c.frame;
        EXPECT_NEAR(0.5f - stick.sprintByUser, c.drain, 1e-6f) << "the user's stamina mirrors the drain";
    }
    // Not sprinting: both refill, twice as fast at 30 frames a second.
    stick.isSprinting = false;
    harness.Step(1.0f / 30);
    stick.sprint = stick.sprintByUser = 0.5f;
    stick.Player();
    // Two sixtieths at 0.005 * 0.75 each make 0.0075. The agility is still 150 from the last case.
    EXPECT_NEAR(stick.sprint - 0.5f, 2 * 0.005f * 0.75f, 1e-6f);
    EXPECT_NEAR(stick.sprintByUser - 0.5f, 2 * 0.005f * 0.75f, 1e-6f);
    // An uncontrolled character's drain leaves the user's stamina alone; running dry ends the sprint.
    game().hasCtrl = -1;
    stick.player->attributesBoosted.Agility = 50;
    // The frame time is still 1/30 s, so the drain of 0.03 exceeds what is left; stamina has to
    // stop at 0 rather than go negative.
    stick.sprint = 0.01f;
    stick.sprintByUser = 0.7f;
    stick.isSprinting = true;
    stick.curSpeed = 0.1f;
    stick.Player();
    EXPECT_EQ(stick.sprint, 0);
    EXPECT_FALSE(stick.isSprinting);
    EXPECT_EQ(stick.timerEvalSprint, 0);
    EXPECT_EQ(stick.sprintByUser, 0.7f);
}

TEST_F(StickMovement, TurningFollowsTheFrameRateAndTakesTheShortWay) {
    CreateCharacters();
    Stick& stick = At(2);
    harness.Step(1.0f / 30);
    stick.rot3dnow = 0;
    stick.rot3d = 90;
    stick.Rotations();
    EXPECT_FLOAT_EQ(stick.rot3dnow, 20) << "10 degrees per 1/60 s";
    // The plain difference is -340 degrees, but the short way is +20, just what one 1/30 s frame
    // allows. The result has to be written as -170, not 190.
    stick.rot3dnow = 170;
    stick.rot3d = -170;
    stick.Rotations();
    EXPECT_FLOAT_EQ(stick.rot3dnow, -170) << "the way round through 180 is 20 degrees";
    const float yaw = stick.animatedCharacter->GetTransform().EulerAngles().y;
    // The model is turned 90 degrees from the heading. DeltaAngle is used because the same
    // direction may be reported as 280 or -80.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(yaw, -170 + 90), 0, 1e-3f);
}

TEST_F(StickMovement, ALookTargetCloserThanATenthKeepsTheHeading) {
    CreateCharacters();
    Stick& stick = At(0);
    Place(stick, {2, 0, 3});
    stick.rot3d = 45;
    // The offset of 0.05 on both axes is a distance of about 0.07, too short to give a dependable
    // direction.
    stick.SetRot3d({2.05f, 0, 3.05f});
    EXPECT_EQ(stick.rot3d, 45);
    stick.SetRot3d({2, 0, 5});
    EXPECT_FLOAT_EQ(stick.rot3d, -90) << "+z lies at heading -90";
    stick.rotationFixed = true;
    // This target lies along +x and would give heading 0, so an unchanged -90 shows that the fixed
    // flag blocks the turn.
    stick.SetRot3d({5, 0, 3});
    EXPECT_FLOAT_EQ(stick.rot3d, -90);
}

TEST_F(StickMovement, TheLookPointFollowsTheFirstRuleThatApplies) {
    CreateCharacters();
    Stick& stick = At(0);
    Place(stick, {0, 0, 5});
    ball().Reset(10, 1, 5);
    struct Case {
        const char* rule;
        std::function<void(Stick&)> set;
        float heading;
    };
    // Cases that set two fields show which rule wins: shooting ignores the run target, and being
    // knocked down ignores running. From (0, 5) the ring at x = 23.65 lies at a heading of about
    // 11.9 degrees.
    const std::vector<Case> cases{
        {"the ball", [](Stick&) {}, 0},
        {"sitting: the long axis", [](Stick& s) { s.sitting = 1; }, 90},
        {"running: the target",
         [](Stick& s) {
             s.run = 1;
             s.runTo = {0, 0, 9};
         },
         -90},
        {"dancing: far behind", [](Stick& s) { s.dance = 1; }, 90},
        {"shooting: the attacked ring",
         [](Stick& s) {
             s.shot = 1;
             s.runTo = {0, 0, 9};
         },
         -engine::Mathf::Atan2(-5, 23.65f) * engine::Mathf::Rad2Deg},
        {"knocked down: kept",
         [](Stick& s) {
             s.faint = 1;
             s.run = 1;
         },
         33},
    };
    for (const Case& c : cases) {
        // Clears what the previous case set. The run target is then moved onto the character and
        // the heading set to 33, a value no other case expects, so an untouched heading can be
        // recognised.
        stick.resetStats(true);
        stick.runTo = stick.pos3d;
        stick.rot3d = 33;
        c.set(stick);
        stick.LookAt();
        EXPECT_NEAR(stick.rot3d, c.heading, 1e-3f) << c.rule;
    }
    stick.resetStats(true);
    game().penalty = Side::Team2;
    stick.LookAt();
    // The basket is now at negative x, so the heading is 180 - 11.9, about 168.1 degrees.
    EXPECT_NEAR(stick.rot3d, 180 - engine::Mathf::Atan2(5, 23.65f) * engine::Mathf::Rad2Deg, 1e-3f)
        << "free throws of team 2 with side -1: the basket at -23.65";
    game().penalty = Side::NotSet;
}

TEST_F(StickMovement, CharactersAreSolidOnlyOutsideLivePlay) {
    CreateCharacters();
    struct Case {
        const char* what;
        bool live, tutorial;
        std::function<Stick&()> who;
        float z;
        bool physical;
    };
    // The lambdas spell out their reference return type, since otherwise they would return a copy
    // and the checks would not see the character in the game. The referee's two cases differ just
    // in z, 16 against 14, with the court's edge between them.
    const std::vector<Case> cases{
        {"a player in a stoppage", false, false, [&]() -> Stick& { return At(3); }, 2, true},
        {"a player in live play", true, false, [&]() -> Stick& { return At(3); }, 2, false},
        {"a player in the tutorial's live play", true, true, [&]() -> Stick& { return At(3); }, 2, true},
        {"the referee off the court", false, false, [&]() -> Stick& { return *game().referee; }, 16, true},
        {"the referee on the court", false, false, [&]() -> Stick& { return *game().referee; }, 14, false},
    };
    for (const Case& c : cases) {
        game().isGameRunningCached = c.live;
        game().isTutor = c.tutorial;
        Stick& stick = c.who();
        Place(stick, {-4, 0, c.z});
        harness.Step();
        // Solid means moved by physics and colliding, so both flags have to flip together.
        EXPECT_EQ(stick.basicRigidbody->IsKinematic(), !c.physical) << c.what;
        EXPECT_EQ(stick.basicCollider->IsTrigger(), !c.physical) << c.what;
    }
}

TEST_F(StickMovement, InTheTutorialsLivePlayTheBallHolderStaysInsideTheRunningArea) {
    CreateCharacters();
    game().isGameRunningCached = true;
    game().isTutor = true;
    Stick& holder = At(1);
    Place(holder, {27.5f, 0, -15});
    GiveBall(holder);
    harness.StepFrames(3);
    EXPECT_FLOAT_EQ(holder.pos3d.x, Game::RUNMAXX);
    EXPECT_FLOAT_EQ(holder.pos3d.z, -Game::RUNMAXZ);

    game().isGameRunningCached = false;  // a stoppage: moved freely
    // Placed again because the clamp has pulled him inside; the same spot now has to survive the
    // frames.
    Place(holder, {27.5f, 0, -15});
    harness.StepFrames(3);
    EXPECT_NEAR(holder.pos3d.x, 27.5f, 1e-3f);
}

TEST_F(StickMovement, TheDribbleBouncesTheBallWithOneSoundPerBounce) {
    CreateCharacters();
    game().isGameRunningCached = true;
    Stick& holder = At(2);
    Place(holder, {-5, 0, 0});
    GiveBall(holder);
    harness.Step();
    // Sounds from the frames so far are subtracted later, so just the bounces in the loop are
    // compared.
    const int before = Played("BallBounce");
    int bounces = 0;
    float lowest = 10;
    auto previous = holder.dribbleState;
    for (int frame = 0; frame < 180; ++frame) {
        harness.Step();
        // Counts the change into the upward state, not the frames spent in it, giving one count
        // per bounce.
        if (holder.dribbleState == Stick::DribbleState::BallMovingUp && previous != holder.dribbleState)
            ++bounces;
        previous = holder.dribbleState;
        lowest = std::min(lowest, ball().fixedPos.y);
    }
    EXPECT_GE(bounces, 4);
    EXPECT_EQ(Played("BallBounce") - before, bounces);
    // The position is the ball's centre, so a height below its radius means the surface has met
    // the floor.
    EXPECT_LT(lowest, Game::BALL_R) << "the ball reaches the floor";
    EXPECT_NEAR(holder.animator->GetLayerWeight(1), 1, 1e-5f) << "the dribble layer is up";

    game().hasBall = -1;
    // Five frames at 0.1 each take the layer from 1 down to 0.5.
    harness.StepFrames(5);
    EXPECT_EQ(holder.dribbleState, Stick::DribbleState::NotDribbling);
    EXPECT_NEAR(holder.animator->GetLayerWeight(1), 0.5f, 1e-4f) << "the layer falls by 0.1 per 1/60 s";
}

TEST_F(StickMovement, TutorialTriggersCountByTheDigitAfterTheirName) {
    CreateCharacters();
    game().isTutor = true;
    Stick& stick = At(0);
    engine::SceneObject& zone = engine::SceneObject::Create("Zone");
    auto& collider = zone.AddComponent<engine::SphereCollider>();
    struct Case {
        const char* material;
        std::vector<int32_t> counts;
    };
    // The counts add up over the cases. The digit picks one of three counters, and text after it
    // is ignored; a digit beyond the counters, a missing digit or a foreign name changes nothing.
    for (const Case& c : {Case{"TutorialTrigger1", {0, 1, 0}}, Case{"TutorialTrigger1 (Instance)", {0, 2, 0}},
                          Case{"TutorialTrigger9", {0, 2, 0}}, Case{"TutorialTrigger", {0, 2, 0}},
                          Case{"Floor", {0, 2, 0}}}) {
        collider.SetSharedMaterial(std::make_shared<engine::PhysicMaterial>(c.material));
        stick.OnTriggerEnter(collider);
        EXPECT_EQ(stick.tutorTrigger, c.counts) << c.material;
    }
    game().isTutor = false;
    collider.SetSharedMaterial(std::make_shared<engine::PhysicMaterial>("TutorialTrigger0"));
    stick.OnTriggerEnter(collider);
    EXPECT_EQ(stick.tutorTrigger[0], 0) << "only in the tutorial";
}

TEST_F(StickMovement, MovingIntoAnotherCharacterIsAContactWithAnOpponentUnlessHeIsDown) {
    CreateCharacters();
    Stick& mover = At(1);
    Stick& other = At(6);
    Place(mover, {0, 0, 0});
    Place(other, {1.2f, 0, 0});
    // Records where the mover stands; writing pos3d afterwards makes the difference his movement
    // for this step.
    harness.Step();
    mover.pos3d = {0.5f, 0, 0};  // this step heads toward him
    EXPECT_TRUE(mover.IsMovingIntoCollidingStick());
    EXPECT_TRUE(mover.isCollidingWithOpponent);
    // An opponent who has tripped is still bumped into, but no longer counts as an opponent
    // contact. The flag is updated by the call, so it has to be read after it.
    other.trip = 2;
    EXPECT_TRUE(mover.IsMovingIntoCollidingStick());
    EXPECT_FALSE(mover.isCollidingWithOpponent);
    other.trip = 0;
    mover.pos3d = {-0.5f, 0, 0};  // moving away
    EXPECT_FALSE(mover.IsMovingIntoCollidingStick());
    mover.dunk = 1;
    // The position that reported a contact before, so the dunk alone accounts for the different
    // answer.
    mover.pos3d = {0.5f, 0, 0};
    EXPECT_FALSE(mover.IsMovingIntoCollidingStick()) << "never while dunking";
}

TEST_F(StickMovement, AReplayShowsARagdollAnimatedAndPutsItBackAfterwards) {
    CreateCharacters();
    Stick& stick = At(4);
    stick.animatedCharacter->EnableRagdoll();
    game().OnPlayback(true);
    // During the replay neither ragdoll physics nor the animator drives the body. The earlier
    // state is remembered in playbackWasRagdoll, which decides what comes back afterwards.
    EXPECT_FALSE(stick.animatedCharacter->isRagdoll);
    EXPECT_FALSE(stick.animator->Enabled());
    EXPECT_TRUE(stick.playbackWasRagdoll);
    game().OnPlayback(false);
    EXPECT_TRUE(stick.animatedCharacter->isRagdoll);
    EXPECT_FALSE(stick.animator->Enabled()) << "a ragdoll's animator was off";

    // The same round trip from the animated state: this time the animator has to be switched on
    // again and the ragdoll left off.
    stick.animatedCharacter->EnableAnimation();
    game().OnPlayback(true);
    game().OnPlayback(false);
    EXPECT_FALSE(stick.animatedCharacter->isRagdoll);
    EXPECT_TRUE(stick.animator->Enabled());
}

}  // namespace
}  // namespace courtrover::testing
