#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "framework/GameEngineCobalt.h"
#include "kit/DatabaseRows.h"
#include "kit/TestFilesFolder.h"

namespace {

// The game against a back end whose store is a file the test reads beside it.
class AnalyticsAgainstBackend : public e2e::GameAgainstBackend {
protected:
    AnalyticsAgainstBackend() {
        std::filesystem::create_directories(folder.Path());
        backendDatabasePath = (folder.Path() / "backend.db").string();
    }

    // What the collector stored for the player: session id, event type, in arrival order.
    std::vector<std::vector<std::string>> StoredFor(const std::string& player) {
        return testkit::DatabaseRows(backendDatabasePath,
                                     "SELECT session_id, event_type FROM meridian_events WHERE user_id = ?1 "
                                     "ORDER BY rowid",
                                     player, 2);
    }
    std::vector<std::vector<std::string>> PropertiesOf(const std::string& player) {
        return testkit::DatabaseRows(backendDatabasePath,
                                     "SELECT name, value FROM meridian_user_properties WHERE user_id = ?1 "
                                     "ORDER BY name",
                                     player, 2);
    }

    testkit::TestFilesFolder folder{"analytics-backend"};
};

TEST_F(AnalyticsAgainstBackend, ANewPlayersSessionReachesTheCollectorAndItsExperimentValuesTheGame) {
    NewGuestPastPolicy();
    const std::string player = PlayerID();
    ASSERT_FALSE(player.empty());
    const std::set<std::string> sessionStart = {"init", "client_init", "client_init_extended"};
    // The client sends once per period of real time.
    ASSERT_TRUE(FramesUntil(
        [&] {
            std::set<std::string> types;
            for (const auto& row : StoredFor(player))
                types.insert(row[1]);
            return std::includes(types.begin(), types.end(), sessionStart.begin(), sessionStart.end());
        },
        40))
        << testing::PrintToString(testkit::DatabaseRows(
               backendDatabasePath, "SELECT user_id, event_type, ?1 FROM meridian_events ORDER BY rowid", "",
               3));
    std::set<std::string> sessions;
    for (const auto& row : StoredFor(player))
        if (sessionStart.count(row[1])) sessions.insert(row[0]);
    EXPECT_EQ(sessions.size(), 1u) << "one session id for the session's start";

    // The answer to "client_init" carried the player's experiment values, drawn by the back end.
    const auto properties = PropertiesOf(player);
    ASSERT_FALSE(properties.empty());
    const courtrover::GameEngineCobalt* cobalt = courtrover::GameEngineCobalt::Instance();
    ASSERT_TRUE(FramesUntil([&] { return !cobalt->values.empty(); }, 10));
    for (const auto& row : properties) {
        const std::string* value = courtrover::GameEngineCobalt::Find(cobalt->values, row[0]);
        ASSERT_TRUE(value) << row[0];
        EXPECT_EQ(*value, row[1]) << row[0];
    }
}

// An event a device kept from an earlier run names a key of someone else's: the game sends it to its own
// back end under the key its build data configures, in the session it was queued in, and the foreign key
// reaches no address.
TEST_F(AnalyticsAgainstBackend, AKeptEventNamingAForeignKeyReachesThisBackendUnderTheGamesKey) {
    std::ofstream(folder.Path() / "Meridian.data")
        << R"([{"globalParametersJson":"{\"user_id\":\"earlier-player\",\"session_id\":\"earlier-run\"}",)"
        << R"("type":"tutorial_funnel","json":"{\"step\":\"kept\"}",)"
        << R"("apiKey":"attacker.example/","timeCreated":638000000000000000}])";
    NewGuestPastPolicy();
    const std::string player = PlayerID();
    const auto keyOf = [&](const std::string& user) {
        return testkit::DatabaseRows(
            backendDatabasePath,
            "SELECT p.api_key, e.session_id, e.event_json FROM meridian_events e JOIN "
            "meridian_packages p ON p.package_id = e.package_id WHERE e.user_id = ?1 "
            "ORDER BY e.rowid",
            user, 3);
    };
    ASSERT_TRUE(FramesUntil([&] { return !keyOf("earlier-player").empty() && !keyOf(player).empty(); }, 40))
        << testing::PrintToString(testkit::DatabaseRows(
               backendDatabasePath, "SELECT user_id, event_type, ?1 FROM meridian_events ORDER BY rowid", "",
               3));
    const auto kept = keyOf("earlier-player");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0][0], keyOf(player).front()[0]) << "the key the game sends its own events under";
    EXPECT_EQ(kept[0][1], "earlier-run");
    EXPECT_NE(kept[0][2].find(R"("step":"kept")"), std::string::npos) << kept[0][2];
    EXPECT_TRUE(testkit::DatabaseRows(backendDatabasePath,
                                      "SELECT api_key FROM meridian_packages WHERE api_key = ?1",
                                      "attacker.example/", 1)
                    .empty());
}

}  // namespace
