// Eight players at once against one local back end: 8 × 200 server-function calls over loopback, each
// writing one row. Every call must be answered with its own id and every row written exactly once.
//
// The account is one per engine run, so the eight players share it the way the transport allows: each
// player signs in for real with its own device id, and each of its calls is started with that player's
// entity token in the account's profile. The transport builds the body and headers when the call starts,
// so every call goes out through the account's own server-function path, as its player, on the main
// thread's libcurl multi, with the calls of all players in flight together.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LocalBackendClient.h"
#include "account/ExecuteResult.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "backend/FunctionRegistry.h"
#include "engine/data/Json.h"
#include "engine/text/DateTime.h"
#include "kit/EngineHarness.h"
#include "sdk/playfab/PlayFabClient.h"

namespace backend = courtrover::backend;
using courtrover::GameEnginePlayerAccountErrorExecute;
using courtrover::PlayerAccount;
using engine::Json;

namespace {

constexpr int kClients = 8;
constexpr int kCallsPerClient = 200;
constexpr int kCalls = kClients * kCallsPerClient;
// Calls each player keeps in flight, so that the server sees several connections per player too.
constexpr int kInFlightPerClient = 2;
constexpr const char* kFunction = "RecordCall";
constexpr const char* kEventName = "load_call";
// Generous: the whole run takes a few seconds even under the sanitizers on a busy machine.
constexpr auto kDeadline = std::chrono::seconds(120);

struct Client {
    std::string playerId;
    std::string entityToken;
    std::optional<engine::DateTime> entityTokenExpire;
    int sent = 0;
    int inFlight = 0;
};

// The call id a reply or a row names; -1 when it names none.
int CallIdIn(const Json& value) {
    const auto found = value.is_object() ? value.find("CallId") : value.end();
    return found != value.end() && found->is_number_integer() ? found->get<int>() : -1;
}

// What came back for one call id.
struct Answer {
    int results = 0;
    int errors = 0;
    std::string player;
    std::string error;
};

// A folder of its own for a database file, removed with everything in it.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "courtrover-load-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// The store in memory, as tests keep it, and in a file (write-ahead log), as the game runs it.
enum class Database { InMemory, File };

class BackendLoad : public testing::TestWithParam<Database> {
protected:
    void SetUp() override {
        backend::BackendOptions options;
        options.titleId = e2e::kTitleId;
        if (GetParam() == Database::File) {
            ASSERT_FALSE(folder.path.empty()) << "no temporary folder";
            options.databasePath = (folder.path / "backend.sqlite").string();
        }
        std::string error;
        server = backend::BackendServer::Start(options, &error);
        ASSERT_TRUE(server) << error;
        // One row per call, through the call's own transaction: it is committed with the reply.
        server->Functions().Register(kFunction, [](backend::FunctionCall& call) {
            const auto id = call.argument.find("CallId");
            if (id == call.argument.end() || !id->is_number_integer())
                return backend::FunctionReply::Error({"CallId is missing", std::nullopt, {}, {}});
            const Json body{{"CallId", id->get<int>()}};
            if (!call.store.AddPlayerEvent(call.player.playerId, kEventName, backend::DumpJson(body),
                                           call.store.Now()))
                return backend::FunctionReply::Error({"the row was not written", std::nullopt, {}, {}});
            return backend::FunctionReply::Data(Json{{"CallId", *id}, {"Player", call.player.playerId}});
        });
        account = PlayerAccount::Instance();
        e2e::PointAccountAt(*account, server->BaseUrl(), 30);
    }

    bool FramesUntil(const std::function<bool()>& condition) {
        return e2e::FramesUntil(harness, condition, kDeadline, std::chrono::microseconds(200));
    }

    // A real sign-in of its own for each player; the account keeps the last one's settings.
    void SignInAll() {
        for (int k = 0; k < kClients; ++k) {
            ASSERT_NO_FATAL_FAILURE(e2e::SignInWithDevice(
                *account, "load-device-" + std::to_string(k),
                [this](const std::function<bool()>& condition) { return FramesUntil(condition); }));
            Client& client = clients[static_cast<size_t>(k)];
            client.playerId = account->userProfile.userPlayerAccountID;
            client.entityToken = account->userProfile.entityToken;
            client.entityTokenExpire = account->userProfile.entityTokenExpire;
            ASSERT_FALSE(client.playerId.empty());
            ASSERT_FALSE(client.entityToken.empty());
        }
    }

    // Starts the player's next call as that player.
    void Send(int k) {
        Client& client = clients[static_cast<size_t>(k)];
        const int id = k * kCallsPerClient + client.sent;
        ++client.sent;
        ++client.inFlight;
        account->userProfile.userPlayerAccountID = client.playerId;
        account->userProfile.entityToken = client.entityToken;
        account->userProfile.entityTokenExpire = client.entityTokenExpire;
        account->Execute(
            kFunction, Json{{"CallId", id}},
            [this, k, id](const Json& result) {
                --clients[static_cast<size_t>(k)].inFlight;
                ++finished;
                // The answer names the call it belongs to; a mixed-up reply lands on another id.
                const int answered = CallIdIn(result);
                Answer& answer = answers[answered];
                ++answer.results;
                const auto player = result.find("Player");
                answer.player =
                    player != result.end() && player->is_string() ? player->get<std::string>() : "?";
                if (answered != id) answers[id].error = "answered as call " + std::to_string(answered);
            },
            [this, k, id](const GameEnginePlayerAccountErrorExecute& error) {
                --clients[static_cast<size_t>(k)].inFlight;
                ++finished;
                ++answers[id].errors;
                answers[id].error = error.errorMessage;
            });
    }

    void SendWhereThereIsRoom() {
        for (int k = 0; k < kClients; ++k) {
            const Client& client = clients[static_cast<size_t>(k)];
            while (client.sent < kCallsPerClient && client.inFlight < kInFlightPerClient)
                Send(k);
        }
    }

    // Every row the function wrote: call id → the players it was written for.
    std::map<int, std::vector<std::string>> Rows() {
        std::map<int, std::vector<std::string>> rows;
        backend::StoreTransaction store = server->GetStore().Begin();
        for (const Client& client : clients) {
            for (const backend::PlayerEvent& event : store.PlayerEvents(client.playerId)) {
                if (event.eventName != kEventName) continue;
                const auto body = backend::ParseJson(event.body);
                rows[body ? CallIdIn(*body) : -1].push_back(event.playerId);
            }
        }
        EXPECT_FALSE(store.Failed()) << store.Error();
        store.Rollback();
        return rows;
    }

    std::string PlayerOf(int id) const { return clients[static_cast<size_t>(id / kCallsPerClient)].playerId; }

    TempFolder folder;
    // Outlives the engine: the client's connections close with it, so that stopping the server does not
    // wait out their keep-alive.
    std::unique_ptr<backend::BackendServer> server;
    testkit::EngineHarness harness;
    PlayerAccount* account = nullptr;
    std::array<Client, kClients> clients;
    std::map<int, Answer> answers;
    int finished = 0;
};

TEST_P(BackendLoad, EightPlayersCallingAtOnceGetEveryCallAnsweredAndEveryRowWrittenOnce) {
    ASSERT_NO_FATAL_FAILURE(SignInAll());
    std::map<std::string, int> players;
    for (const Client& client : clients)
        ++players[client.playerId];
    ASSERT_EQ(players.size(), static_cast<size_t>(kClients)) << "each device signs in as its own player";

    const bool allFinished = FramesUntil([&] {
        SendWhereThereIsRoom();
        return finished == kCalls;
    });
    ASSERT_TRUE(allFinished) << finished << " of " << kCalls << " calls finished in time";

    // Every call answered once, by its own id and as its own player.
    int faults = 0;
    for (int id = 0; id < kCalls; ++id) {
        const Answer& answer = answers[id];
        const bool sound = answer.results == 1 && answer.errors == 0 && answer.error.empty() &&
                           answer.player == PlayerOf(id);
        if (!sound && ++faults <= 10) {
            ADD_FAILURE() << "call " << id << ": " << answer.results << " results, " << answer.errors
                          << " errors, player '" << answer.player << "' " << answer.error;
        }
    }
    EXPECT_EQ(answers.size(), static_cast<size_t>(kCalls)) << "answers for ids nobody sent";
    EXPECT_EQ(faults, 0);

    // Exactly the ids sent, each written once, for the player who sent it.
    const std::map<int, std::vector<std::string>> rows = Rows();
    EXPECT_EQ(rows.size(), static_cast<size_t>(kCalls));
    int rowFaults = 0;
    for (int id = 0; id < kCalls; ++id) {
        const auto found = rows.find(id);
        const bool once = found != rows.end() && found->second == std::vector<std::string>{PlayerOf(id)};
        if (!once && ++rowFaults <= 10)
            ADD_FAILURE() << "call " << id << ": " << (found == rows.end() ? 0 : found->second.size())
                          << " rows";
    }
    EXPECT_EQ(rowFaults, 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, BackendLoad, testing::Values(Database::InMemory, Database::File),
                         [](const testing::TestParamInfo<Database>& info) {
                             return info.param == Database::File ? std::string("File")
                                                                 : std::string("InMemory");
                         });

}  // namespace
