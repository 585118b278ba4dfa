// Shots and passes of the ball holder: when a dunk is open, what a shot is worth, the alley-oop lob after a
// made jump shot, where a long miss is aimed, the pass's power and its lead toward the receiver.

#include <gtest/gtest.h>

#include <cmath>

#include "PlayFixture.h"
#include "engine/core/Random.h"
#include "kit/CaseNames.h"
#include "match/Ball.h"
#include "match/Player.h"

namespace courtrover::testing {
namespace {

using engine::Vector3;
using PassOrShot = Game::PassOrShot;
constexpr float BASKETX = Game::BASKETX;
constexpr float R = Game::BASKETRING_R;

// Player 0 (the user's team, which attacks the basket at +x on this court) holds the ball; nobody is under
// the user's control, so every decision is the AI's.
class Shooting : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_EQ(game().side, -1);
        game().hasCtrl = -1;
    }
    Stick& Holder(Vector3 at) {
        Stick& holder = At(0);
        Place(holder, at);
        GiveBall(holder);
        game().hadBall = 0;
        return holder;
    }
    // The shooter has been in his jump shot for `seconds`: just after 0.6 s the release is perfect, at 2 s it
    // cannot score.
    void InJumpShot(Stick& shooter, float seconds) {
        shooter.doShot(true, true);
        shooter.timer = seconds;
        shooter.AIshotDelay = 0;
    }
    // Every shot scores, whatever its timing: the opponents' first player is posing.
    void ShotsAlwaysScore() { At(5).poseMode = true; }
    // The horizontal direction of the ball's flight.
    Vector3 FlightDirection() { return Vector3{ball().accX(), 0, ball().accZ()}.Normalized(); }
    static Vector3 Toward(Vector3 from, float x, float z) {
        return Vector3{x - from.x, 0, z - from.z}.Normalized();
    }
    static void ExpectSameDirection(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }
};

struct DunkCase {
    float distance;          // from the basket, straight out along the court
    bool opponent;           // an opponent stands at `opponentAt`
    Vector3 opponentOffset;  // from the basket centre
    bool dunk;
};

class DunkLane : public Shooting, public ::testing::WithParamInterface<DunkCase> {};

TEST_P(DunkLane, OpensOnlyBeyondAQuarterBlockAndWithoutAnOpponentNearerTheBasketOnTheLine) {
    const DunkCase& c = GetParam();
    Stick& shooter = Holder({BASKETX - c.distance, 0, 0});
    if (c.opponent) Place(At(6), Vector3{BASKETX, 0, 0} + c.opponentOffset);
    game().DoShotPass(0, PassOrShot::Shot);
    EXPECT_EQ(shooter.dunk != 0, c.dunk);
    EXPECT_EQ(shooter.shot != 0, !c.dunk);
    EXPECT_EQ(game().lastShot, 0);
}

INSTANTIATE_TEST_SUITE_P(Lanes, DunkLane,
                         ::testing::Values(DunkCase{3.5f, false, {}, true},
                                           // Too near: under a quarter of a block.
                                           DunkCase{0.5f, false, {}, false},
                                           // Nearer the basket and on the shooter's line.
                                           DunkCase{3.5f, true, {-1.5f, 0, 0.5f}, false},
                                           // Nearer the basket, but 59 degrees off the line.
                                           DunkCase{3.5f, true, {-1.5f, 0, 2.5f}, true},
                                           // On the line, but behind the shooter.
                                           DunkCase{3.5f, true, {-5, 0, 0}, true},
                                           // Beyond the dunk distance.
                                           DunkCase{5.5f, false, {}, false}),
                         testkit::CaseIndex());

TEST_F(Shooting, AShotFromTheThreePointDistanceItselfIsWorthThreeAndOneCellNearerTwo) {
    // 12.35 m of floor read as the table's 12.3 m cell.
    Holder({BASKETX - 12.35f, 0, 0});
    ASSERT_EQ(game().distToBasket(0), Game::DIST3POINTER);
    game().DoShotPass(0, PassOrShot::Shot);
    EXPECT_EQ(game().shotPoints, 3);

    At(0).shot = 0;
    At(0).resetStats(true);
    Place(At(0), {BASKETX - 12.25f, 0, 0});
    ASSERT_LT(game().distToBasket(0), Game::DIST3POINTER);
    game().DoShotPass(0, PassOrShot::Shot);
    EXPECT_EQ(game().shotPoints, 2);
}

struct AlleyOopCase {
    float shooterDistance;
    float mateDistance;
    bool lob;
};

class AlleyOop : public Shooting, public ::testing::WithParamInterface<AlleyOopCase> {};

TEST_P(AlleyOop, AMadeMidRangeShotIsLobbedToATeamMateUnderTheBasket) {
    const AlleyOopCase& c = GetParam();
    ShotsAlwaysScore();
    Stick& shooter = Holder({BASKETX - c.shooterDistance, 0, 0});
    Stick& mate = At(2);
    Place(mate, {BASKETX - c.mateDistance, 0, -1});
    InJumpShot(shooter, 0.61f);
    game().DoShotPass(0, PassOrShot::None);

    ASSERT_EQ(game().hasBall, -1) << "the shot was released";
    EXPECT_EQ(mate.alleyOop == 1, c.lob);
    EXPECT_EQ(own->teamResult.FieldGoalAttempts, 1);
    if (c.lob) {
        EXPECT_EQ(mate.runTo.x, BASKETX) << "he runs in under the basket";
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, AlleyOop,
                         ::testing::Values(AlleyOopCase{8, 4, true},
                                           // Not beyond the lay-up distance.
                                           AlleyOopCase{6, 4, false},
                                           // The team-mate is too far from the basket.
                                           AlleyOopCase{8, 4.6f, false}),
                         testkit::CaseIndex());

TEST_F(Shooting, ALongMissDoublesItsOffsetAlongTheCourtAndGoesWideOfTheRingAwayFromTheBall) {
    // The shot from z = 2 cannot score (released 1.4 s late); the first draw points the miss long.
    Stick& shooter = Holder({BASKETX - 8, 0, 2});
    InJumpShot(shooter, 2);
    const Vector3 from = ball().Position();
    NextDrawIn(0.15f, 0.2f);
    engine::RandomGenerator probe = engine::Random::Generator();
    const float r = probe.Value();
    probe.Value();  // the success draw
    const float miss = probe.Range(1.0f, 1.5f + game().distToBasket(0) * 0.01f) * R;
    const float dx = std::sin(6.2831855f * r) * miss;
    const float dz = std::cos(6.2831855f * r) * miss;
    ASSERT_GT(dx, 0);
    ASSERT_LT(std::abs(dz), 1.25f * R);

    game().DoShotPass(0, PassOrShot::None);
    ASSERT_EQ(game().hasBall, -1);
    ExpectSameDirection(ball().dir, Toward(from, BASKETX + 2 * dx, -(std::abs(dz) + R)));
}

struct PowerCase {
    float timeBall;  // the AI's power is a quarter of the seconds with the ball
    float passing;   // 0 to 100
    float power;
};

class PassPower : public Shooting, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PassPower, AWeakPassFliesAtThreeQuartersAndAFullOneIsCappedByPassing) {
    const PowerCase& c = GetParam();
    Stick& passer = Holder({0, 0, 0});
    passer.player->attributesBoosted.Passing = c.passing;
    Stick& receiver = At(1);
    // Running back toward his own basket: no lead, so the power throw.
    Place(receiver, {-10, 0, 0});
    receiver.runDir = {-1, 0};
    game().passTarget = 1;
    game().timeBall = c.timeBall;
    passer.pass = 1;
    passer.releaseBall = true;
    game().DoShotPass(0, PassOrShot::None);

    ASSERT_EQ(game().getBall, 1);
    EXPECT_NEAR(std::hypot(ball().accX(), ball().accZ()), 30 * c.power, 1e-3f);
    EXPECT_EQ(own->teamResult.PassAttempts, 1);
    EXPECT_EQ(game().lastPass, 0);
}

INSTANTIATE_TEST_SUITE_P(Powers, PassPower,
                         ::testing::Values(PowerCase{0.4f, 100, 0.75f}, PowerCase{2.664f, 100, 1.15f},
                                           PowerCase{2.664f, 0, 0.75f}, PowerCase{2.664f, 50, 0.95f},
                                           PowerCase{1.8f, 100, 0.45f / 0.666f * 0.75f + 0.5f}),
                         testkit::CaseIndex());

struct LeadCase {
    Vector3 receiverAt;
    float runX;
    bool tutorial;
    bool led;  // aimed ahead of him, else at him
};

class PassLead : public Shooting, public ::testing::WithParamInterface<LeadCase> {};

TEST_P(PassLead, LeadsOnlyAReceiverRunningTowardTheAttackedBasketAndOnlyOntoTheCourt) {
    const LeadCase& c = GetParam();
    game().isTutor = c.tutorial;
    Stick& passer = Holder({0, 0, 0});
    Stick& receiver = At(1);
    Place(receiver, c.receiverAt);
    receiver.runDir = {c.runX, 0};
    receiver.curSpeed = 0.1f;
    game().passTarget = 1;
    passer.pass = 1;
    passer.releaseBall = true;
    const Vector3 from = ball().Position();
    game().DoShotPass(0, PassOrShot::None);

    ASSERT_EQ(game().getBall, 1);
    const Vector3 atHim = Toward(from, c.receiverAt.x, c.receiverAt.z);
    const Vector3 flight = FlightDirection();
    if (c.led) {
        // Ahead of him along +x, which turns the throw from his line.
        EXPECT_GT(std::abs(flight.z - atHim.z), 1e-3f);
    } else {
        ExpectSameDirection(flight, atHim);
    }
}

INSTANTIATE_TEST_SUITE_P(Receivers, PassLead,
                         ::testing::Values(LeadCase{{8, 0, 6}, 1, false, true},
                                           // Running back toward his own basket.
                                           LeadCase{{8, 0, 6}, -1, false, false},
                                           // The tutorial never leads.
                                           LeadCase{{8, 0, 6}, 1, true, false},
                                           // The lead point would lie beyond the end line.
                                           LeadCase{{26, 0, 6}, 1, false, false}),
                         testkit::CaseIndex());

TEST_F(Shooting, TheClosestPassTargetIsTheNearestTeamMateBeyondABlockWhoIsNotControlled) {
    Holder({0, 0, 0});
    Place(At(1), {2, 0, 0});  // within a block
    Place(At(2), {5, 0, 0});  // nearest beyond a block, but controlled
    Place(At(3), {6, 0, 0});
    Place(At(4), {6, 0, 0.05f});
    game().hasCtrl = 2;
    EXPECT_EQ(game().GetClosestPassTarget(0), 3);
    At(3).doFaint(false);
    EXPECT_EQ(game().GetClosestPassTarget(0), 4);
}

}  // namespace
}  // namespace courtrover::testing
