#include <gtest/gtest.h>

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

}  // namespace
