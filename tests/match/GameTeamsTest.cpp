// Both teams on the court: the bot's behaviour from the match set-up, formation spots and roles, the bench,
// the scenes after a basket, the wait before an inbound, the ball dropped at a stoppage, the referee, the
// side with the ball and its steal limit, the connection watch, the debug one-on-one and the shared helpers.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "PlayFixture.h"
#include "account/AccountFixture.h"
#include "account/GameEngineConnectivity.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "match/FakeUser.h"
#include "match/Formation.h"
#include "match/FormationDefinition.h"
#include "match/MatchManager.h"

namespace courtrover::testing {
namespace {

using engine::Vector3;
using Out = Game::Out;
using TeamSide = Game::TeamSide;
constexpr float BLOCKX = Game::BLOCKX;
constexpr float BLOCKZ = Game::BLOCKZ;

using OnCourt = PlayFixture;

// ApplyBehaviour picks the bot's source by the match ID: with one set it takes the opponent's
// values from the match configuration, with an empty one the profile's prototype values. The five
// set-up values all differ, so two swapped fields would fail here.
TEST_F(OnCourt, TheBotPlaysTheSetUpsBehaviourOrTheProfilesTestValuesWithoutAMatchId) {
    GameProfile& profile = *GameProfile::Instance();
    MatchManager& matches = *MatchManager::Instance();
    MatchConfiguration configuration;
    configuration.MatchID = "M-1";
    configuration.Opponent.BehaviorDefending = 0.1f;
    configuration.Opponent.BehaviorRunning = 0.2f;
    configuration.Opponent.BehaviorPassing = 0.3f;
    configuration.Opponent.BehaviorShooting = 0.4f;
    configuration.Opponent.SkillWin = 0.9f;
    matches.SetMatchConfiguration(configuration);
    game().ApplyBehaviour();
    FakeUser& bot = *court.fakeUser;
    EXPECT_EQ(bot.behaviourDefending, 0.1f);
    EXPECT_EQ(bot.behaviourRunning, 0.2f);
    EXPECT_EQ(bot.behaviourPassing, 0.3f);
    EXPECT_EQ(bot.behaviourShooting, 0.4f);
    EXPECT_EQ(bot.skillWin, 0.9f);
    EXPECT_EQ(bot.skillWinOrig, 0.9f) << "through the bot's own set-up";
    EXPECT_EQ(profile.prototypeOpponentPlaySkillRunning, 0.2f) << "the debug overlay shows them";
    EXPECT_EQ(profile.prototypeOpponentPlaySkillShooting, 0.4f);

    // Set after the first ApplyBehaviour, because that call writes set-up values into the profile,
    // as the running and shooting checks above show.
    profile.prototypeOpponentPlaySkillDefending = 0.7f;
    profile.prototypeOpponentPlaySkillPassing = 0.6f;
    // Emptying the ID alone leaves the opponent's values in the configuration, so reading 0.7
    // instead of 0.1 below proves that the ID decides.
    matches.GetMatchConfiguration()->MatchID.clear();
    game().ApplyBehaviour();
    EXPECT_EQ(bot.behaviourDefending, 0.7f);
    EXPECT_EQ(bot.behaviourPassing, 0.6f);
    EXPECT_EQ(bot.skillWin, 0.7f) << "the defending value stands in for the skill-win value";
    // One refresh of the overlay for each of the two ApplyBehaviour calls.
    EXPECT_EQ(hud->debugRefreshes, 2);
}

// A formation layout whose slot k lies at the given local position (x across, z along the court).
class FormationSpots : public OnCourt {
protected:
    // Builds a scene tree with the Formation on the root and one child marker per slot. The order
    // of the slots matters: slot k ends up with player k of a team, so slot 1 serves At(1) and
    // At(6).
    Formation& Layout(const std::vector<std::pair<Vector3, PlayerRole>>& slots) {
        engine::SceneObject& root = engine::SceneObject::Create("Formation");
        Formation& formation = root.AddComponent<Formation>();
        for (const auto& [at, role] : slots) {
            engine::SceneObject& marker = engine::SceneObject::Create("Slot");
            // The marker is parented first, so that the position set next counts relative to the
            // formation's root.
            marker.GetTransform().SetParent(&root.GetTransform(), false);
            marker.GetTransform().SetLocalPosition(at);
            marker.AddComponent<FormationPlayer>().role = role;
        }
        return formation;
    }
    // The definition holds a plain pointer to the layout, which belongs to the scene, so one
    // layout can serve both teams, as in the test below.
    void UseLayout(Team& team, Formation& layout) {
        auto definition = std::make_shared<FormationDefinition>();
        definition->templateFormation = &layout;
        team.formationDefinition = definition;
    }
};

// A slot yields two bases: basePosOff for attack and basePos for defence, the second derived from
// the first by scaling and a shift of two blocks towards the team's own end. The teams have
// opposite signs, so one layout covers both ends.
TEST_F(FormationSpots, SlotsBecomeOffensiveAndDefensiveBasesMirroredForTheOtherSide) {
    const std::vector<std::pair<Vector3, PlayerRole>> slots{{{0, 0, 0.3f}, PlayerRole::Post},
                                                            {{0.2f, 0, 0.5f}, PlayerRole::Guard},
                                                            {{-0.2f, 0, 0.1f}, PlayerRole::Wing},
                                                            {{0.1f, 0, 0.7f}, PlayerRole::Wing},
                                                            {{-0.1f, 0, 0.9f}, PlayerRole::Guard}};
    Formation& layout = Layout(slots);
    UseLayout(*own, layout);
    UseLayout(*opponent, layout);
    game().ApplyFormations();

    // Team 1 (s = 1 with side -1): the slot on the centre line.
    EXPECT_EQ(At(0).basePosOff, (Vector3{0, 0, 0}));
    // The offensive base is zero here, so what remains is the bare defensive shift: two blocks
    // towards -x for team 1.
    EXPECT_EQ(At(0).basePos, (Vector3{-2 * BLOCKX, 0, 0}));
    EXPECT_EQ(At(0).role(), PlayerRole::Post);
    // Team 2 (s = -1): x = -0.2 * 27 * 1.25, z = -0.2 * 15 * -2.5.
    const Stick& guard = At(6);
    // Slot 1 has z = 0.5, which is 0.2 beyond the 0.3 that maps to the centre line, and x = 0.2.
    // The slot's z feeds the court's x and the slot's x feeds the court's z.
    EXPECT_FLOAT_EQ(guard.basePosOff.x, -6.75f);
    EXPECT_FLOAT_EQ(guard.basePosOff.z, 7.5f);
    // Defence mirrors the length and shrinks both axes: -6.75 * -0.75 = 5.0625 plus two blocks
    // along the court, and 7.5 * 0.725 = 5.4375 across it.
    EXPECT_FLOAT_EQ(guard.basePos.x, -6.75f * -0.75f + 2 * BLOCKX);
    EXPECT_FLOAT_EQ(guard.basePos.z, 7.5f * 0.725f);
    EXPECT_EQ(guard.basePosOffInitValue, guard.basePosOff);
    EXPECT_EQ(guard.basePosDefInitValue, guard.basePos);
    EXPECT_EQ(guard.role(), PlayerRole::Guard);
}

// Benched players are counted per team: the nth one sits 4.9 + 0.53 n blocks from the centre line,
// team 1 at +x and team 2 at -x. Player 3 is therefore first on his bench and player 8 first on
// the other, at 5.43 blocks, while player 9 sits second, at 5.96.
TEST_F(OnCourt, DeactivatedPlayersSitOnTheBenchBeyondTheSidelineTheOthersPlay) {
    game().UpdateSticks();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(At(i).sitting, 0) << i;
    At(3).active = false;
    At(8).active = false;
    At(9).active = false;
    // Several frames pass because the checks below want the players in their places and sitting,
    // not merely given a target.
    for (int frame = 0; frame < 30; ++frame) {
        game().UpdateSticks();
        harness.Step();
    }
    const float z = Game::HALFZ + 1.9f * BLOCKZ;
    EXPECT_EQ(At(3).runTo, (Vector3{4.9f * BLOCKX + 0.53f * BLOCKX, 0, z}));
    EXPECT_EQ(At(8).runTo, (Vector3{-4.9f * BLOCKX - 0.53f * BLOCKX, 0, z}));
    EXPECT_EQ(At(9).runTo, (Vector3{-4.9f * BLOCKX - 2 * 0.53f * BLOCKX, 0, z}));
    EXPECT_EQ(At(9).pos3d.x, At(9).runTo.x) << "placed there";
    EXPECT_EQ(At(9).pos3d.z, At(9).runTo.z);
    EXPECT_NE(At(3).sitting, 0);
    EXPECT_NE(At(9).sitting, 0);
    EXPECT_EQ(At(2).sitting, 0);
}

// With out set to a throw-in, UpdateSticks takes the ball from its holder. It clears hadBall as
// well, unlike RemoveHasBall, which keeps the last holder there.
TEST_F(OnCourt, AtAStoppageTheHolderDropsTheBall) {
    GiveBall(At(2));
    ball().fixedPos = {1, 1, 1};
    ball().dir = {0.6f, 0, 0.8f};
    game().out = Out::Throwin1;
    game().UpdateSticks();
    EXPECT_EQ(game().hasBall, -1);
    EXPECT_EQ(game().hadBall, -1);
    EXPECT_EQ(ball().fixedPos, Vector3::Zero());
    // The ball leaves along its direction at 15 times its length: 0.6 * 15 = 9 and 0.8 * 15 = 12.
    // The downward 15 does not come from dir, whose y is 0.
    EXPECT_FLOAT_EQ(ball().accX(), 9);
    EXPECT_FLOAT_EQ(ball().accY(), -15);
    EXPECT_FLOAT_EQ(ball().accZ(), 12);
}

// Before a sideline inbound running is barred but walking is not. Player 1 at x = 25 gets his own
// position as target and so stops, while player 2 keeps the target he was given.
TEST_F(OnCourt, BeforeASidelineInboundPlayersWalkAndThoseFarOutStop) {
    game().out = Out::Throwin2;
    Place(At(1), {25, 0, 0});
    At(1).runTo = {0, 0, 0};
    At(2).runTo = {0, 0, 0};
    game().UpdateSticks();
    EXPECT_TRUE(At(1).dontRun);
    EXPECT_FALSE(At(1).dontWalk);
    EXPECT_EQ(At(1).runTo, At(1).pos3d) << "beyond 0.9 of the half length";
    EXPECT_EQ(At(2).runTo, Vector3::Zero());
}

// The old distance moves to distanceToBallPrev before the new one is stored, so 7 survives one
// update. The distance is measured on the floor: 3 and 4 give 5, whereas counting the ball's
// height of 1 would give about 5.1.
TEST_F(OnCourt, InPlayEveryPlayerKeepsHisLastTwoDistancesToTheBall) {
    ball().Reset(0, 1, 0);
    Place(At(2), {3, 0, 4});
    At(2).distanceToBall = 7;
    game().UpdateSticks();
    EXPECT_EQ(At(2).distanceToBallPrev, 7);
    EXPECT_FLOAT_EQ(At(2).distanceToBall, 5);
}

// Team 1's player 2 scored at the basket at +x.
class AfterBasket : public OnCourt {
protected:
    // The bases are spread from x = -18 to 18 with z alternating between -4 and 4, so a player
    // sent to a wrong base is noticed. Player 3, for example, gets (-6, 0, 4).
    void SetUp() override {
        OnCourt::SetUp();
        for (int i = 0; i < 10; ++i)
            At(i).basePos = {-18.0f + 4.0f * static_cast<float>(i), 0, i % 2 == 0 ? -4.0f : 4.0f};
        Place(At(2), {20, 0, 0});
        Place(At(6), {21, 0, -1});  // in front of him
        Place(At(7), {21, 0, 5});   // beside, too far along z
        game().goal = TeamSide::Team1;
        game().lastShot = 2;
        game().penaltyCount = 0;
        game().timer = 0;
        game().ResetCheckedTimes();
    }
};

// The two sides get different targets. The scorer's side jogs to its base's x with z pulled
// towards the -z sideline: for player 3 that is 0.25 * 4 - 0.75 * HALFZ. The other side walks
// straight to its bases, except a player standing close in front of the scorer, who first moves a
// block further on.
TEST_F(AfterBasket, TheScorersSideJogsBackAndTheOtherSideWalksToItsBases) {
    game().UpdateSticks();
    const Stick& mate = At(3);
    EXPECT_TRUE(mate.isJogging);
    EXPECT_FALSE(mate.dontRun);
    EXPECT_EQ(mate.runTo, (Vector3{mate.basePos.x, 0, 0.25f * mate.basePos.z - 0.75f * Game::HALFZ}));
    const Stick& opponentPlayer = At(8);
    EXPECT_TRUE(opponentPlayer.dontRun);
    EXPECT_EQ(opponentPlayer.runTo, opponentPlayer.basePos);
    EXPECT_FLOAT_EQ(At(6).runTo.x, 21 + BLOCKX) << "out of the scorer's way";
    EXPECT_EQ(At(7).runTo, At(7).basePos);
}

// Both marks count from their exact value: nothing happens at 0.4, while a timer of exactly 0.5 or
// 2 is enough. The timer is set by hand, so no frames need to pass.
TEST_F(AfterBasket, TheScorerCelebratesAtHalfASecondAndCheerJumpsAtTwo) {
    Stick& scorer = At(2);
    game().timer = 0.4f;
    game().UpdateSticks();
    EXPECT_EQ(scorer.emotion, 0);
    game().timer = 0.5f;
    game().UpdateSticks();
    EXPECT_NE(scorer.emotion, 0);
    scorer.emotion = 0;
    game().UpdateSticks();
    EXPECT_EQ(scorer.chearJump, 0) << "once";
    game().timer = 2;
    game().UpdateSticks();
    EXPECT_NE(scorer.chearJump, 0);
}

// The set-up is the one in which player 3 jogs back, apart from the penalty count, so that count
// alone holds back the scene after the basket.
TEST_F(AfterBasket, PendingFreeThrowsKeepThePlayersInPlay) {
    game().penaltyCount = 1;
    game().UpdateSticks();
    EXPECT_FALSE(At(3).isJogging);
}

// One referee situation: where the ball is, who held it last (-1 for nobody, so no side is
// attacking), where the referee stands along the sideline, and the target expected of him.
struct RefereeCase {
    const char* when;
    bool freeThrows;
    float ballX;
    int lastHolder;
    float refereeX;
    Vector3 runTo;
};

class Referee : public OnCourt, public ::testing::WithParamInterface<RefereeCase> {};

TEST_P(Referee, FollowsPlayAlongTheNearSidelineNeverBackAgainstTheAttack) {
    const RefereeCase& c = GetParam();
    Stick& referee = *game().referee;
    // Position and target start out equal, so a case in which he must not move expects his own x
    // back.
    referee.pos3d = referee.runTo = {c.refereeX, 0, Game::HALFZ + BLOCKZ};
    if (c.freeThrows) game().penalty = TeamSide::Team1;
    ball().Reset(c.ballX, 1, 0);
    game().hadBall = c.lastHolder;
    // The sign of a side's base x tells which way it attacks, so both are fixed here, whatever the
    // fixture gave them.
    At(1).basePos = {-10, 0, 0};  // team 1 attacks +x
    At(6).basePos = {10, 0, 0};   // team 2 attacks -x
    game().UpdateReferee();
    EXPECT_EQ(referee.runTo, c.runTo) << c.when;
}

const float kSideline = Game::HALFZ + BLOCKZ;

// The target is the ball's x drawn one block towards the centre, limited to 5.5 blocks, and left
// as it is when the ball is near the centre line. A ball at -10 would pull him from 4 towards -x,
// but team 1 attacks +x, so he stays at 4. For team 2 a ball at 14 is the mirrored case.
INSTANTIATE_TEST_SUITE_P(
    Targets, Referee,
    ::testing::Values(
        RefereeCase{"a block nearer the centre", false, 10, -1, -5, {10 - BLOCKX, 0, kSideline}},
        RefereeCase{"held within 5.5 blocks", false, 22, -1, 0, {5.5f * BLOCKX, 0, kSideline}},
        RefereeCase{"near the centre line as it is", false, 5, -1, -5, {5, 0, kSideline}},
        RefereeCase{"team 1 attacks: no step back", false, -10, 1, 4, {4, 0, kSideline}},
        RefereeCase{"team 2 attacks: no step back", false, 14, 6, 4, {4, 0, kSideline}},
        RefereeCase{"team 2 attacks: along", false, -14, 6, 4, {-14 + BLOCKX, 0, kSideline}},
        RefereeCase{"free throws", true, -20, -1, 0, {-8 * BLOCKX, 0, kSideline}}),
    testkit::CaseIndex());

// The ball 2 m away leaves his target untouched and he walks; at 5 m he takes the ball's x and
// runs.
TEST_F(OnCourt, TheRefereeWalksNearHisTargetAndRunsFarOrBeforeTheTipOff) {
    Stick& referee = *game().referee;
    referee.pos3d = referee.runTo = {0, 0, Game::HALFZ + BLOCKZ};
    ball().Reset(2, 1, 0);
    game().UpdateReferee();
    EXPECT_TRUE(referee.dontRun);
    EXPECT_EQ(referee.runTo.x, 0) << "within a block: the target is not taken";
    ball().Reset(5, 1, 0);
    game().UpdateReferee();
    EXPECT_FALSE(referee.dontRun);
    EXPECT_EQ(referee.runTo.x, 5);
    game().start = 0;
    ball().Reset(2, 1, 0);
    game().UpdateReferee();
    EXPECT_FALSE(referee.dontRun) << "first period before the tip-off";
    // With end set he leaves the sideline for a fixed spot one block from the centre on both axes,
    // wherever the ball is.
    game().end = 1;
    game().UpdateReferee();
    EXPECT_EQ(referee.runTo, (Vector3{BLOCKX, 0, BLOCKZ}));
}

TEST_F(OnCourt, APossessionChangeDrawsTheStealLimitFromTheNewSidesRangeAndTheBotHearsHowLong) {
    // Both ends of each range are equal, so the drawn limit is certain: 4 for a leading side, 6
    // for a losing one.
    game().gamePlay.StealSuccessLimitWhenLeadingFrom = game().gamePlay.StealSuccessLimitWhenLeadingTo = 4;
    game().gamePlay.StealSuccessLimitWhenLosingFrom = game().gamePlay.StealSuccessLimitWhenLosingTo = 6;
    opponent->teamResult.SetScore(5);
    game().hadBall = 6;
    game().teamStealSuccessCount = 2;
    game().UpdateTeam();
    EXPECT_EQ(game().teamStealSuccessLimit, 4) << "team 2 leads";
    EXPECT_EQ(game().teamStealSuccessCount, 0);
    harness.Step();
    game().UpdateTeam();
    // The timer starts from zero at the change of possession, so after one more update it holds
    // exactly one frame.
    EXPECT_FLOAT_EQ(game().teamWithBallTimer, Game::deltaTime());

    // Team 1, behind, keeps the ball in its own half: the bot presses once it has had it long enough.
    Place(At(1), {-5, 0, 0});
    At(1).basePos = {-10, 0, 0};
    game().hadBall = 1;
    game().UpdateTeam();
    EXPECT_EQ(game().teamStealSuccessLimit, 6);
    EXPECT_EQ(game().teamWithBallTimer, 0);
    EXPECT_FALSE(court.fakeUser->attackPlayerPassingAround);
    // Set directly instead of playing the frames; with the timer at 0 the same position did not
    // make the bot press.
    game().teamWithBallTimer = 20;
    game().UpdateTeam();
    EXPECT_TRUE(court.fakeUser->attackPlayerPassingAround);

    // Once the game is not running, the time with the ball starts again from zero.
    game().isGameRunningCached = false;
    game().UpdateTeam();
    EXPECT_EQ(game().teamWithBallTimer, 0);
}

TEST_F(OnCourt, TheDebugOneOnOnePutsTheUserWithTheBallAgainstOneOpponent) {
    // These fields start with values other than those Prepare1vs1 must leave, so each check below
    // sees a real change.
    game().intro = 3;
    game().goal = TeamSide::Team2;
    game().kickoff = 2;
    game().start = 0;
    game().Prepare1vs1();
    EXPECT_EQ(game().intro, 0);
    EXPECT_EQ(At(0).runTo, (Vector3{BLOCKX, 0, 0}));
    EXPECT_EQ(At(5).runTo, (Vector3{Game::HALFX, 0, 0}));
    EXPECT_EQ(game().hasBall, 0);
    EXPECT_EQ(game().hadBall, 0);
    EXPECT_EQ(game().hasCtrl, 0);
    EXPECT_EQ(game().goal, TeamSide::NotSet);
    EXPECT_EQ(game().kickoff, 0);
    EXPECT_EQ(game().start, 1);
    EXPECT_FLOAT_EQ(game().time, 0.01f);
    EXPECT_TRUE(Whistled());
}

// A tie, here 0:0, gives neither side the lead, and NotSet never leads, even when a team does.
TEST_F(OnCourt, SidesLeadOnlyWhenStrictlyAhead) {
    EXPECT_FALSE(game().IsTeamLeading(TeamSide::Team1));
    EXPECT_FALSE(game().IsTeamLeading(TeamSide::Team2));
    own->teamResult.SetScore(2);
    EXPECT_TRUE(game().IsTeamLeading(TeamSide::Team1));
    EXPECT_FALSE(game().IsTeamLeading(TeamSide::Team2));
    EXPECT_FALSE(game().IsTeamLeading(TeamSide::NotSet));
    At(0).line = 4;
    At(5).line = -3;
    EXPECT_EQ(game().GetActiveLine(TeamSide::Team1), 4);
    EXPECT_EQ(game().GetActiveLine(TeamSide::Team2), -3);
    EXPECT_EQ(game().GetActiveLine(TeamSide::NotSet), 0);
}

TEST(GameGeometry, TheDiscMapsOntoTheSquareAndAnglesLieBetweenDirections) {
    struct DiscCase {
        engine::Vector2 in, out;
    };
    // (d, d) lies on the unit circle's diagonal and must reach the square's corner (1, 1), while
    // points on the axes keep their place.
    const float d = std::sqrt(0.5f);
    for (const DiscCase& c :
         {DiscCase{{0, 0}, {0, 0}}, DiscCase{{1, 0}, {1, 0}}, DiscCase{{0, -1}, {0, -1}},
          DiscCase{{d, d}, {1, 1}}, DiscCase{{-d, d}, {-1, 1}}, DiscCase{{0.5f, 0}, {0.5f, 0}}}) {
        const engine::Vector2 out = Game::EllipticalDiscToSquare(c.in);
        EXPECT_NEAR(out.x, c.out.x, 1e-3f) << c.in.x << " " << c.in.y;
        EXPECT_NEAR(out.y, c.out.y, 1e-3f) << c.in.x << " " << c.in.y;
    }
    testkit::EngineHarness harness;
    Stick& stick = engine::SceneObject::Create("Stick").AddComponent<Stick>();
    stick.pos3d = {1, 0, 1};
    // The arguments are two points as x, z pairs, seen from the player at (1, 1): towards (3, 1)
    // and (1, 4) the directions are (2, 0) and (0, 3), hence 90 degrees. A point on the player has
    // no direction and gives 0.
    EXPECT_NEAR(Game::angleDiff(stick, 3, 1, 1, 4), 90, 1e-4f);
    EXPECT_NEAR(Game::angleDiff(stick, 3, 1, -1, 1), 180, 1e-4f);
    EXPECT_NEAR(Game::angleDiff(stick, 3, 1, 5, 1), 0, 1e-4f);
    EXPECT_EQ(Game::angleDiff(stick, 1, 1, 5, 1), 0) << "a point on him";
}

TEST(GameScaleExponential, EasesQuadraticallyFromTheOutputStartInsideTheSourceRange) {
    struct Case {
        float value, result;
    };
    // 0..10 onto 2..4: v = 2 + 0.2 x, t = x / 10; inside v t + (1 - t) 2.
    for (const Case c : {Case{0, 2}, Case{5, 2.5f}, Case{10, 4}, Case{12, 4}, Case{-2, 2}}) {
        // For 5, v = 3 and t = 0.5, so 3 * 0.5 + 0.5 * 2 = 2.5. With the flag set, 12 and -2 stop
        // at 4 and 2.
        EXPECT_FLOAT_EQ(Game::ScaleExponential(true, c.value, 0, 10, 2, 4), c.result) << c.value;
    }
    EXPECT_FLOAT_EQ(Game::ScaleExponential(false, 12, 0, 10, 2, 4), 4.4f) << "outside: the linear value";
    EXPECT_FLOAT_EQ(Game::ScaleExponential(true, 3, 3, 3, 2, 4), 2) << "an empty range";
}

// The connection watch needs a signed-in player: without one the match must end at once.
class ConnectionWatch : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        SignIn();
        auto built = BuildDefaultCourt();
        // A failed assertion here ends SetUp, and the test body is then skipped, so no test uses
        // an unbuilt court.
        ASSERT_TRUE(built);
        court = *built;
        // Only the test runs the watch: the root and the driver stay idle.
        court.global->SetEnabled(false);
        court.game->SetEnabled(false);
        hud = &ShowThroughRecordingHud(court, court.global->Owner());
        court.game->gamePlay.ShowOfflineDialogAfterSeconds = 2;
        connectivity = GameEngineConnectivity::Instance();
        harness.Step();
    }
    // The watch for that many frames of real time.
    void Watch(int frames) {
        // The step comes first, so that each check sees a new frame's time.
        for (int i = 0; i < frames; ++i) {
            harness.Step();
            court.game->CheckIsOnline();
        }
    }

    MatchCourt court;
    RecordingHud* hud = nullptr;
    GameEngineConnectivity* connectivity = nullptr;
};

TEST_F(ConnectionWatch, OnlineNothingShows) {
    Watch(200);
    EXPECT_TRUE(hud->dialogs.empty());
    court.game->gamePlay.ShowOfflineDialogAfterSeconds = 0;
    Watch(5);
    EXPECT_TRUE(hud->dialogs.empty()) << "no dialog while online, whatever the limit";
}

TEST_F(ConnectionWatch, OfflineLongEnoughTheDialogShowsWithoutRetryInARunningMatch) {
    connectivity->hasConnectivity = false;
    // The limit is 2 seconds, and at sixty frames a second 118 frames make about 1.97 and 121
    // about 2.02. The two calls bracket the limit without depending on the exact frame.
    Watch(118);
    EXPECT_TRUE(hud->dialogs.empty());
    Watch(3);
    ASSERT_FALSE(hud->dialogs.empty());
    EXPECT_EQ(hud->dialogs.front().reason, "disconnect");
    EXPECT_FALSE(hud->dialogs.front().tryAgain);
    // Real time counts: a frozen match goes on counting.
    hud->dialogs.clear();
    court.game->timerOffline = 0;
    engine::Time::SetTimeScale(0);
    Watch(125);
    EXPECT_FALSE(hud->dialogs.empty());
}

TEST_F(ConnectionWatch, TheTutorialAndAnEndedMatchOfferARetry) {
    connectivity->hasConnectivity = false;
    // Only one of the two conditions holds in each round, so each is shown to be enough for a
    // retry. The timer and the recorded dialogs are cleared so that the second round starts
    // afresh.
    for (const bool tutorial : {true, false}) {
        court.game->isTutor = tutorial;
        court.game->endMatch = tutorial ? 0 : 1;
        court.game->timerOffline = 0;
        hud->dialogs.clear();
        Watch(125);
        ASSERT_FALSE(hud->dialogs.empty()) << tutorial;
        EXPECT_TRUE(hud->dialogs.front().tryAgain) << tutorial;
    }
}

TEST_F(ConnectionWatch, AnExpiredSessionShowsTheDialogAtOnceWithoutRetry) {
    // A tutorial would offer a retry when merely offline, so the missing retry below comes from
    // the expired session.
    court.game->isTutor = true;
    connectivity->SetSessionExpired();
    Watch(1);
    ASSERT_EQ(hud->dialogs.size(), 1u);
    EXPECT_FALSE(hud->dialogs.front().tryAgain);
}

TEST_F(ConnectionWatch, NoDialogWhilePausedLeavingOrSuppressed) {
    // An expired session makes the dialog due in the first frame, so three frames without one show
    // that the condition under test holds it back.
    connectivity->SetSessionExpired();
    court.global->Pause();
    Watch(3);
    EXPECT_TRUE(hud->dialogs.empty()) << "paused";
    court.global->Resume();
    court.game->suppressOfflineDialog = true;
    Watch(3);
    EXPECT_TRUE(hud->dialogs.empty()) << "suppressed";
    court.game->suppressOfflineDialog = false;
    hud->backToMenuStarted = true;
    Watch(3);
    EXPECT_TRUE(hud->dialogs.empty()) << "leaving";
}

}  // namespace
}  // namespace courtrover::testing
