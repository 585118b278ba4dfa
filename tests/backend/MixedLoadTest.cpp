// Sixteen players at once on a database file, each making 500 calls on one kept connection, writes and
// reads in turn: the write is a server function that counts the player's calls in their read-only data
// (read, add one, write, in its one transaction) and records the call; the read is the combined info with
// that count, in a read transaction beside the writers. No write may be lost or doubled, and every read must
// see exactly the writes answered before it was sent.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "BackendFixture.h"
#include "TemporaryFile.h"

using backendtest::BackendFixture;
using backendtest::Json;
using backendtest::Player;
using backendtest::TemporaryFile;
namespace backend = courtrover::backend;

namespace {

constexpr int kPlayers = 16;
constexpr int kCallsEach = 500;
constexpr int kWritesEach = kCallsEach / 2;
constexpr const char* kCounter = "Calls";
constexpr const char* kEventName = "counted_call";

int CountIn(const std::vector<backend::UserDataEntry>& entries) {
    return entries.empty() ? 0 : std::stoi(entries.front().value);
}

class MixedLoad : public BackendFixture {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = BackendFixture::Options();
        options.databasePath = file.Path();
        return options;
    }

    void SetUp() override {
        BackendFixture::SetUp();
        server->Functions().Register("CountCall", [](backend::FunctionCall& call) {
            const std::vector<std::string> keys{kCounter};
            const int count =
                CountIn(call.store.UserData(call.player.playerId, backend::DataScope::ReadOnly, &keys)) + 1;
            call.store.SetUserData(call.player.playerId, backend::DataScope::ReadOnly, kCounter,
                                   std::to_string(count));
            call.store.AddPlayerEvent(call.player.playerId, kEventName,
                                      backend::DumpJson({{"CallId", call.argument.value("CallId", -1)}}),
                                      call.store.Now());
            return backend::FunctionReply::Data({{"Count", count}});
        });
    }

    // One player's calls on a connection of its own; what went wrong, by call.
    std::vector<std::string> RunPlayer(int index, const Player& player) {
        std::vector<std::string> faults;
        httplib::Client client("127.0.0.1", server->Port());
        client.set_keep_alive(true);
        // The client writes a request's headers and body apart; with Nagle's algorithm the body would wait
        // for the server's delayed acknowledgement.
        client.set_tcp_nodelay(true);
        client.set_read_timeout(60, 0);
        int answeredWrites = 0;
        for (int call = 0; call < kCallsEach && faults.size() < 5; ++call) {
            const std::string name = "call " + std::to_string(call) + ": ";
            if (call % 2 == 0) {
                const Json body = {{"FunctionName", "CountCall"},
                                   {"FunctionArgument", {{"CallId", index * kCallsEach + call}}}};
                const auto answer =
                    client.Post("/Functions/CountCall", {{"X-EntityToken", player.entityToken}}, body.dump(),
                                "application/json");
                const Json reply = answer ? backend::ParseJson(answer->body).value_or(Json()) : Json();
                if (!answer || answer->status != 200) {
                    faults.push_back(name + "no answer");
                    continue;
                }
                const int count = reply["ResponseData"].value("Count", -1);
                if (count != answeredWrites + 1)
                    faults.push_back(name + "counted " + std::to_string(count) + " after " +
                                     std::to_string(answeredWrites) + " writes");
                answeredWrites = count;
            } else {
                const Json body = {{"InfoRequestParameters",
                                    {{"GetUserReadOnlyData", true}, {"UserReadOnlyDataKeys", {kCounter}}}}};
                const auto answer =
                    client.Post("/Client/GetPlayerCombinedInfo", {{"X-Authorization", player.sessionTicket}},
                                body.dump(), "application/json");
                const Json reply = answer ? backend::ParseJson(answer->body).value_or(Json()) : Json();
                const Json& value = reply["data"]["InfoResultPayload"]["UserReadOnlyData"][kCounter]["Value"];
                if (!answer || answer->status != 200 || !value.is_string()) {
                    faults.push_back(name + "no answer");
                } else if (std::stoi(value.get<std::string>()) != answeredWrites) {
                    faults.push_back(name + "read " + value.get<std::string>() + " after " +
                                     std::to_string(answeredWrites) + " writes");
                }
            }
        }
        return faults;
    }

    TemporaryFile file{"mixed-load.db"};
};

TEST_F(MixedLoad, SixteenPlayersReadingAndWritingAtOnceLoseAndDoubleNothing) {
    std::array<Player, kPlayers> players;
    for (int k = 0; k < kPlayers; ++k)
        players[static_cast<size_t>(k)] = SignIn("mixed-" + std::to_string(k));

    std::array<std::vector<std::string>, kPlayers> faults;
    std::vector<std::thread> threads;
    for (int k = 0; k < kPlayers; ++k) {
        threads.emplace_back(
            [&, k] { faults[static_cast<size_t>(k)] = RunPlayer(k, players[static_cast<size_t>(k)]); });
    }
    for (auto& thread : threads)
        thread.join();
    for (int k = 0; k < kPlayers; ++k) {
        for (const std::string& fault : faults[static_cast<size_t>(k)])
            ADD_FAILURE() << "player " << k << ", " << fault;
    }

    // Every call id written exactly once, for its own player.
    auto store = server->GetStore().BeginRead();
    for (int k = 0; k < kPlayers; ++k) {
        const Player& player = players[static_cast<size_t>(k)];
        const std::vector<std::string> keys{kCounter};
        EXPECT_EQ(CountIn(store.UserData(player.playFabId, backend::DataScope::ReadOnly, &keys)),
                  kWritesEach);
        std::map<int, int> written;
        for (const backend::PlayerEvent& event : store.PlayerEvents(player.playFabId)) {
            if (event.eventName == kEventName)
                ++written[backend::ParseJson(event.body).value_or(Json())["CallId"].get<int>()];
        }
        std::map<int, int> expected;
        for (int call = 0; call < kCallsEach; call += 2)
            expected[k * kCallsEach + call] = 1;
        EXPECT_EQ(written, expected) << "player " << k;
    }
    EXPECT_FALSE(store.Failed()) << store.Error();
}

}  // namespace
