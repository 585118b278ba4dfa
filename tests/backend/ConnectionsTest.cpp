// How the server keeps its connections: many calls on one, clients that are slow to send their headers or
// sit idle between calls hold no worker, a burst of connections is taken whole, and deadlines close what
// waits too long.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BackendFixture.h"
#include "RawConnection.h"

using backendtest::Answer;
using backendtest::BackendFixture;
using backendtest::Json;
using backendtest::RawAnswer;
using backendtest::RawConnection;
using backendtest::RawRequest;
namespace backend = courtrover::backend;
using namespace std::chrono_literals;

namespace {

// Clients that keep a connection from being answered at once: more than the server has workers.
constexpr int kSlowClients = 14;
constexpr int kBurst = 32;
// A starved call waits for a deadline of a minute; a loaded machine answers a sign-in in milliseconds.
constexpr auto kPromptly = 2s;

class Connections : public BackendFixture {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = BackendFixture::Options();
        // Fewer workers than slow or idle clients: only holding no worker for them keeps the server
        // answering. Their deadlines are far beyond the test, so that none of them ends the wait either.
        options.workerThreads = 4;
        options.requestReadTimeoutMs = 60000;
        options.keepAliveTimeoutMs = 60000;
        return options;
    }

    std::string Host() const { return "127.0.0.1:" + std::to_string(server->Port()); }

    std::string SignInRequest(const std::string& customId) const {
        return RawRequest("/Client/LoginWithCustomID",
                          Json{{"CustomId", customId}, {"CreateAccount", true}}.dump(), Host());
    }

    // A sign-in on a connection of its own, as a new player's first call; how long it took, or a failure.
    std::chrono::steady_clock::duration TimedFreshSignIn() {
        httplib::Client fresh("127.0.0.1", server->Port());
        fresh.set_read_timeout(120, 0);
        const auto started = std::chrono::steady_clock::now();
        const auto answer =
            fresh.Post("/Client/LoginWithCustomID",
                       Json{{"CustomId", "fresh"}, {"CreateAccount", true}}.dump(), "application/json");
        const auto took = std::chrono::steady_clock::now() - started;
        EXPECT_TRUE(answer && answer->status == 200);
        return took;
    }
};

TEST_F(Connections, OneConnectionCarriesManyCalls) {
    RawConnection connection(server->Port());
    for (int call = 0; call < 20; ++call) {
        ASSERT_TRUE(connection.Send(SignInRequest("player")));
        const RawAnswer answer = connection.Receive();
        ASSERT_EQ(answer.status, 200) << "call " << call;
        EXPECT_THAT(answer.headers, testing::HasSubstr("Keep-Alive: timeout=60, max=1000"));
        EXPECT_THAT(answer.headers, testing::Not(testing::HasSubstr("Connection: close"))) << "call " << call;
    }
    EXPECT_EQ(Log(), "") << "no line per request unless asked for";
}

TEST_F(Connections, RequestsSentTogetherAreAnsweredInOrder) {
    RawConnection connection(server->Port());
    ASSERT_TRUE(connection.Send(SignInRequest("first") + SignInRequest("second") + SignInRequest("third")));
    std::vector<std::string> players;
    for (int call = 0; call < 3; ++call) {
        const RawAnswer answer = connection.Receive();
        ASSERT_EQ(answer.status, 200) << "call " << call;
        players.push_back(backend::ParseJson(answer.body).value_or(Json())["data"].value("PlayFabId", ""));
    }
    auto store = server->GetStore().BeginRead();
    EXPECT_EQ(players[0], store.FindAccountByIdentity(backend::IdentityKind::CustomId, "first")->playerId);
    EXPECT_EQ(players[2], store.FindAccountByIdentity(backend::IdentityKind::CustomId, "third")->playerId);
}

// Clients stuck in the middle of their headers, and a burst of connections all at once: every call of the
// burst is answered, and so is a new player's sign-in, promptly.
TEST_F(Connections, SlowHeadersAndABurstLeaveAFreshSignInAnswered) {
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < kSlowClients; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server->Port()));
        ASSERT_TRUE(
            slow.back()->Send("POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: " + Host() + "\r\nX-Slow: "));
    }

    std::vector<std::unique_ptr<RawConnection>> burst;
    for (int i = 0; i < kBurst; ++i)
        burst.push_back(std::make_unique<RawConnection>(server->Port(), false));
    for (int i = 0; i < kBurst; ++i) {
        ASSERT_TRUE(burst[static_cast<size_t>(i)]->Connecting());
        ASSERT_TRUE(burst[static_cast<size_t>(i)]->Send(SignInRequest("burst-" + std::to_string(i)))) << i;
    }
    const auto until = std::chrono::steady_clock::now() + 30s;
    for (int i = 0; i < kBurst; ++i) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        EXPECT_EQ(burst[static_cast<size_t>(i)]->Receive(std::max(left, 1ms)).status, 200)
            << "connection " << i << " of the burst";
    }

    EXPECT_LT(TimedFreshSignIn(), kPromptly);
}

TEST_F(Connections, IdleKeepAliveConnectionsDoNotDelayANewCall) {
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < kSlowClients; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server->Port()));
        ASSERT_TRUE(idle.back()->Send(SignInRequest("idle-" + std::to_string(i))));
        ASSERT_EQ(idle.back()->Receive().status, 200);
    }
    EXPECT_LT(TimedFreshSignIn(), kPromptly);
    // The idle connections are still there to use.
    ASSERT_TRUE(idle.front()->Send(SignInRequest("idle-0")));
    EXPECT_EQ(idle.front()->Receive().status, 200);
}

// The longest queue of connections not yet accepted that the kernel keeps for the listening socket on the
// port; -1 when there is no such socket in this process.
int ListenQueueLength(int port) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename().string());
        int listening = 0;
        socklen_t size = sizeof listening;
        if (::getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening)
            continue;
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sin_family != AF_INET || ntohs(address.sin_port) != port) {
            continue;
        }
        tcp_info info{};
        socklen_t infoSize = sizeof info;
        if (::getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &infoSize) != 0) return -1;
        // What a listening socket reports in this field.
        return static_cast<int>(info.tcpi_sacked);
    }
    return -1;
}

// With a short queue, connections beyond it wait for the client to try again (a second or more), or are
// reset where the system is set to.
TEST_F(Connections, TheListenQueueHoldsABurst) {
    EXPECT_GE(ListenQueueLength(server->Port()), kBurst);
}

class Deadlines : public BackendFixture {
protected:
    static constexpr int kDeadlineMs = 300;
    backend::BackendOptions Options() override {
        backend::BackendOptions options = BackendFixture::Options();
        options.requestReadTimeoutMs = kDeadlineMs;
        options.keepAliveTimeoutMs = kDeadlineMs;
        return options;
    }
};

// Each way of holding a connection open ends at its deadline: headers that stop coming, headers that come
// a byte at a time (which a timeout on each read would never end), and a connection idle after a call.
TEST_F(Deadlines, CloseConnectionsThatWaitTooLong) {
    const std::string host = "127.0.0.1:" + std::to_string(server->Port());
    const std::string headers = "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: " + host + "\r\n";
    const std::string signIn =
        RawRequest("/Client/LoginWithCustomID", R"({"CustomId":"a","CreateAccount":true})", host);
    const struct Case {
        const char* name;
        std::string sent;
        std::string trickled;
        bool answered;
    } cases[] = {
        {"stalled_headers", headers, "", false},
        {"trickled_headers", headers, std::string(200, 'x'), false},
        {"idle_after_a_call", signIn, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawConnection connection(server->Port());
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(connection.Send(c.sent));
        if (c.answered) {
            ASSERT_EQ(connection.Receive().status, 200);
        }
        EXPECT_TRUE(connection.ClosedWithin(10s, c.trickled));
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(kDeadlineMs - 50));
    }
}

class RequestLog : public BackendFixture {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = BackendFixture::Options();
        options.logRequests = true;
        return options;
    }
};

TEST_F(RequestLog, HasALinePerRequestAndNoCredentials) {
    const auto player = SignIn("player");
    const std::string event = R"({"EventName":"logged"})";
    EXPECT_EQ(Post("/Client/WritePlayerEvent", event, {{"X-Authorization", player.sessionTicket}}).status,
              200);
    EXPECT_EQ(Post("/Client/WritePlayerEvent", event, {{"X-Authorization", "made-up-ticket"}}).status, 401);
    EXPECT_EQ(Post("/Functions/Missing", "{}", {{"X-EntityToken", player.entityToken}}).status, 404);
    // A line break in the path, once decoded, does not start a line of its own.
    RawConnection raw(server->Port());
    ASSERT_TRUE(
        raw.Send(RawRequest("/Client/Bad%0APath", "{}", "127.0.0.1:" + std::to_string(server->Port()))));
    EXPECT_EQ(raw.Receive().status, 404);

    // A request's line is written once its answer has gone out, so the last one may still be on its way
    // when the client has the answer, and two workers may write theirs in either order.
    const auto lines = [this] {
        const std::string log = Log();
        std::vector<std::string> split;
        for (size_t start = 0; start < log.size();) {
            const size_t end = log.find('\n', start);
            split.push_back(log.substr(start, end - start));
            start = end == std::string::npos ? log.size() : end + 1;
        }
        return split;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (lines().size() < 5 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string log = Log();
    EXPECT_THAT(lines(), testing::UnorderedElementsAre(
                             testing::MatchesRegex("POST /Client/LoginWithCustomID 200 [0-9]+ ms"),
                             testing::MatchesRegex("POST /Client/WritePlayerEvent 200 [0-9]+ ms"),
                             testing::MatchesRegex("POST /Client/WritePlayerEvent 401 [0-9]+ ms"),
                             testing::MatchesRegex("POST /Functions/Missing 404 [0-9]+ ms"),
                             testing::MatchesRegex("POST /Client/Bad\\?Path 404 [0-9]+ ms")));
    for (const std::string& secret :
         {player.sessionTicket, player.entityToken, std::string("made-up-ticket")})
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
}

}  // namespace
