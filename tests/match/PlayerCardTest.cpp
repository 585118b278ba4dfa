// Player cards: skill values and boosts with their single-precision rounding, levels and upgrades, stamina
// on the server's clock, the team-strength preview, and the upgrade request.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "TeamsFixture.h"
#include "collection/PanelPlayerNode.h"
#include "collection/PlayerCard.h"
#include "competition/RankManager.h"
#include "engine/core/SceneObject.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "kit/CallersPart.h"
#include "kit/CaseNames.h"
#include "kit/LogCapture.h"
#include "ui/GameEngineMenu.h"
#include "ui/UiTemplates.h"

namespace courtrover::testing {
namespace {

using engine::Json;
using engine::ScriptedAnswer;

// Gives the card tests a suite of their own on top of TeamsFixture, and Stamina, Exchange and
// Upgrade build their set-ups on it. A test makes a Player from a character definition and a
// stored record, changes its role, record, account or the server's clock, and reads what the card
// works out from them. TeamManager and RankManager are reached through Instance(), so the fixtures
// that leave something in them clear it in TearDown. In the upgrade tests an answer is queued
// before the request goes out, and the frames are then stepped until it has been handled.
class PlayerCards : public TeamsFixture {};

// A Post whose only level has attributes adding up to the total.
std::shared_ptr<Player> PostWithTotal(int32_t total) {
    return MakeCard(MakeCharacter("Post", PlayerRole::Post, {LevelWithTotal(total)}));
}

// One row of the skill table. The total is the sum of six attributes, so the plain average is
// total / 6. The boost is expected whether or not the player is lined up: 405 gives 4 in both of
// its rows, and only the skill changes, from 68 to 72.
struct SkillCase {
    int32_t total;
    bool lineUpInOwnRole;
    int32_t skill;
    // The points the boost adds, always a whole number: 5 % of 62 is 3.1 and counts as 4. They are
    // added to the unrounded average, which the row of 303 shows: 50.5 + 3 rounds to 54, where the
    // rounded 50 would give 53.
    int32_t boost;
};

// 363 / 6 = 60.5 and 369 / 6 = 61.5 round to the even neighbour; the boost is 5 % of the rounded unboosted
// value, rounded up, and the boosted value is rounded once more: 67.5 + 4 = 71.5 gives 72, 50.5 + 3 = 53.5
// gives 54.
const SkillCase kSkillCases[] = {
    {363, false, 60, 3}, {369, false, 62, 4}, {405, false, 68, 4}, {405, true, 72, 4}, {303, true, 54, 3},
};

// The parameter comes in through WithParamInterface because PlayerCards already is a googletest
// fixture; TestWithParam would bring in a second Test base.
class SkillValues : public PlayerCards, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(SkillValues, AreTheAverageRoundedHalfToEvenWithTheBoostOnTheRoundedValue) {
    const SkillCase c = GetParam();
    auto player = PostWithTotal(c.total);
    if (c.lineUpInOwnRole) player->SetRole(PlayerRole::Post);
    // Bench as the role asks about the role the player has now, and -1 asks for his current level.
    // The card has a single level, so the call for level 0 further down has to agree.
    EXPECT_EQ(player->GetOverallSkillAverage(true, PlayerRole::Bench, -1), c.skill);
    EXPECT_EQ(player->GetBoostSkillAverage(-1), c.boost);
    EXPECT_EQ(player->GetOverallSkillAverageForLevel(0, true, PlayerRole::Bench), c.skill);
}

INSTANTIATE_TEST_SUITE_P(Table, SkillValues, ::testing::ValuesIn(kSkillCases), testkit::CaseIndex());

// The boost is worked out in single precision and rounded half away from zero: 70 gives 73.5 and 74, but
// 50 gives 52.4999962 and stays 52.
TEST_F(PlayerCards, BoostedAttributesAreSinglePrecisionProductsRoundedHalfAwayFromZero) {
    auto player = MakeCard(MakeCharacter("Wing", PlayerRole::Wing, {{0, 0, {70, 10, 50, 60, 61, 0}}}));
    EXPECT_EQ(player->attributesBoosted, player->attributes) << "no boost on the bench";
    player->SetRole(PlayerRole::Wing);
    EXPECT_EQ(player->attributes, (PlayerAttributes{70, 10, 50, 60, 61, 0}));
    // The other values follow the same rule: 10 gives 10.5 and so 11, 60 gives 63, 61 gives 64.05
    // and so 64, and a zero stays zero. SetRole works the boosted set out afresh and leaves the
    // plain attributes alone.
    EXPECT_EQ(player->attributesBoosted, (PlayerAttributes{74, 11, 52, 63, 64, 0}));
    player->SetRole(PlayerRole::Post);
    EXPECT_EQ(player->attributesBoosted, player->attributes) << "another role takes the boost away";
}

TEST_F(PlayerCards, OnlyTheCharactersOwnFieldRoleBoostsAndABenchedPlayerNever) {
    auto wing = MakeCard(MakeCharacter("Wing", PlayerRole::Wing, {LevelWithTotal(360)}));
    EXPECT_FALSE(wing->HasBoost(PlayerRole::Bench)) << "benched, even asked with Bench";
    EXPECT_FALSE(wing->HasBoost(PlayerRole::Post));
    // A field role given by name is a what-if question, answered from the character's own role
    // even while the player sits on the bench. Bench as the argument falls back on the player's
    // current role, which is why the same call changes its answer after each SetRole below.
    EXPECT_TRUE(wing->HasBoost(PlayerRole::Wing));
    wing->SetRole(PlayerRole::Post);
    EXPECT_FALSE(wing->HasBoost(PlayerRole::Bench));
    EXPECT_EQ(wing->GetOverallSkillAverage(true, PlayerRole::Bench, -1), 60);
    wing->SetRole(PlayerRole::Wing);
    EXPECT_TRUE(wing->HasBoost(PlayerRole::Bench));
    EXPECT_EQ(wing->GetOverallSkillAverage(true, PlayerRole::Bench, -1), 63);
}

TEST_F(PlayerCards, AStoredLevelAboveTheTableIsItsLastLevel) {
    auto character = MakeCharacter("Post", PlayerRole::Post,
                                   {LevelWithTotal(300), LevelWithTotal(360, 10), LevelWithTotal(420, 20)});
    // The record says level 7, but the table ends at index 2, so the card takes 2 and the
    // attributes of the 420 row, 420 / 6 = 70 each. The 3 stored cards are kept, and with no next
    // level the price is 0.
    auto player = MakeCard(character, 7, 3);
    EXPECT_EQ(player->upgradeLevel, 2);
    EXPECT_EQ(player->cards(), 3);
    EXPECT_EQ(player->attributes.Speed, 70);
    EXPECT_TRUE(player->IsMaxedOut());
    EXPECT_EQ(player->GetUpgradePrice(), 0);
}

// Clamping a stored level to a table of no levels would give -1 and read before the table.
TEST_F(PlayerCards, ACharacterWithoutAnUpgradeTableStaysAtLevelZeroWithItsAttributes) {
    auto player = std::make_shared<Player>(MakeCharacter("Nobody", PlayerRole::Guard, {}));
    // Set by hand before the record is applied, so that attributes overwritten or zeroed on the
    // way would show.
    player->attributes = {1, 2, 3, 4, 5, 6};
    player->SetFromPlayerConfiguration(MakeRecord("Nobody", 3, 12));
    EXPECT_EQ(player->upgradeLevel, 0);
    EXPECT_EQ(player->attributes, (PlayerAttributes{1, 2, 3, 4, 5, 6}));
    // The attributes above would average 3.5, so the 99 is not worked out from them: without a
    // level to read, the average is a fixed value.
    EXPECT_EQ(player->GetOverallSkillAverage(true, PlayerRole::Bench, -1), 99);
    EXPECT_TRUE(player->IsMaxedOut());
    EXPECT_FALSE(player->UpgradeAvailable());
}

// Levels reached with 10, 20 and then 50 more cards.
std::shared_ptr<CharacterDefinition> FourLevels() {
    // The levels average 50, 55, 60 and 65. Climbing from level 0 to level 3 takes 10 + 20 + 50 =
    // 80 cards, and the coin prices of the steps are 100, 250 and 600.
    return MakeCharacter("Guard", PlayerRole::Guard,
                         {LevelWithTotal(300), LevelWithTotal(330, 10, 100), LevelWithTotal(360, 20, 250),
                          LevelWithTotal(390, 50, 600)});
}

TEST_F(PlayerCards, ThePreviewClimbsEveryLevelTheCardsPayForAndKeepsTheRest) {
    auto player = MakeCard(FourLevels(), 0, 35);
    // The argument is added to the 35 cards the player holds. Level 1 takes 10 and level 2 takes
    // 20, which leaves 5, too few for the 50 of level 3.
    const Player::UpgradePreview two = player->GetUpgradeWithAdditionalCard(0);
    EXPECT_EQ(two.newUpgradeLevel, 2);
    EXPECT_EQ(two.newCards, 5);
    EXPECT_EQ(two.newAttributes.Speed, 60);
    EXPECT_EQ(two.newSkillAverage, 60);
    const Player::UpgradePreview top = player->GetUpgradeWithAdditionalCard(1000);
    EXPECT_EQ(top.newUpgradeLevel, 3);
    // Once the last level is reached, the cards left over are kept rather than dropped: 35 + 1000
    // less the 80 for all three steps is 955.
    EXPECT_EQ(top.newCards, 1035 - 80);
    EXPECT_EQ(player->upgradeLevel, 0) << "a preview changes nothing";
}

TEST_F(PlayerCards, AnUpgradeNeedsOwnershipTheNextLevelsCardsAndWhenAskedItsCoins) {
    struct Case {
        bool owned;
        int32_t cards;
        int32_t coins;
        // What CanUpgrade(true) must answer, with the coins counted: 99 coins against a price of
        // 100 is not enough.
        bool fundable;
        // What CanUpgrade(false) must answer, from ownership and cards alone. The next level's
        // attributes are offered on the same terms, so a player short of coins still sees them.
        bool affordable;
    };
    for (const Case c : {Case{true, 10, 100, true, true}, Case{true, 10, 99, false, true},
                         Case{true, 9, 1000, false, false}, Case{false, 10, 1000, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.owned << " " << c.cards << " " << c.coins);
        account->userProfile.userVirtualCurrency.insert_or_assign("CN", c.coins);
        auto player = MakeCard(FourLevels(), 0, c.cards);
        player->SetIsOwning(c.owned);
        EXPECT_EQ(player->CanUpgrade(true), c.fundable);
        EXPECT_EQ(player->CanUpgrade(false), c.affordable);
        EXPECT_EQ(player->attributesNextLevel().has_value(), c.affordable);
        EXPECT_EQ(player->GetUpgradePrice(), 100);
    }
    auto player = MakeCard(FourLevels(), 1, 0);
    // This overload is given the cards and the level instead of reading them from the player, who
    // holds no cards here. From level 1 the step to level 2 takes 20, so 20 is just enough and 19
    // is not.
    EXPECT_TRUE(player->CanUpgrade(20, 1));
    EXPECT_FALSE(player->CanUpgrade(19, 1));
    EXPECT_FALSE(player->CanUpgrade(1000, 3)) << "no level after the last";
    EXPECT_EQ(player->attributesNextLevel(), std::nullopt);
}

TEST_F(PlayerCards, TheDebugPlayerSwitchOwnsEveryPlayerWithPlentyOfCards) {
    auto player = MakeCard(FourLevels());
    player->SetIsOwning(false);
    // The switch is looked up each time ownership or cards are asked for and writes nothing into
    // the player, so turning it off brings back his own values, not owned and 0 cards.
    profile->debugPlayer.setValue(true);
    EXPECT_TRUE(player->isOwning());
    EXPECT_EQ(player->cards(), Player::kDebugCards);
    profile->debugPlayer.setValue(false);
    EXPECT_FALSE(player->isOwning());
    EXPECT_EQ(player->cards(), 0);
}

// ---- stamina ----

class Stamina : public PlayerCards {
protected:
    void SetUp() override {
        PlayerCards::SetUp();
        // Common and Rare rows; refill costs 3 and 5 gems a unit.
        SetStamina(600, {{5, 10}, {6, 12}}, {{3, 3}, {5, 5}});
        // Noon is the time the tests count from: a player benched at 11:00 has been resting for
        // 3600 s, or six intervals of 600 s. A test that needs more time to pass moves this clock.
        SetServerTime(At(12));
    }
    std::shared_ptr<Player> Benched(int32_t stored, engine::DateTime since, int32_t level = 0) {
        auto player =
            MakeCard(MakeCharacter("Post", PlayerRole::Post, {LevelWithTotal(300), LevelWithTotal(330)}),
                     level, 0, stored);
        // The record keeps its times as text, so the bench time is written in the form that
        // LinedUp and Benched themselves produce. The character has two levels because the maximum
        // depends on the level: a Common holds 5 at level 0 and 10 at level 1.
        player->playerConfiguration->TimeBenched = since.ToString("yyyy-MM-ddTHH:mm:ssZ");
        return player;
    }
};

// An hour on the bench at one unit per 600 s refills 6 units: 2 + 6, at most 5.
TEST_F(Stamina, RefillsOnTheBenchByWholeIntervalsOfServerTimeUpToTheMaximum) {
    auto player = Benched(2, At(11));
    EXPECT_EQ(player->GetStaminaMaximum(), 5);
    EXPECT_EQ(player->GetStaminaCurrent(0), 5);
    auto partly = Benched(2, At(11, 35));
    EXPECT_EQ(partly->GetStaminaCurrent(0), 2 + 2) << "25 minutes are two whole intervals";
    // The increment is added before the cap, so 4 + 3 = 7 shows as 5. The refill cost below starts
    // from the refilled 4 and not from the stored 2, which leaves one unit to pay for at 3 gems.
    EXPECT_EQ(partly->GetStaminaCurrent(3), 5) << "the visual increment is capped too";
    EXPECT_EQ(partly->GetStaminaRefillCost(), 3 * (5 - 4));
}

TEST_F(Stamina, LiningUpFreezesTheRefilledValueIntoTheRecord) {
    auto player = Benched(2, At(11, 30), 1);
    EXPECT_EQ(player->GetStaminaCurrent(0), 5);
    // Thirty minutes have added three units to the stored 2. Lining up must store that 5 and clear
    // the bench time together: with the time left in place the same half hour would be counted
    // again, and without the stored value it would be lost.
    player->LinedUp();
    const PlayerConfiguration& record = *player->playerConfiguration;
    EXPECT_EQ(record.Stamina, 5);
    EXPECT_FALSE(record.TimeBenched);
    EXPECT_EQ(record.TimeLinedUp, "2026-03-14T12:00:00Z");
    EXPECT_TRUE(record.Dirty);
    SetServerTime(At(14));
    EXPECT_EQ(player->GetStaminaCurrent(0), 5) << "no refill while lined up, the maximum being 10";

    // Counting starts again from this moment and from the stored 5, so the twenty minutes that
    // follow add two units. The two hours spent lined up, worth twelve units on the bench, add
    // nothing.
    player->Benched();
    EXPECT_EQ(record.TimeBenched, "2026-03-14T14:00:00Z");
    SetServerTime(At(14, 20));
    EXPECT_EQ(player->GetStaminaCurrent(0), 7);
}

// A bench time after the server's time (a clock put back) refills nothing rather than taking stamina away.
TEST_F(Stamina, ABenchTimeAfterTheServerTimeCountsAsNoTime) {
    // Benched at 13:00 with the server at 12:00 is six intervals backwards, which would turn 2
    // into -4 if it were counted.
    auto player = Benched(2, At(13));
    EXPECT_EQ(player->GetStaminaCurrent(0), 2);
}

TEST_F(Stamina, ARarityBeyondTheTablesRowsHasNoStamina) {
    // The stored 4 does not show either, because the current value is capped by a maximum of 0.
    auto epic = MakeCard(MakeCharacter("Epic", PlayerRole::Post, {LevelWithTotal(300)}, "Epic"), 0, 0, 4);
    EXPECT_EQ(epic->GetStaminaMaximum(), 0);
    EXPECT_EQ(epic->GetStaminaCurrent(0), 0);
    EXPECT_EQ(epic->GetStaminaRefillCost(), 0);
    auto rare =
        std::make_shared<Player>(MakeCharacter("Rare", PlayerRole::Post, {LevelWithTotal(300)}, "Rare"));
    EXPECT_EQ(rare->GetStaminaCurrent(0), 6) << "without a record, the maximum";
}

// ---- the team-strength preview ----

class Exchange : public PlayerCards {
protected:
    void SetUp() override {
        PlayerCards::SetUp();
        // A Post of 60 (63 boosted), a Wing of 70 (74 boosted), and a Wing of 80 (84 boosted) on the bench.
        post = MakeCard(MakeCharacter("Post", PlayerRole::Post, {LevelWithTotal(360)}));
        wing = MakeCard(MakeCharacter("Wing", PlayerRole::Wing, {LevelWithTotal(420)}));
        bench = MakeCard(MakeCharacter("Bench", PlayerRole::Wing, {LevelWithTotal(480)}));
        auto team = std::make_shared<Team>();
        team->players = {post, wing, nullptr, nullptr, nullptr};
        // The players point at the team without owning it. It outlives this method because
        // TeamManager takes a share of it below, and TearDown gives that share up so that the next
        // test does not find this line-up.
        post->team = wing->team = team.get();
        post->SetRole(PlayerRole::Post);
        wing->SetRole(PlayerRole::Wing);
        TeamManager::Instance()->teamOwn = team;
        card = &engine::SceneObject::Create("Card").AddComponent<PlayerCard>();
        node = &engine::SceneObject::Create("Node").AddComponent<PanelPlayerNode>();
    }
    void TearDown() override { TeamManager::Instance()->teamOwn.reset(); }

    std::shared_ptr<Player> post, wing, bench;
    PlayerCard* card = nullptr;
    PanelPlayerNode* node = nullptr;
};

TEST_F(Exchange, TwoLineUpPlayersSwapRolesAndTheCardShowsTheTargetInTheNewRole) {
    card->player = wing;
    // The Wing as Post 70 and the Post as Wing 60, against 63 and 74 now.
    EXPECT_EQ(Player::ComputePlayerExchange(*post, card, nullptr, false), 70 + 60 - 63 - 74);
    EXPECT_TRUE(card->boostOverride);
    EXPECT_FALSE(card->boostOverrideValue) << "a Post slot is not the Wing's own";
    EXPECT_EQ(card->skill, 70);
}

TEST_F(Exchange, ABenchTargetTakesTheDraggedPlayersRoleAndTheNodeWinsOverTheCard) {
    card->player = post;
    node->player = bench;
    // The first argument is the dragged player and the node holds the target. Only the dragged
    // Wing leaves the line-up, so the change is 84 - 74 = 10; had the card's Post been taken as
    // the target, it would be -7 as in the swap above.
    EXPECT_EQ(Player::ComputePlayerExchange(*wing, card, node, false), 84 - 74);
    EXPECT_TRUE(node->boostOverride);
    EXPECT_TRUE(node->boostOverrideValue) << "the Wing slot is the bench Wing's own";
    EXPECT_EQ(card->skill, 84);
    EXPECT_TRUE(card->boostOverrideValue);

    // With the last argument true the call ends the preview: it reports no change, drops the
    // overrides on both the card and the node, and sets the card's skill to -1, the mark for no
    // preview value.
    EXPECT_EQ(Player::ComputePlayerExchange(*wing, card, node, true), 0);
    EXPECT_FALSE(card->boostOverride);
    EXPECT_FALSE(node->boostOverride);
    EXPECT_EQ(card->skill, -1);
}

// ---- the upgrade request ----

class Upgrade : public PlayerCards {
protected:
    void SetUp() override {
        PlayerCards::SetUp();
        RegisterUiTemplates();
        SignIn();
        // The coins and the 10 cards are exactly what level 1 takes, so the request is allowed to
        // go out. The same 100 coins enter the missing amount in the refusal test.
        account->userProfile.userVirtualCurrency.insert_or_assign("CN", 100);
        player = MakeCard(FourLevels(), 0, 10);
        menu = &engine::SceneObject::Create("Menu").AddComponent<GameEngineMenu>();
    }
    void TearDown() override { RankManager::Instance()->userRankConfiguration.CardPacks.clear(); }

    // Shared between the test and the callback, because the reply comes frames after Start has
    // returned and one test drops the result altogether. Counting the calls tells a callback that
    // never ran from one that ran twice.
    struct Outcome {
        int calls = 0;
        bool success = false;
        std::optional<RankEvaluation> rankEvaluation;
    };
    std::shared_ptr<Outcome> Start(bool showSpinner = true) {
        auto outcome = std::make_shared<Outcome>();
        player->Upgrade(menu, showSpinner, [outcome](bool success, std::optional<RankEvaluation> evaluation) {
            ++outcome->calls;
            outcome->success = success;
            outcome->rankEvaluation = evaluation;
        });
        return outcome;
    }
    // Waits until exactly one request has gone out, then gives the reply ten frames to be handled.
    // Requests pile up in the transport, so a test that sends several has to clear them before
    // each new one.
    void Settle() {
        ASSERT_TRUE(harness.StepUntil([&] { return transport->Requests().size() == 1; }, 100));
        harness.StepFrames(10);
    }

    std::shared_ptr<Player> player;
    GameEngineMenu* menu = nullptr;
};

TEST_F(Upgrade, SendsThePlayerWithItsChangedRecordAndReportsTheBackEndsSuccess) {
    player->playerConfiguration->Dirty = true;
    // One waiting card pack is what makes the reply's rank evaluation be read; the next test sends
    // one with no pack waiting and gets none.
    RankManager::Instance()->userRankConfiguration.CardPacks.resize(1);
    transport->Enqueue(ScriptedAnswer::Ok(
        R"({"UpdatePlayers":{"Players":[]},"RankEvaluation":{"RankBefore":3,"RankAfter":4,"RankUp":true}})"));
    auto outcome = Start();
    EXPECT_TRUE(menu->IsSpinnerActive()) << "the spinner waits for the reply";
    Settle();
    EXPECT_FALSE(menu->IsSpinnerActive());
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_TRUE(outcome->success);
    ASSERT_TRUE(outcome->rankEvaluation);
    EXPECT_EQ(outcome->rankEvaluation->RankAfter, 4);
    EXPECT_TRUE(outcome->rankEvaluation->RankUp);

    EXPECT_EQ(transport->Requests().at(0).url, "https://role1.test/api/PlayerUpgrade");
    // The body is compared as text, so the order of the fields counts as well as their values. The
    // changed record travels whole, with its empty times as null.
    EXPECT_EQ(testkit::CallersPart(transport->Requests().at(0).body),
              R"({"Agent":"client","FunctionName":"PlayerUpgrade","FunctionArgument":{"ItemID":"Guard",)"
              R"("Rewarded":false,"DirtyPlayerConfiguration":{"Level":0,"Cards":10,"Stamina":0,)"
              R"("TimeBenched":null,"TimeLinedUp":null,"ItemID":"Guard","PlayerResult":null,"Dirty":true},)");
}

TEST_F(Upgrade, AnUnchangedRecordStaysHomeAndAReplyWithoutPlayersOrARankUpPackIsNoRankEvaluation) {
    transport->Enqueue(
        ScriptedAnswer::Ok(R"({"UpdatePlayers":{"Players":[]},"RankEvaluation":{"RankAfter":4}})"));
    auto outcome = Start(false);
    Settle();
    EXPECT_EQ(testkit::CallersPart(transport->Requests().at(0).body),
              R"({"Agent":"client","FunctionName":"PlayerUpgrade","FunctionArgument":{"ItemID":"Guard",)"
              R"("Rewarded":false,)");
    EXPECT_TRUE(outcome->success);
    EXPECT_FALSE(outcome->rankEvaluation) << "read only while a rank-up pack waits";

    transport->ClearRequests();
    // The reply is a valid one but has no UpdatePlayers, and that alone makes the upgrade count as
    // failed. The empty list in the first reply was enough for success.
    transport->Enqueue(ScriptedAnswer::Ok(R"({"Coins":1})"));
    auto without = Start(false);
    Settle();
    EXPECT_EQ(without->calls, 1);
    EXPECT_FALSE(without->success);

    // The debug switch for players says so.
    transport->ClearRequests();
    profile->debugPlayer.setValue(true);
    transport->Enqueue(ScriptedAnswer::Ok(R"({"UpdatePlayers":{"Players":[]}})"));
    Start(false);
    Settle();
    profile->debugPlayer.setValue(false);
    EXPECT_EQ(testkit::CallersPart(transport->Requests().at(0).body),
              R"({"Agent":"client","FunctionName":"PlayerUpgrade","FunctionArgument":{"ItemID":"Guard",)"
              R"("Rewarded":false,"DebugPlayers":true,)");
}

TEST_F(Upgrade, ARefusalForWantOfCoinsGoesToTheTeamScreenAndNotToDone) {
    std::vector<InsufficientFunds> heard;
    const auto connection = Player::onInsufficientFunds.Subscribe(
        [&](const InsufficientFunds& funds) { heard.push_back(funds); });
    // The price comes as text and is turned into a number. It is the back end's 250 that is
    // reported, not the 100 of the local table, and 250 less the account's 100 coins leaves 150
    // missing.
    transport->Enqueue(ScriptedAnswer::Ok(
        R"({"InsufficientFunds":true,"InsufficientFundsCurrency":"CN","InsufficientFundsPrice":"250"})"));
    auto outcome = Start();
    Settle();
    // The event is static and the handler refers to a local vector, so the subscription has to end
    // before this test returns.
    Player::onInsufficientFunds.Unsubscribe(connection);
    EXPECT_EQ(outcome->calls, 0);
    EXPECT_FALSE(menu->IsSpinnerActive());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].currency, "CN");
    EXPECT_EQ(heard[0].amountRequired, 250);
    EXPECT_EQ(heard[0].amountMissing, 150);
}

TEST_F(Upgrade, AMaxedOutPlayerFailsAtOnceWithoutARequestAndAnErrorFails) {
    player = MakeCard(FourLevels(), 3, 100);
    auto outcome = Start();
    // No frame has been stepped yet, so the callback ran inside Upgrade itself. The five frames
    // that follow show that no request is sent later either.
    EXPECT_EQ(outcome->calls, 1) << "at once";
    EXPECT_FALSE(outcome->success);
    EXPECT_FALSE(menu->IsSpinnerActive());
    harness.StepFrames(5);
    EXPECT_TRUE(transport->Requests().empty());

    player = MakeCard(FourLevels(), 0, 10);
    testkit::LogCapture log;
    transport->Enqueue(ScriptedAnswer::Ok(R"({"Error":{"ErrorMessage":"Player not owned"}})"));
    auto failed = Start();
    Settle();
    EXPECT_EQ(failed->calls, 1);
    EXPECT_FALSE(failed->success);
    EXPECT_FALSE(menu->IsSpinnerActive());
}

}  // namespace
}  // namespace courtrover::testing
