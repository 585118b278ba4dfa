// The team AI's decisions on placed, seeded situations: the ball holder's drive, dribble and pass or shot,
// the pass weights and path probes, the defender's distance, and the jump delays at tip-offs and rebounds.

#include <gtest/gtest.h>

#include <vector>

#include "CourtFixture.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "match/BrainCanvas.h"
#include "match/FakeUser.h"

namespace courtrover::testing {
namespace {

using engine::Vector3;
using PassOrShot = Game::PassOrShot;
constexpr float BLOCKX = Game::BLOCKX;

// Team 1 attacks toward +x, team 2 (the bot, indices 5 to 9) toward -x at the basket (-23.65, 0, 0).
class TeamAI : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        CreateCharacters();
        game().isGameRunningCached = true;
        game().period = 1;
        game().start = 1;
        game().timeStep = 19.2f;
        // Everybody far from play, out of each other's way, until a test places him.
        for (int i = 0; i < 10; ++i)
            Place(At(i), {i < 5 ? 20.0f : -20.0f, 0, -12.0f + 6.0f * static_cast<float>(i % 5)});
        for (int i = 0; i < 10; ++i)
            At(i).BrainEnable();
        bot().behaviourShooting = 0;
        bot().behaviourRunning = 0.5f;
        bot().NextPassCheckPassPath = true;
        engine::Random::InitState(7);
    }

    FakeUser& bot() { return *court.fakeUser; }

    Stick& Holder(int index, Vector3 at) {
        Stick& holder = At(index);
        Place(holder, at);
        GiveBall(holder);
        game().hadBall = index;
        return holder;
    }

    // One decision of the ball holder, due now.
    PassOrShot Decide(Stick& holder) {
        holder.timerEvalRun = 10;
        return holder.AIRunWithBall();
    }

    // Five opponents 3.5 m around a point: every dribble direction runs into one.
    void Surround(Vector3 centre, int firstOpponent) {
        for (int k = 0; k < 5; ++k) {
            const float angle = static_cast<float>(k) * 72 * engine::Mathf::Deg2Rad;
            Place(At(firstOpponent + k),
                  centre + Vector3(3.5f * engine::Mathf::Cos(angle), 0, 3.5f * engine::Mathf::Sin(angle)));
        }
    }
};

TEST_F(TeamAI, AFreeDriveHeadsStraightForTheBasketAndFinishesNearIt) {
    Stick& holder = Holder(5, {-10, 0, 0});
    EXPECT_EQ(Decide(holder), PassOrShot::None);
    // The first candidate, straight at the basket: 9 m on.
    EXPECT_NEAR(holder.runTo.x, -19, 1e-4f);
    EXPECT_NEAR(holder.runTo.z, 0, 1e-4f);
    EXPECT_EQ(holder.timerEvalRun, 0);

    // Inside the dunk distance the free drive always shoots.
    Place(holder, {-19.5f, 0, 0});
    GiveBall(holder);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(Decide(holder), PassOrShot::Shot) << i;
}

TEST_F(TeamAI, ABlockedLaneTurnsTheDribbleAsideAndNoOpeningPasses) {
    Stick& holder = Holder(5, {-7, 0, 0});
    Place(At(0), {-10, 0, 0});
    Place(At(1), {-10, 0, 1});
    EXPECT_EQ(Decide(holder), PassOrShot::None);
    // Not straight on: a direction whose probes keep 2.1 m from both defenders.
    EXPECT_LT(holder.runTo.x, -7);
    EXPECT_GT(std::abs(holder.runTo.z), 1);
    const Vector3 probe = holder.pos3d + (holder.runTo - holder.pos3d) * 0.5f;
    EXPECT_GT(Game::distToPos(At(0), probe), 0.7f * BLOCKX);
    EXPECT_GT(Game::distToPos(At(1), probe), 0.7f * BLOCKX);

    Surround(holder.pos3d, 0);
    const Vector3 before = holder.runTo;
    EXPECT_EQ(Decide(holder), PassOrShot::Pass);
    EXPECT_EQ(holder.runTo, before);
}

TEST_F(TeamAI, InTheLastClockStepsTheHolderShootsOnHalfOfItsDecisions) {
    Stick& holder = Holder(5, {-8, 0, 0});  // 15.65 m out: no shot otherwise with no appetite for one
    Surround(holder.pos3d, 0);
    const auto shots = [&] {
        int count = 0;
        for (int i = 0; i < 400; ++i)
            count += Decide(holder) == PassOrShot::Shot;
        return count;
    };
    EXPECT_EQ(shots(), 0);
    game().time = 24 * 3600 - 10 * 60;  // 10 game seconds left, under 1.5 steps of 19.2
    const int late = shots();
    EXPECT_GT(late, 160);
    EXPECT_LT(late, 240);
    // Farther than 6 blocks from the basket it does not.
    Place(holder, {0, 0, 0});
    GiveBall(holder);
    Surround(holder.pos3d, 0);
    EXPECT_EQ(shots(), 0);
}

TEST_F(TeamAI, PassWeightsFavourFreeTeamMatesAheadAndZeroTheNearAndBlocked) {
    Stick& holder = Holder(5, {0, 0, 0});
    holder.runDir = {0, 1};
    Place(At(6), {-9, 0, 0});  // ahead, 9 m
    Place(At(7), {6, 0, 0});   // behind, 6 m
    Place(At(8), {2, 0, 0});   // nearer than a block
    Place(At(9), {0, 0, -9});  // behind a defender
    Place(At(0), {0, 0, -4.5f});
    harness.Step();
    for (int i : {6, 7, 8, 9})
        Place(At(i), At(i).pos3d);
    holder.AIPassTo();
    EXPECT_NEAR(holder.GetBrainWeight(6), 0.6f * (1 - 9 / Game::HALFX), 1e-4f);
    EXPECT_NEAR(holder.GetBrainWeight(7), 0.3f * (1 - 6 / (4 * BLOCKX)), 1e-4f);
    EXPECT_EQ(holder.GetBrainWeight(8), 0);
    EXPECT_EQ(holder.GetBrainWeight(9), 0);
    EXPECT_EQ(holder.GetPassTargetFromBrain(), 6);

    // A guard passes more readily to the others; running along x makes passes back less likely still.
    holder.player->SetRole(PlayerRole::Guard);
    holder.runDir = {1, 0};
    holder.AIPassTo();
    EXPECT_NEAR(holder.GetBrainWeight(6), 0.7f * (1 - 9 / Game::HALFX), 1e-4f);
    EXPECT_NEAR(holder.GetBrainWeight(7), 0.2f * (1 - 6 / (4 * BLOCKX)), 1e-4f);

    // The bot that does not check this pass sees every path free.
    bot().NextPassCheckPassPath = false;
    EXPECT_TRUE(holder.IsPassPathFree(9));
    holder.AIPassTo();
    EXPECT_GT(holder.GetBrainWeight(9), 0.1f);
    bot().NextPassCheckPassPath = true;
    EXPECT_FALSE(holder.IsPassPathFree(9));
    // The holder's own team-mates never block: their colliders are off during the probes only.
    Place(At(7), {-4.5f, 0, 0});
    holder.AIPassTo();
    EXPECT_GT(holder.GetBrainWeight(6), 0);
    EXPECT_TRUE(At(7).basicCollider->Enabled());
}

TEST_F(TeamAI, TheDebugCanvasShowsEachPassOptionsWeight) {
    Stick& holder = Holder(5, {0, 0, 0});
    engine::SceneObject& canvas = engine::SceneObject::Create("BrainCanvas");
    holder.canvasBrain = &canvas.AddComponent<BrainCanvas>();
    holder.BrainEnable();
    ASSERT_EQ(canvas.GetTransform().ChildCount(), 4);
    Place(At(6), {-9, 0, 0});
    holder.AIPassTo();
    const auto* row = canvas.GetTransform().GetChild(0)->Owner().GetComponent<BrainBehaviourNode>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->labelEntry.substr(0, 2), "6:");
    EXPECT_FLOAT_EQ(row->imageFill, holder.GetBrainWeight(6));
    EXPECT_GT(row->imageFill, 0);
    holder.canvasBrain->Reset();
    EXPECT_EQ(canvas.GetTransform().ChildCount(), 0);
}

TEST_F(TeamAI, WithNoWeightAboveATenthThereIsNoPassTarget) {
    Stick& holder = Holder(5, {0, 0, 0});
    Place(At(6), {2, 0, 0});
    Place(At(7), {-2, 0, 1});
    for (int i : {8, 9})
        Place(At(i), {0, 0, -9.0f + 18.0f * static_cast<float>(i - 8)});
    Place(At(0), {0, 0, -4.5f});
    Place(At(1), {0, 0, 4.5f});
    harness.Step();
    for (int i : {0, 1, 6, 7, 8, 9})
        Place(At(i), At(i).pos3d);
    holder.AIPassTo();
    for (int i = 6; i < 10; ++i)
        EXPECT_LE(holder.GetBrainWeight(i), 0.1f) << i;
    EXPECT_EQ(holder.GetPassTargetFromBrain(), -1);
}

TEST_F(TeamAI, TheBotsDefenderWaitsFourSecondsAtNoWinFactorTheUsersStaysTwoBlocksOff) {
    bot().SetSkillWinValue(0);
    struct Case {
        int holder, defender;
        float closesAt;  // seconds into the possession; 0: never
    };
    for (const Case c : {Case{0, 5, 4}, Case{5, 0, 0}}) {
        Stick& holder = Holder(c.holder, {0, 0, 0});
        Stick& defender = At(c.defender);
        float closedAt = 0;
        for (int frame = 1; frame <= 600 && closedAt == 0; ++frame) {
            const float t = static_cast<float>(frame) * Game::deltaTime();
            game().teamWithBallTimer = game().timeBall = defender.defend = t;
            defender.AIRunNoBall();
            const float off = Game::distToPos(holder, defender.runTo);
            if (off < 2 * BLOCKX - 0.01f)
                closedAt = t;
            else
                ASSERT_NEAR(off, 2 * BLOCKX, 1e-3f) << t;
            harness.Step();
        }
        if (c.closesAt == 0) {
            EXPECT_EQ(closedAt, 0);
            continue;
        }
        EXPECT_NEAR(closedAt, c.closesAt, 0.02f);
        // Toward his own basket, the ball holder held long enough: the defending distance.
        EXPECT_NEAR(Game::distToPos(holder, defender.runTo), Game::DISTDEFEND, 1e-3f);
        EXPECT_GT(defender.runTo.x, holder.pos3d.x);
    }
}

TEST_F(TeamAI, JumpDelaysAtTipOffsAndReboundsWithAndWithoutHelp) {
    // The bot's jumper at win factor 0; the user's team at 1 is helped nine times in ten.
    bot().SetSkillWinValue(0);
    Stick& jumper = At(5);
    struct Case {
        bool tipOff, help;
        float low, high;    // the whole range of delays
        float middleShare;  // share of delays strictly between the two help windows
    };
    const Case cases[] = {{true, false, 0.3f, 0.7f, 0.5f},
                          {true, true, 0.3f, 0.7f, 0.05f},
                          {false, false, 0, 0.4f, 0.5f},
                          {false, true, 0, 0.4f, 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.tipOff ? "tip-off" : "rebound") << (c.help ? " helped" : ""));
        game().isTutor = !c.help;
        const float middleFrom = c.tipOff ? 0.4f : 0.1f, middleTo = c.tipOff ? 0.6f : 0.3f;
        int middle = 0;
        const int draws = 1000;
        for (int i = 0; i < draws; ++i) {
            ball().flyTime = 0;
            jumper.AIJumpDelay = 0;
            ASSERT_FALSE(c.tipOff ? jumper.AIKickoffJump() : jumper.AIReboundJump());
            const float delay = jumper.AIJumpDelay;
            ASSERT_GE(delay, c.low);
            ASSERT_LE(delay, c.high);
            middle += delay > middleFrom && delay < middleTo;
            // Drawn once per attempt, then the jump comes as the ball's flight passes it.
            ball().flyTime = delay;
            ASSERT_FALSE(c.tipOff ? jumper.AIKickoffJump() : jumper.AIReboundJump());
            ASSERT_EQ(jumper.AIJumpDelay, delay);
            ball().flyTime = delay + 0.001f;
            ASSERT_TRUE(c.tipOff ? jumper.AIKickoffJump() : jumper.AIReboundJump());
            ASSERT_EQ(jumper.AIJumpDelay, 0);
        }
        EXPECT_NEAR(static_cast<float>(middle) / draws, c.middleShare, 0.06f);
    }
}

TEST_F(TeamAI, ShotReleaseComesAroundTheBestMomentByTheBotsAccuracy) {
    Stick& shooter = At(5);
    bot().behaviourShooting = 1.25f;  // no release error at all
    shooter.AIShotStart();
    EXPECT_EQ(shooter.AIshotDelay, 0);
    shooter.timer = 0.59f;
    EXPECT_FALSE(shooter.AIShotRelease());
    shooter.timer = 0.61f;
    EXPECT_TRUE(shooter.AIShotRelease());
    bot().behaviourShooting = 0;
    float widest = 0;
    for (int i = 0; i < 200; ++i) {
        shooter.AIShotStart();
        widest = std::max(widest, std::abs(shooter.AIshotDelay));
    }
    // At win factor 0: up to 1.25 x 0.25 s either way.
    EXPECT_LE(widest, 0.3125f);
    EXPECT_GT(widest, 0.25f);
}

TEST_F(TeamAI, TheBotsDefenderStealsOnlyCloseToAHolderWhoHeldTheBallLongEnough) {
    Stick& holder = Holder(0, {0, 0, 0});
    Stick& defender = At(5);
    Place(defender, {-2, 0, 0});
    bot().behaviourDefending = 0.5f;  // after 0.5 s of possession, 5.5 frames in a hundred
    const auto tries = [&] {
        int count = 0;
        for (int i = 0; i < 1000; ++i)
            count += defender.AIDoBlockJumpOrSteal();
        return count;
    };
    game().timeBall = 0.4f;
    EXPECT_EQ(tries(), 0);
    game().timeBall = 1;
    const int steals = tries();
    EXPECT_GT(steals, 30);
    EXPECT_LT(steals, 80);
    EXPECT_EQ(defender.runTo, holder.pos3d);
    Place(defender, {-2.5f, 0, 0});
    EXPECT_EQ(tries(), 0);
    // The user's team's AI never steals.
    Place(At(1), {-2, 0, 0});
    int userTeam = 0;
    for (int i = 0; i < 1000; ++i)
        userTeam += At(1).AIDoBlockJumpOrSteal();
    EXPECT_EQ(userTeam, 0);
}

TEST_F(TeamAI, WithoutTheBallTheFormationShiftsWithTheBallAndAttackersGetFree) {
    Stick& runner = At(2);  // team 1, attacking +x
    Place(runner, {0, 0, 5});
    runner.basePos = {-10, 0, 5};
    runner.basePosOff = {5, 0, 5};
    const auto decide = [&](int lastHolder, float ballX) {
        game().hadBall = lastHolder;
        ball().Reset(ballX, 1, 0);
        runner.timerEvalRun = 1;
        runner.AIRunNoBall();
    };
    // Defence: the ball halfway into the team's attacking half moves it up by a quarter of 30 m.
    decide(5, 13.5f);
    EXPECT_NEAR(runner.runTo.x, -2.5f, 1e-4f);
    EXPECT_EQ(runner.runTo.z, 5);
    EXPECT_EQ(runner.timerEvalRun, 0);
    // A change of 0.6 m or less leaves the target.
    decide(5, 14.5f);
    EXPECT_NEAR(runner.runTo.x, -2.5f, 1e-4f);
    decide(5, 16);
    const float moved = -10 + 30 * 16 / 54.0f;
    EXPECT_NEAR(runner.runTo.x, moved, 1e-4f);
    // Not yet due: nothing changes.
    runner.timerEvalRun = 0;
    ball().Reset(0, 1, 0);
    runner.AIRunNoBall();
    EXPECT_NEAR(runner.runTo.x, moved, 1e-4f);

    // Offence with the ball deep in the own half: the team drops back.
    decide(1, -13.5f);
    EXPECT_NEAR(runner.runTo.x, -2.5f, 1e-4f);
    EXPECT_EQ(runner.runFreeCorrectionZ, 0);
    // An opponent just above: the runner steps away from him by his closeness.
    Place(At(6), {0.5f, 0, 7});
    decide(1, -13.5f);
    EXPECT_NEAR(runner.runTo.z, 7 - 4, 1e-4f);
    EXPECT_NEAR(runner.runFreeCorrectionZ, -4, 1e-4f);
    // One above and one below: midway between them.
    Place(At(7), {-0.5f, 0, 4});
    decide(1, -13.5f);
    EXPECT_NEAR(runner.runTo.z, 5.5f, 1e-4f);
}

TEST_F(TeamAI, TheHolderSpinsOrSprintsOncePerRunDecision) {
    Stick& holder = Holder(5, {-10, 0, 0});  // within a block outside the arc
    bot().behaviourRunning = 1;
    holder.curSpeed = 0.1f;
    int spins = 0, sprints = 0;
    for (int i = 0; i < 1000; ++i) {
        holder.isSprinting = false;
        holder.timerEvalSprint = 0.5f;
        holder.timerEvalRun = 0;
        const bool spin = holder.AIDoSprint();
        ASSERT_EQ(holder.timerEvalSprint, 1);
        spins += spin;
        if (!spin && holder.isSprinting) {
            ++sprints;
            // The next run decision 0.05 s on.
            ASSERT_NEAR(holder.timerEvalRun, 0.3f - 0.05f, 1e-5f);
        }
        // Evaluated once: the next frame of the same decision does nothing.
        holder.isSprinting = false;
        ASSERT_FALSE(holder.AIDoSprint());
        ASSERT_FALSE(holder.isSprinting);
    }
    EXPECT_NEAR(spins, 250, 50);
    EXPECT_NEAR(sprints, 375, 60);

    // Low on sprint stamina: neither.
    holder.sprint = 0.4f;
    holder.timerEvalSprint = 0.5f;
    EXPECT_FALSE(holder.AIDoSprint());
    EXPECT_EQ(holder.timerEvalSprint, 0.5f);
}

TEST_F(TeamAI, AMarkerStaysTightOnAnAttackerInHisHalfOnceHeHasReacted) {
    Stick& marker = At(2);  // team 1, defending the basket at -23.65
    Stick& attacker = At(6);
    Place(marker, {5, 0, 0});
    Place(attacker, {-5, 0, 4});
    attacker.basePos = {10, 0, 4};
    marker.guarding = &attacker;
    game().hadBall = 5;
    const Vector3 ownBasket{-Game::BASKETX, 0, 0};
    const auto decide = [&](float guarded, float sinceDecision) {
        marker.runTo = marker.pos3d;
        marker.timerGuard = guarded;
        marker.timerEvalRun = sinceDecision;
        marker.AIRunNoBall();
    };
    // Before the reaction (0.1 to 0.5 s by agility) and between decisions nothing changes.
    decide(0, 0);
    EXPECT_EQ(marker.runTo, marker.pos3d);
    decide(1, 1);
    EXPECT_NEAR(Game::distToPos(attacker, marker.runTo), BLOCKX, 1e-4f);
    // Between him and the own basket.
    EXPECT_NEAR(Game::distToPos(attacker, ownBasket) - BLOCKX,
                Game::distance(marker.runTo.x, marker.runTo.z, ownBasket.x, ownBasket.z), 1e-3f);
    // With the ball he is marked closer, and at once.
    GiveBall(attacker);
    decide(1, 0);
    EXPECT_NEAR(Game::distToPos(attacker, marker.runTo), Game::DISTDEFEND, 1e-4f);
    // Already on him: the marker shades toward the middle of the court.
    Place(marker, {-5.3f, 0, 3.5f});
    decide(1, 1);
    EXPECT_NEAR(marker.runTo.z, 4 - 0.9f, 1e-4f);
    // In his own half he is left to the formation.
    Place(attacker, {5, 0, 4});
    Place(marker, {0, 0, 0});
    marker.basePos = {-10, 0, 0};
    decide(1, 1);
    EXPECT_GT(Game::distToPos(attacker, marker.runTo), 2 * BLOCKX);
}

TEST_F(TeamAI, TheInbounderPassesToANearTeamMateNeverToHimself) {
    game().throwin = Game::Out::Throwin2;
    Stick& inbounder = At(5);
    Place(inbounder, {0, 0, 14});
    Place(At(6), {0, 0, 4});  // 10 m: accepted from the first draw on (12.3 m)
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(inbounder.AIThrowinPassTo(), 6) << i;
    // Nobody near: the accepted distance grows until someone is in it.
    Place(At(6), {-20, 0, 0});
    for (int i = 0; i < 20; ++i) {
        const int32_t pick = inbounder.AIThrowinPassTo();
        ASSERT_GE(pick, 6);
        ASSERT_LE(pick, 9);
    }
    // The bot starts the inbound after its drawn delay.
    bot().randomThrowin = 1.5f;
    game().timer = 1.5f;
    EXPECT_EQ(inbounder.AIThrowinStarted(), Game::ActionSelected::None);
    game().timer = 1.51f;
    EXPECT_EQ(inbounder.AIThrowinStarted(), Game::ActionSelected::Throwin);
}

}  // namespace
}  // namespace courtrover::testing
