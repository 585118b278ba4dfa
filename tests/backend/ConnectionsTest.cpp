// How the server keeps its connections: many calls on one, clients that are slow to send their headers or
// sit idle between calls hold no worker, a burst of connections is taken whole, and deadlines close what
// waits too long.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>

#include <algorithm>
#include <array>
#include <charconv>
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
constexpr int kTricklingBodies = 64;
// A starved call waits for a deadline of a minute; a loaded machine answers a sign-in in milliseconds.
constexpr auto kPromptly = 2s;

// Deadlines far beyond the test, so that none of them ends a wait, and an answer before them is one given at
// once.
class LongDeadlines : public BackendFixture {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = BackendFixture::Options();
        options.requestReadTimeoutMs = 60000;
        options.keepAliveTimeoutMs = 60000;
        return options;
    }
    std::string Host() const { return "127.0.0.1:" + std::to_string(server->Port()); }
    // A sign-in's request line and Host, the rest of its head to come.
    std::string SignInHead() const {
        return "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: " + Host() + "\r\n";
    }
};

class Connections : public LongDeadlines {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = LongDeadlines::Options();
        // Fewer workers than slow or idle clients: only holding no worker for them keeps the server
        // answering.
        options.workerThreads = 4;
        // A place for every trickling body, so that none of them is given up before the test ends.
        options.maxBodiesArriving = 2 * kTricklingBodies;
        return options;
    }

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

// The body in two chunks of its own sizes, and a trailer field: what a client that streams its body sends.
std::string Chunked(const std::string& body) {
    const auto chunk = [](std::string_view part) {
        std::array<char, 16> size{};
        const auto end = std::to_chars(size.begin(), size.end(), part.size(), 16).ptr;
        return std::string(size.begin(), end) + ";note=ignored\r\n" + std::string(part) + "\r\n";
    };
    return chunk(std::string_view(body).substr(0, 5)) + chunk(std::string_view(body).substr(5)) +
           "0\r\nX-Trailer: dropped\r\n\r\n";
}

TEST_F(Connections, RequestsSentTogetherAreAnsweredInOrder) {
    RawConnection connection(server->Port());
    const std::string chunkedSignIn = SignInHead() + "Transfer-Encoding: chunked\r\n\r\n" +
                                      Chunked(Json{{"CustomId", "second"}, {"CreateAccount", true}}.dump());
    ASSERT_TRUE(connection.Send(SignInRequest("first") + chunkedSignIn + SignInRequest("third")));
    std::vector<std::string> players;
    for (int call = 0; call < 3; ++call) {
        const RawAnswer answer = connection.Receive();
        ASSERT_EQ(answer.status, 200) << "call " << call;
        players.push_back(backend::ParseJson(answer.body).value_or(Json())["data"].value("PlayFabId", ""));
    }
    auto store = server->GetStore().BeginRead();
    EXPECT_EQ(players[0], store.FindAccountByIdentity(backend::IdentityKind::CustomId, "first")->playerId);
    EXPECT_EQ(players[1], store.FindAccountByIdentity(backend::IdentityKind::CustomId, "second")->playerId);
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

// Many clients stuck in the middle of their bodies hold no worker (there are far fewer): a new player's
// sign-in is answered while they trickle, and each of them is still answered once its body is complete.
TEST_F(Connections, TricklingBodiesDoNotDelayANewCall) {
    std::vector<std::unique_ptr<RawConnection>> trickling;
    std::vector<std::string> rests;
    for (int i = 0; i < kTricklingBodies; ++i) {
        const std::string request = SignInRequest("trickling-" + std::to_string(i));
        const size_t half = request.size() - 10;
        trickling.push_back(std::make_unique<RawConnection>(server->Port()));
        ASSERT_TRUE(trickling.back()->Send(request.substr(0, half)));
        rests.push_back(request.substr(half));
    }
    EXPECT_LT(TimedFreshSignIn(), kPromptly);
    for (size_t i : {size_t{0}, trickling.size() / 2, trickling.size() - 1}) {
        ASSERT_TRUE(trickling[i]->Send(rests[i]));
        EXPECT_EQ(trickling[i]->Receive().status, 200) << "trickling client " << i;
    }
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

// Each way of holding a connection open ends at its deadline: headers that stop coming, headers or a body
// that come a byte at a time (which a timeout on each read would never end) are answered 408 then; a
// connection idle after a call just closes.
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
        int statusAtTheDeadline;  // 0: none
    } cases[] = {
        {"stalled_headers", headers, "", false, 408},
        {"trickled_headers", headers, std::string(200, 'x'), false, 408},
        {"trickled_body", headers + "Content-Length: 1000\r\n\r\n", std::string(200, 'x'), false, 408},
        {"idle_after_a_call", signIn, "", true, 0},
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
        EXPECT_EQ(connection.Receive().status, c.statusAtTheDeadline);
    }
}

using Refusals = LongDeadlines;

// Heads that cannot be answered are refused as soon as they are complete, before any body byte, and their
// connection closes: a length that is not one (or two that disagree, the way a request is smuggled), too
// many header fields, a body announced past the cap, and a request for another host, a web page's or no
// path of ours. None of the heads here is followed by its body.
TEST_F(Refusals, HeadsThatCannotBeAnsweredAreRefusedAtOnce) {
    std::string tenThousandFields;
    for (int i = 0; i < 10000; ++i)
        tenThousandFields += "X-Field-" + std::to_string(i) + ": value\r\n";
    const std::string signIn = SignInHead();
    const struct Case {
        const char* name;
        std::string head;
        int status;
    } cases[] = {
        {"negative_length", signIn + "Content-Length: -5\r\n\r\n", 400},
        {"overflowing_length", signIn + "Content-Length: 99999999999999999999\r\n\r\n", 400},
        {"length_of_words", signIn + "Content-Length: 12abc\r\n\r\n", 400},
        {"conflicting_lengths", signIn + "Content-Length: 5\r\nContent-Length: 6\r\n\r\n", 400},
        {"length_beside_chunks", signIn + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {"unknown_coding", signIn + "Transfer-Encoding: gzip, chunked\r\n\r\n", 400},
        {"ten_thousand_fields", signIn + tenThousandFields + "\r\n", 431},
        {"length_past_the_cap", signIn + "Content-Length: 1048577\r\n\r\n", 413},
        {"chunk_past_the_cap", signIn + "Transfer-Encoding: chunked\r\n\r\n100001\r\n", 413},
        {"foreign_host",
         "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: rebound.example\r\nContent-Length: 9\r\n\r\n",
         403},
        {"web_page_origin", signIn + "Origin: http://page.example\r\nContent-Length: 9\r\n\r\n", 403},
        {"unknown_path", "POST /Nowhere HTTP/1.1\r\nHost: " + Host() + "\r\nContent-Length: 9\r\n\r\n", 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawConnection connection(server->Port());
        ASSERT_TRUE(connection.Send(c.head));
        const RawAnswer answer = connection.Receive(10s);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_THAT(answer.headers, testing::HasSubstr("Connection: close"));
        EXPECT_TRUE(connection.ClosedWithin(10s));
    }
    // The server still answers.
    EXPECT_EQ(SignIn("after").playFabId.empty(), false);
}

// A chunked body is held to the same cap as a Content-Length: refused (413) once its chunks pass the cap,
// while the rest of its 50 MB is still on its way.
TEST_F(Refusals, AChunkedBodyIsRefusedAtTheCapWhileItIsStillComing) {
    RawConnection connection(server->Port());
    ASSERT_TRUE(connection.Send(SignInHead() + "Transfer-Encoding: chunked\r\n\r\n"));
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    constexpr size_t kChunks = 50 * 16;
    EXPECT_LT(connection.SendUntilAnswered(chunk, kChunks), kChunks * chunk.size());
    EXPECT_EQ(connection.Receive(10s).status, 413);
    EXPECT_TRUE(connection.ClosedWithin(10s));
}

class FewBodyPlaces : public Refusals {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = Refusals::Options();
        options.maxBodiesArriving = 2;
        return options;
    }
};

// Past the bodies that may be arriving at once, a new one makes the one that started first give up (408);
// the others go on. A client that asks to be told to go on before it sends its body is told so once the head
// is taken, which here also orders the three bodies' starts.
TEST_F(FewBodyPlaces, ABodyPastThePlacesMakesTheOldestGiveUp) {
    std::vector<std::unique_ptr<RawConnection>> clients;
    std::vector<std::string> bodies;
    for (int i = 0; i < 3; ++i) {
        bodies.push_back(Json{{"CustomId", "body-" + std::to_string(i)}, {"CreateAccount", true}}.dump());
        clients.push_back(std::make_unique<RawConnection>(server->Port()));
        ASSERT_TRUE(clients.back()->Send(SignInHead() +
                                         "Content-Length: " + std::to_string(bodies.back().size()) +
                                         "\r\nExpect: 100-continue\r\n\r\n"));
        ASSERT_EQ(clients.back()->Receive().status, 100) << "client " << i;
    }
    EXPECT_EQ(clients[0]->Receive().status, 408);
    EXPECT_TRUE(clients[0]->ClosedWithin(10s));
    for (size_t i : {size_t{1}, size_t{2}}) {
        ASSERT_TRUE(clients[i]->Send(bodies[i]));
        EXPECT_EQ(clients[i]->Receive().status, 200) << "client " << i;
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
