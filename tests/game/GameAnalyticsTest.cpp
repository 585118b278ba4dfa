/*
 * Checks how the hooks that WireAnalytics installs turn game state into Meridian event records.
 * Each test builds an engine harness, wires the hooks, sets the player's or the managers' fields
 * by hand, then calls one hook through MeridianGameHooks::Current() and compares the record it
 * filled in. No match is played and no upgrade is bought, so the expected values follow from the
 * fields set here.
 */
#include "game/GameAnalytics.h"

#include <gtest/gtest.h>

#include <memory>

#include "analytics/meridian/AnalyticsAdapterMeridian.h"
#include "analytics/meridian/MeridianEvents.h"
#include "collection/CharacterDefinition.h"
#include "competition/TournamentsManager.h"
#include "kit/EngineHarness.h"
#include "match/MatchConfiguration.h"
#include "match/MatchManager.h"
#include "match/Player.h"

namespace {

using courtrover::MeridianGameHooks;

// The game tells the analytics adapter what an upgraded player is: its cards and level after the upgrade,
// its item, and the price and cards of the upgrade it went through.
TEST(GameAnalytics, AnUpgradedPlayerIsDescribedByItsCardsLevelItemAndUpgrade) {
    testkit::EngineHarness harness;
    courtrover::game::WireAnalytics();
    // The wiring has to come first: the test stops here if it left the hook unset, because the
    // calls below go through it.
    ASSERT_TRUE(MeridianGameHooks::Current().describeUpgrade);
    auto character = std::make_shared<courtrover::CharacterDefinition>();
    character->itemID = "Wing7";
    courtrover::CharacterUpgradeConfiguration first;
    first.Cards = 10;
    first.Price = 250;
    courtrover::CharacterUpgradeConfiguration second;
    second.Cards = 20;
    second.Price = 500;
    // The player's level indexes this table from 0. Level 1 picks the second entry, hence 20 cards
    // and a price of 500, and is reported as level 2. The first entry's 10 and 250 differ on
    // purpose, so an index off by one shows.
    character->characterConfiguration.Upgrades = {first, second};
    courtrover::Player player;
    player.characterDefinition = character;
    player.upgradeLevel = 1;
    player.SetCards(7);
    Tallpine::MeridianEvents::ItemUpgrade upgrade;
    MeridianGameHooks::Current().describeUpgrade(player, upgrade);
    // The whole text is compared, so a field that is extra, missing or out of order fails as well
    // as a wrong value.
    EXPECT_EQ(upgrade.Serialize(),
              R"("currency_amount":500,"currency_name":"coin","item_id":"Wing7","item_level_post_upgrade":2,)"
              R"("item_pieces_post_upgrade":7,"item_pieces_spent":20)");

    // Past the table's last upgrade the price is unknown: the record says only what the player is.
    player.upgradeLevel = 2;
    // A fresh record, so that the price and spent cards of the first call cannot linger in it.
    Tallpine::MeridianEvents::ItemUpgrade last;
    MeridianGameHooks::Current().describeUpgrade(player, last);
    EXPECT_EQ(last.Serialize(),
              R"("item_id":"Wing7","item_level_post_upgrade":3,"item_pieces_post_upgrade":7)");
}

// A tournament match that ends is described by the tournament's stage, id and attempt; its tier is the
// set-up's.
TEST(GameAnalytics, ATournamentMatchIsDescribedByItsStageIdAndAttempt) {
    struct Case {
        int32_t round;
        int32_t attempt;
        const char* mode;
        const char* stage;
        int32_t gameAttempt;
    };
    // Rounds 2 and 3 have stage names, while round 5 falls back to "round_5". With a stored
    // attempt of 0 the mode decides: "First" gives 1 and "Second" gives 2. The last row's stored 4
    // wins over its mode "First".
    for (const Case& c : {Case{2, 0, "First", "semi_finals", 1}, Case{5, 0, "Second", "round_5", 2},
                          Case{3, 4, "First", "finals", 4}}) {
        testkit::EngineHarness harness;
        courtrover::game::WireAnalytics();
        courtrover::MatchConfiguration configuration;
        configuration.MatchID = "6f1c2d3e-4a5b-4c6d-8e9f-0a1b2c3d4e5f";
        configuration.Tier = 3;
        // The same id stands in the match set-up, the tournament's record and the running
        // tournament, which ties the three together.
        configuration.TournamentUID = "T1";
        courtrover::MatchManager::Instance()->SetMatchConfiguration(configuration);
        courtrover::TournamentsManager* tournaments = courtrover::TournamentsManager::Instance();
        courtrover::Tournament tournament;
        tournament.UID = "T1";
        tournament.Started = true;
        tournament.Round = c.round;
        tournament.Attempt = c.attempt;
        tournament.Mode = c.mode;
        // The user configuration is optional and has to exist before the next line reaches into
        // it.
        tournaments->userConfiguration.emplace();
        tournaments->userConfiguration->Tournaments = {tournament};
        tournaments->runningTournamentUID = "T1";
        Tallpine::MeridianEvents::Match match;
        // The match is only set up here, never played: the hook returns false and the end reason
        // reads "loss", yet the tournament fields are filled in.
        EXPECT_FALSE(MeridianGameHooks::Current().describeMatch(match));
        EXPECT_EQ(match.GameMode(), "tournament");
        EXPECT_EQ(match.GameStage(), c.stage);
        EXPECT_EQ(match.GameId(), "T1");
        EXPECT_EQ(match.GameAttempt(), c.gameAttempt);
        EXPECT_EQ(match.GameTier(), "tier3");
        EXPECT_EQ(match.MatchId(), configuration.MatchID);
        EXPECT_EQ(match.EndReason(), "loss");
    }
}

}  // namespace
