// The courtrover-backend program itself: started as a process, asked over loopback, stopped by a signal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TemporaryFile.h"
#include "backend/Json.h"
#include "backend/Store.h"
#include "engine/crypto/Digest.h"
#include "kit/ChildProcess.h"
#include "sdk/store/LocalBillingService.h"

namespace {

namespace fs = std::filesystem;
using courtrover::backend::Json;
using testkit::ChildProcess;

// Built next to the test programs.
fs::path ProgramPath() {
    return testkit::ProgramFolder() / "courtrover-backend";
}

class Executable : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(ProgramPath())) GTEST_SKIP() << "courtrover-backend is not built";
    }
};

TEST_F(Executable, ListensOnAFreePortUntilTerminated) {
    ChildProcess program(ProgramPath(), {"--port", "0", "--db", ":memory:"});
    const std::string line = program.FirstLine();
    ASSERT_TRUE(line.starts_with("listening on 127.0.0.1:")) << line;
    const int port = std::stoi(line.substr(line.rfind(':') + 1));
    ASSERT_GT(port, 0);
    {
        httplib::Client client("127.0.0.1", port);
        const auto answer = client.Post("/Client/LoginWithCustomID",
                                        R"({"CustomId":"cli","CreateAccount":true})", "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
    }
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

TEST_F(Executable, RefusesBadOptionsAndBrokenContent) {
    ChildProcess badPort(ProgramPath(), {"--port", "http"});
    EXPECT_THAT(badPort.FirstLine(), testing::HasSubstr("--port: 'http' is not a whole number"));
    EXPECT_EQ(badPort.Wait(), 2);

    const fs::path folder = fs::temp_directory_path() / ("courtrover-cli-" + std::to_string(::getpid()));
    fs::create_directories(folder / "title");
    ChildProcess noContent(ProgramPath(), {"--data", folder.string()});
    EXPECT_THAT(noContent.FirstLine(), testing::HasSubstr("Backend.json: missing"));
    EXPECT_EQ(noContent.Wait(), 1);
    fs::remove_all(folder);
}

// A file of the test's own holding the text.
std::string Written(const backendtest::TemporaryFile& file, const std::string& text) {
    std::ofstream(file.Path(), std::ios::binary) << text;
    return file.Path();
}

// The port of a program that printed its "listening on" line; 0 when it did not.
int ListeningPort(ChildProcess& program) {
    const std::string line = program.FirstLine();
    EXPECT_TRUE(line.starts_with("listening on 127.0.0.1:")) << line;
    return line.starts_with("listening on 127.0.0.1:") ? std::stoi(line.substr(line.rfind(':') + 1)) : 0;
}

// The answer's error code to a receipt of the store's, sent by a new player; 0 for a validation.
int ValidationErrorCode(int port, const store::LocalBillingService& billing) {
    httplib::Client client("127.0.0.1", port);
    const auto login = client.Post("/Client/LoginWithCustomID", R"({"CustomId":"keys","CreateAccount":true})",
                                   "application/json");
    if (!login || login->status != 200) return -1;
    const std::string ticket = Json::parse(login->body)["data"]["SessionTicket"];
    store::Purchase purchase;
    purchase.productId = "courtrover.iap.gems_small";
    purchase.orderId = "GPA.keys";
    purchase.purchaseToken = "keys-token";
    const Json receipt = Json::parse(billing.SignedReceipt(billing.PurchaseData(purchase)));
    const Json payload = Json::parse(receipt["Payload"].get<std::string>());
    const Json body = {{"ReceiptJson", payload["json"]},
                       {"Signature", payload["signature"]},
                       {"CurrencyCode", "EUR"},
                       {"PurchasePrice", 199}};
    const auto answer = client.Post("/Client/ValidateGooglePlayPurchase", {{"X-Authorization", ticket}},
                                    body.dump(), "application/json");
    if (!answer) return -1;
    return answer->status == 200 ? 0 : Json::parse(answer->body).value("errorCode", -1);
}

// The store's key reaches the program only through --receipt-key: a receipt that key signed validates,
// one signed by another store does not, and a key file that cannot be read, or holds no public key, stops
// the start.
TEST_F(Executable, TrustsTheReceiptsOfTheStoreKeysItIsGiven) {
    const auto billing = store::LocalBillingService::Create({});
    const auto stranger = store::LocalBillingService::Create({});
    ASSERT_TRUE(billing && stranger);
    const backendtest::TemporaryFile key("store.pem");
    {
        ChildProcess program(ProgramPath(), {"--receipt-key", Written(key, billing->PublicKeyPem())});
        const int port = ListeningPort(program);
        EXPECT_EQ(ValidationErrorCode(port, *billing), 0);
        EXPECT_EQ(ValidationErrorCode(port, *stranger), 1021);
        program.Signal(SIGTERM);
        EXPECT_EQ(program.Wait(), 0);
    }

    const backendtest::TemporaryFile none("none.pem");
    ChildProcess missing(ProgramPath(), {"--receipt-key", none.Path()});
    EXPECT_THAT(missing.FirstLine(), testing::HasSubstr("--receipt-key: cannot read"));
    EXPECT_EQ(missing.Wait(), 2);
    const backendtest::TemporaryFile text("text.pem");
    ChildProcess notAKey(ProgramPath(), {"--receipt-key", Written(text, "not a key")});
    EXPECT_THAT(notAKey.FirstLine(), testing::HasSubstr("receipt key 1 is not a PEM public key"));
    EXPECT_EQ(notAKey.Wait(), 1);
}

// ---- the video report key ----

// A key of the test's own, 32 random bytes in hexadecimal.
std::string RandomHexKey() {
    std::random_device random;
    std::string hex;
    for (int i = 0; i < 32; ++i) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(random() & 0xFF));
        hex += digits;
    }
    return hex;
}

// The status the program answers to a report of a video watched by a new player, signed with the key.
int ReportStatus(int port, const std::string& hexKey, const std::string& reportId) {
    httplib::Client client("127.0.0.1", port);
    const auto login =
        client.Post("/Client/LoginWithCustomID", Json{{"CustomId", reportId}, {"CreateAccount", true}}.dump(),
                    "application/json");
    if (!login || login->status != 200) return -1;
    const std::string playerId = Json::parse(login->body)["data"]["PlayFabId"];
    const std::string body = Json{
        {"ReportId", reportId},
        {"PlayerId", playerId},
        {"Placement", "ExtraCard"},
        {"RefId", "event-1"}}.dump();
    std::string key;
    for (size_t i = 0; i + 1 < hexKey.size(); i += 2)
        key.push_back(static_cast<char>(std::stoi(hexKey.substr(i, 2), nullptr, 16)));
    std::string signature;
    for (const uint8_t byte : engine::HmacSha256(key, body)) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        signature += digits;
    }
    const auto answer =
        client.Post("/Ads/VideoWatched", {{"X-Report-Signature", signature}}, body, "application/json");
    return answer ? answer->status : -1;
}

// The test's own environment with one more entry.
std::vector<std::string> EnvironmentWith(const std::string& entry) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    environment.push_back(entry);
    return environment;
}

// A network in another process reports videos with the key the program is given, by option or by the
// environment's file: a report signed with it counts, one signed with another key does not; a key that is
// not one stops the start without showing what the file holds.
TEST_F(Executable, CountsVideoReportsSignedWithTheKeyItIsGiven) {
    const std::string hexKey = RandomHexKey();
    const backendtest::TemporaryFile keyFile("video.key");
    Written(keyFile, hexKey + "\n");
    const std::vector<std::vector<std::string>> givenBy = {{"--video-report-key", keyFile.Path()}, {}};
    for (size_t way = 0; way < givenBy.size(); ++way) {
        SCOPED_TRACE(way == 0 ? "by option" : "by the environment");
        const std::optional<std::vector<std::string>> environment =
            way == 0 ? std::nullopt
                     : std::optional(EnvironmentWith("COURTROVER_VIDEO_REPORT_KEY_FILE=" + keyFile.Path()));
        ChildProcess program(ProgramPath(), givenBy[way], environment);
        const int port = ListeningPort(program);
        EXPECT_EQ(ReportStatus(port, hexKey, "report-good-" + std::to_string(way)), 200);
        EXPECT_EQ(ReportStatus(port, RandomHexKey(), "report-forged-" + std::to_string(way)), 403);
        program.Signal(SIGTERM);
        EXPECT_EQ(program.Wait(), 0);
    }

    const backendtest::TemporaryFile text("text.key");
    ChildProcess notHex(ProgramPath(), {"--video-report-key", Written(text, "secret words")});
    const std::string notHexLine = notHex.FirstLine();
    EXPECT_THAT(notHexLine, testing::HasSubstr("does not hold a key in hexadecimal"));
    EXPECT_THAT(notHexLine, testing::Not(testing::HasSubstr("secret")));
    EXPECT_EQ(notHex.Wait(), 2);
    const backendtest::TemporaryFile shortKey("short.key");
    const std::string tooShort = hexKey.substr(0, 32);
    ChildProcess weak(ProgramPath(), {"--video-report-key", Written(shortKey, tooShort)});
    const std::string weakLine = weak.FirstLine();
    EXPECT_THAT(weakLine, testing::HasSubstr("32 to 128 bytes"));
    EXPECT_THAT(weakLine, testing::Not(testing::HasSubstr(tooShort)));
    EXPECT_EQ(weak.Wait(), 1);
}

// ---- a process that dies ----------------------------------------------------------------------------------

constexpr int kDyingClients = 8;

struct DyingPlayer {
    std::string playFabId;
    std::string sessionTicket;
    std::string entityToken;
};

// What the server answered 200 to on one client's connection.
struct Acknowledged {
    std::vector<std::string> eventIds;
    // Each ReportNewSession's ExecuteID and the session count it answered, in the order sent.
    std::vector<std::pair<std::string, int>> sessions;
};

std::unique_ptr<httplib::Client> KeptClient(int port) {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    client->set_read_timeout(5, 0);
    return client;
}

std::optional<DyingPlayer> SignInPlayer(httplib::Client& client, const std::string& customId) {
    const auto answer =
        client.Post("/Client/LoginWithCustomID", Json{{"CustomId", customId}, {"CreateAccount", true}}.dump(),
                    "application/json");
    if (!answer || answer->status != 200) return std::nullopt;
    const Json data = Json::parse(answer->body)["data"];
    return DyingPlayer{data["PlayFabId"], data["SessionTicket"], data["EntityToken"]["EntityToken"]};
}

// The event's id when the server answered 200.
std::optional<std::string> WriteEvent(httplib::Client& client, const DyingPlayer& player, int call) {
    const Json body = {{"EventName", "dying_call"}, {"Body", {{"Call", call}}}};
    const auto answer = client.Post("/Client/WritePlayerEvent", {{"X-Authorization", player.sessionTicket}},
                                    body.dump(), "application/json");
    if (!answer || answer->status != 200) return std::nullopt;
    return Json::parse(answer->body)["data"].value("EventId", "");
}

// The session count answered when the server answered 200 with one.
std::optional<int> ReportNewSession(httplib::Client& client, const DyingPlayer& player,
                                    const std::string& executeId) {
    const Json body = {{"FunctionName", "ReportNewSession"},
                       {"FunctionArgument", {{"ExecuteID", executeId}}}};
    const auto answer = client.Post("/Functions/ReportNewSession", {{"X-EntityToken", player.entityToken}},
                                    body.dump(), "application/json");
    if (!answer || answer->status != 200) return std::nullopt;
    const Json reply = Json::parse(answer->body);
    if (!reply.contains("ResponseData")) return std::nullopt;
    return reply["ResponseData"].value("SessionCount", -1);
}

// Events and server functions in turn until the server stops answering; `started` counts the clients that
// have had a function call acknowledged.
Acknowledged CallUntilTheServerDies(int port, const DyingPlayer& player, int client,
                                    std::atomic<int>& started) {
    Acknowledged acknowledged;
    const auto http = KeptClient(port);
    for (int call = 0;; ++call) {
        if (call % 2 == 0) {
            const auto eventId = WriteEvent(*http, player, call);
            if (!eventId) return acknowledged;
            acknowledged.eventIds.push_back(*eventId);
        } else {
            const std::string executeId = "dying-" + std::to_string(client) + "-" + std::to_string(call);
            const auto count = ReportNewSession(*http, player, executeId);
            if (!count) return acknowledged;
            acknowledged.sessions.emplace_back(executeId, *count);
            if (acknowledged.sessions.size() == 1) ++started;
        }
    }
}

// Clients write events and call a function that counts sessions (its reply kept under its ExecuteID) on a
// database file until the program is killed at a random moment, commits in flight. Started again on the
// file, it has every event it answered 200 to, each acknowledged call's ExecuteID answers the reply first
// given, and the count goes on from the last acknowledged one (or the one after, whose answer the kill cut
// off): nothing acknowledged was lost, and nothing was done twice.
TEST_F(Executable, KilledWhileAnsweringLosesNothingItAcknowledged) {
    const backendtest::TemporaryFile database("killed.db");
    std::vector<DyingPlayer> players;
    std::vector<Acknowledged> acknowledged(kDyingClients);
    std::random_device seed;
    const int killAfterMs = std::uniform_int_distribution<int>(100, 400)(seed);
    SCOPED_TRACE("killed after " + std::to_string(killAfterMs) + " ms");
    {
        ChildProcess program(ProgramPath(), {"--port", "0", "--db", database.Path()});
        const int port = ListeningPort(program);
        ASSERT_GT(port, 0);
        const auto http = KeptClient(port);
        for (int k = 0; k < kDyingClients; ++k) {
            auto player = SignInPlayer(*http, "dying-" + std::to_string(k));
            ASSERT_TRUE(player);
            players.push_back(std::move(*player));
        }
        std::atomic<int> started{0};
        std::vector<std::thread> clients;
        for (int k = 0; k < kDyingClients; ++k) {
            clients.emplace_back([&, k] {
                acknowledged[static_cast<size_t>(k)] =
                    CallUntilTheServerDies(port, players[static_cast<size_t>(k)], k, started);
            });
        }
        // Every client under way, however slowly the machine runs, before the random moment counts.
        int ended = -1;
        while (started.load() < kDyingClients && (ended = program.Wait(std::chrono::milliseconds(1))) == -1) {
        }
        if (ended == -1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
            program.Signal(SIGKILL);
            ended = program.Wait();
        }
        EXPECT_EQ(ended, 128 + SIGKILL) << program.Output();
        for (auto& client : clients)
            client.join();
    }
    for (const Acknowledged& client : acknowledged)
        ASSERT_FALSE(client.sessions.empty()) << "the program died before it answered every client";

    {
        ChildProcess program(ProgramPath(), {"--port", "0", "--db", database.Path()});
        const int port = ListeningPort(program);
        ASSERT_GT(port, 0);
        const auto http = KeptClient(port);
        for (int k = 0; k < kDyingClients; ++k) {
            const DyingPlayer& player = players[static_cast<size_t>(k)];
            const auto& sessions = acknowledged[static_cast<size_t>(k)].sessions;
            // First a new call, before any repeat could count a lost one again.
            const int last = sessions.back().second;
            EXPECT_THAT(ReportNewSession(*http, player, "after-" + std::to_string(k)),
                        testing::Optional(testing::AnyOf(last + 1, last + 2)))
                << "client " << k;
            for (const auto& [executeId, count] : sessions)
                EXPECT_THAT(ReportNewSession(*http, player, executeId), testing::Optional(count))
                    << executeId;
        }
        program.Signal(SIGTERM);
        EXPECT_EQ(program.Wait(), 0);
    }

    courtrover::backend::StoreOptions options;
    options.path = database.Path();
    std::string error;
    const auto store = courtrover::backend::Store::Open(options, &error);
    ASSERT_TRUE(store) << error;
    auto read = store->BeginRead();
    for (int k = 0; k < kDyingClients; ++k) {
        std::set<std::string> stored;
        for (const auto& event : read.PlayerEvents(players[static_cast<size_t>(k)].playFabId))
            stored.insert(event.eventId);
        for (const std::string& eventId : acknowledged[static_cast<size_t>(k)].eventIds)
            EXPECT_TRUE(stored.contains(eventId)) << "client " << k << " lost event " << eventId;
    }
    EXPECT_FALSE(read.Failed()) << read.Error();
}

}  // namespace
