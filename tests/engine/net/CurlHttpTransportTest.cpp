/*
 * Runs CurlHttpTransport against loopback servers and checks the bytes sent, the result each
 * outcome maps to, and the files left on disk. Send returns an operation, and the test then polls
 * the transport until that operation is done, much as a game loop would. RawHttpServer exposes the
 * request exactly as it arrived, while HttplibServer answers through handlers on other threads.
 * Handlers that must stall wait on a Gate, which the tests open before their first fatal
 * assertion, so that an early return does not leave the server's shutdown waiting for the handler.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "LoopbackServers.h"
#include "engine/net/CurlHttpTransport.h"

using engine::CurlHttpTransport;
using engine::HttpHeader;
using engine::HttpOperation;
using engine::HttpRequest;
using engine::HttpResult;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

// Polls as a frame loop would, with a short pause, until the condition holds or 5 s have passed.
bool PollUntil(CurlHttpTransport& transport, const std::function<bool()>& condition) {
    // A steady clock keeps the limit right even if the system time is changed during the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the deadline and before the first poll, so one that already
    // holds returns true without polling.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        transport.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Tells only that the operation ended in time, not how, so callers check the result themselves.
bool Finish(CurlHttpTransport& transport, const std::shared_ptr<HttpOperation>& operation) {
    return PollUntil(transport, [&] { return operation->IsDone(); });
}

// Sets the address alone; method, headers, body and timeout keep the defaults of HttpRequest.
HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

// The header lines of a raw request, in order, without the request line.
std::vector<std::string> HeaderLines(const std::string& raw) {
    std::vector<std::string> lines;
    // The last header's own line break is the first half of this blank line. After that header
    // start becomes end + 2, which stops the loop; a request with no headers starts there and
    // yields an empty list. The raw text has to be a whole request for these positions to exist.
    const size_t end = raw.find("\r\n\r\n");
    size_t start = raw.find("\r\n") + 2;
    while (start < end) {
        const size_t next = raw.find("\r\n", start);
        lines.push_back(raw.substr(start, next - start));
        start = next + 2;
    }
    return lines;
}

std::vector<std::string> WithPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> chosen;
    for (const auto& line : lines) {
        // The comparison is case-sensitive, so prefixes must be written as the request spells
        // them.
        if (line.starts_with(prefix)) chosen.push_back(line);
    }
    return chosen;
}

// A folder that lives as long as the object. The process id keeps parallel test processes apart,
// and the counter separates folders within one process. Tests declare it before the transport, so
// the transport is closed before the folder is removed.
class TemporaryFolder {
public:
    TemporaryFolder() {
        path_ = fs::temp_directory_path() /
                ("courtrover-net-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TemporaryFolder() {
        // The overload taking an error code does not report failure by throwing, and an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

TEST(CurlHttpTransport, SendsHeadersInOrderAndTheBodyAsItStands) {
    nettest::RawHttpServer server(
        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Reply: yes\r\nConnection: close\r\n\r\nok");
    CurlHttpTransport transport;
    HttpRequest request;
    request.method = "POST";
    request.url = server.Url("/Client/LoginWithCustomID");
    request.headers = {
        {"X-Second", "2"}, {"Content-Type", "application/json"}, {"X-First", "1"}, {"X-Empty", ""}};
    // The é takes two bytes in UTF-8, so these 16 characters make the 17 bytes expected below as
    // Content-Length and bytesSent.
    request.body = R"({"CustomId":"é"})";
    const auto operation = transport.Send(request);
    ASSERT_TRUE(Finish(transport, operation));

    const std::string raw = server.Received();
    EXPECT_TRUE(raw.starts_with("POST /Client/LoginWithCustomID HTTP/1.1\r\n")) << raw;
    const auto lines = HeaderLines(raw);
    // libcurl reads a custom header with nothing after the colon as an order to drop it, so an
    // empty value must be passed in its semicolon form to reach the server.
    EXPECT_THAT(WithPrefix(lines, "X-"), ElementsAre("X-Second: 2", "X-First: 1", "X-Empty:"));
    EXPECT_THAT(WithPrefix(lines, "Content-Type"), ElementsAre("Content-Type: application/json"));
    EXPECT_THAT(WithPrefix(lines, "Content-Length"), ElementsAre("Content-Length: 17"));
    EXPECT_THAT(WithPrefix(lines, "Transfer-Encoding"), testing::IsEmpty());
    // The raw server sends no interim 100 answer, so a client that waited for one would only lose
    // time.
    EXPECT_THAT(WithPrefix(lines, "Expect"), testing::IsEmpty());
    EXPECT_EQ(raw.substr(raw.find("\r\n\r\n") + 4), request.body);

    const auto& response = operation->Response();
    EXPECT_EQ(response.result, HttpResult::Success);
    EXPECT_EQ(response.responseCode, 200);
    EXPECT_EQ(response.body, "ok");
    // The status line is not part of the list, and the order is the one in which the server sent
    // the headers.
    EXPECT_THAT(response.headers, ElementsAre(HttpHeader{"Content-Length", "2"}, HttpHeader{"X-Reply", "yes"},
                                              HttpHeader{"Connection", "close"}));
    // Both counters cover the body alone, without the request line, status line or headers.
    EXPECT_EQ(response.bytesSent, 17u);
    EXPECT_EQ(response.bytesReceived, 2u);
    EXPECT_EQ(operation->Progress(), 1.0f);
}

TEST(CurlHttpTransport, AddsNoContentTypeOfItsOwn) {
    nettest::RawHttpServer server("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
    CurlHttpTransport transport;
    HttpRequest request;
    request.method = "PUT";
    request.url = server.Url("/thing");
    request.body = "x=1";
    const auto operation = transport.Send(request);
    ASSERT_TRUE(Finish(transport, operation));

    const std::string raw = server.Received();
    EXPECT_TRUE(raw.starts_with("PUT /thing HTTP/1.1\r\n")) << raw;
    // libcurl by default labels data given as post fields as a URL-encoded form, so that default
    // has to be suppressed for the caller to see only the headers it set.
    EXPECT_THAT(WithPrefix(HeaderLines(raw), "Content-Type"), testing::IsEmpty());
    EXPECT_EQ(operation->Result(), HttpResult::Success);
    EXPECT_EQ(operation->Response().responseCode, 204);
}

TEST(CurlHttpTransport, ErrorStatusIsAProtocolErrorWithItsCodeAndBody) {
    nettest::HttplibServer server;
    server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("nothing here", "text/plain");
    });
    server.Start();
    CurlHttpTransport transport;
    const auto operation = transport.Send(Get(server.Url("/missing")));
    ASSERT_TRUE(Finish(transport, operation));

    const auto& response = operation->Response();
    EXPECT_EQ(response.result, HttpResult::ProtocolError);
    EXPECT_EQ(response.responseCode, 404);
    // The error text is the status line itself, including the server's reason phrase.
    EXPECT_EQ(response.error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(response.body, "nothing here");
    // The lookup uses lower case although the server writes Content-Type, so names must match
    // regardless of case.
    EXPECT_EQ(engine::FindHeader(response.headers, "content-type"), "text/plain");
}

TEST(CurlHttpTransport, RefusedConnectionIsAConnectionError) {
    CurlHttpTransport transport;
    const auto operation =
        transport.Send(Get("http://127.0.0.1:" + std::to_string(nettest::UnusedLoopbackPort()) + "/"));
    ASSERT_TRUE(Finish(transport, operation));

    EXPECT_EQ(operation->Result(), HttpResult::ConnectionError);
    // No status line ever arrived, so the code stays 0, which tells this case from a protocol
    // error.
    EXPECT_EQ(operation->Response().responseCode, 0);
    EXPECT_FALSE(operation->Response().error.empty());
    EXPECT_EQ(transport.InFlight(), 0u);
}

TEST(CurlHttpTransport, TimeOutEndsASlowAnswerAsAConnectionError) {
    // Declared before the server, so it is destroyed after it and a handler still waiting never
    // touches a dead gate.
    nettest::Gate release;
    nettest::HttplibServer server;
    server.Server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        release.WaitOpen(std::chrono::seconds(5));
        response.set_content("late", "text/plain");
    });
    server.Start();
    CurlHttpTransport transport;
    HttpRequest request = Get(server.Url("/slow"));
    request.timeoutSeconds = 0.2;
    const auto started = std::chrono::steady_clock::now();
    const auto operation = transport.Send(request);
    // Kept in a variable instead of asserted here, because a failed assertion would return with
    // the gate shut and the server's destructor would wait for the handler.
    const bool finished = Finish(transport, operation);
    release.Open();

    ASSERT_TRUE(finished);
    EXPECT_EQ(operation->Result(), HttpResult::ConnectionError);
    EXPECT_THAT(operation->Response().error, HasSubstr("timed out"));
    // Three seconds is less than the five the handler may wait, so the answer cannot have ended
    // the request by the gate running out.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
}

TEST(CurlHttpTransport, StreamsIntoAFileThatAppearsOnlyOnSuccess) {
    // More than the 16 KB libcurl passes to a write callback by default, so the file has to be put
    // together from several writes.
    const std::string content(100000, 'c');
    nettest::HttplibServer server;
    server.Server().Get("/pack", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(content, "application/octet-stream");
    });
    server.Server().Get("/gone", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("error page", "text/plain");
    });
    server.Start();
    TemporaryFolder folder;
    CurlHttpTransport transport;

    HttpRequest download = Get(server.Url("/pack"));
    download.downloadPath = folder.File("pack.bin");
    const auto done = transport.Send(download);
    HttpRequest failed = Get(server.Url("/gone"));
    failed.downloadPath = folder.File("gone.bin");
    const auto missing = transport.Send(failed);
    // Both downloads are in flight on one transport, so each must keep to its own file and result.
    ASSERT_TRUE(PollUntil(transport, [&] { return done->IsDone() && missing->IsDone(); }));

    EXPECT_EQ(done->Result(), HttpResult::Success);
    // The bytes went to the file and are not held in memory a second time.
    EXPECT_TRUE(done->Response().body.empty());
    EXPECT_EQ(done->Response().bytesReceived, content.size());
    std::ifstream file(download.downloadPath, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, content);
    EXPECT_FALSE(fs::exists(download.downloadPath + ".part"));

    // The error page must not end up under the requested name, where it could be taken for the
    // real download.
    EXPECT_EQ(missing->Result(), HttpResult::ProtocolError);
    EXPECT_FALSE(fs::exists(failed.downloadPath));
    EXPECT_FALSE(fs::exists(failed.downloadPath + ".part"));
}

TEST(CurlHttpTransport, AbortRemovesAPartialDownload) {
    nettest::Gate release;
    nettest::HttplibServer server;
    server.Server().Get("/endless", [&](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [&](size_t offset, httplib::DataSink& sink) {
                                                  // The first call sends 4096 bytes at offset 0. Later
                                                  // calls hold the response open until the gate opens,
                                                  // then return false to end it unfinished.
                                                  if (offset > 0) {
                                                      release.WaitOpen(std::chrono::seconds(5));
                                                      return false;
                                                  }
                                                  const std::string chunk(4096, 'x');
                                                  return sink.write(chunk.data(), chunk.size());
                                              });
    });
    server.Start();
    TemporaryFolder folder;
    CurlHttpTransport transport;
    HttpRequest request = Get(server.Url("/endless"));
    request.downloadPath = folder.File("partial.bin");
    const auto operation = transport.Send(request);
    int completions = 0;
    operation->OnCompleted([&](HttpOperation&) { ++completions; });

    const std::string part = request.downloadPath + ".part";
    // Waits for bytes on disk before aborting; otherwise there might be no partial file yet and
    // its absence afterwards would prove nothing.
    const bool started = PollUntil(transport, [&] {
        std::error_code ignored;
        return fs::exists(part) && fs::file_size(part, ignored) > 0;
    });
    operation->Abort();
    release.Open();

    ASSERT_TRUE(started);
    // Nothing has polled since Abort, so the callback must have run inside it.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(operation->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(operation->Response().error, "Request aborted");
    EXPECT_FALSE(fs::exists(part));
    EXPECT_FALSE(fs::exists(request.downloadPath));
    EXPECT_EQ(transport.InFlight(), 0u);
    // A further poll must not report the same operation again.
    transport.Poll();
    EXPECT_EQ(completions, 1);
}

TEST(CurlHttpTransport, ReadsLocalFiles) {
    TemporaryFolder folder;
    const std::string path = folder.File("table.json");
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the request reads it.
    std::ofstream(path) << R"({"rows":3})";
    CurlHttpTransport transport;
    const auto found = transport.Send(Get("file://" + path));
    const auto missing = transport.Send(Get("file://" + folder.File("absent.json")));
    ASSERT_TRUE(PollUntil(transport, [&] { return found->IsDone() && missing->IsDone(); }));

    EXPECT_EQ(found->Result(), HttpResult::Success);
    EXPECT_EQ(found->Response().body, R"({"rows":3})");
    // A missing file has no HTTP status to report, so it counts as a connection error and not a
    // protocol error.
    EXPECT_EQ(missing->Result(), HttpResult::ConnectionError);
}

TEST(CurlHttpTransport, RefusesMalformedRequestsWithoutSendingThem) {
    nettest::RawHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    CurlHttpTransport transport;
    HttpRequest injected = Get(server.Url("/"));
    // Sent as it stands, the line break would end this header and make X-Injected a header of its
    // own.
    injected.headers = {{"X-Name", "value\r\nX-Injected: 1"}};
    HttpRequest badMethod = Get(server.Url("/"));
    // The space would end the method early and put /other where the target belongs.
    badMethod.method = "GET /other";
    HttpRequest getWithBody = Get(server.Url("/"));
    getWithBody.body = "x";

    for (const auto& request : {injected, badMethod, getWithBody}) {
        const auto operation = transport.Send(request);
        // This leaves the caller time to attach a callback before the operation ends.
        EXPECT_FALSE(operation->IsDone()) << "finishes on a later poll, not inside Send";
        transport.Poll();
        EXPECT_EQ(operation->Result(), HttpResult::DataProcessingError) << request.method;
    }
    // The server looks for connections in slices of 20 ms, so 50 ms gives it time to pick up one
    // that was opened by mistake.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.Received(), "");
}

TEST(CurlHttpTransport, ClosingWithRequestsInFlightCallsNobodyBack) {
    nettest::Gate release;
    nettest::HttplibServer server;
    server.Server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        release.WaitOpen(std::chrono::seconds(5));
        response.set_content("late", "text/plain");
    });
    server.Start();
    // Held outside the inner scope so that its final state can be read after the transport is
    // destroyed.
    std::shared_ptr<HttpOperation> operation;
    bool calledBack = false;
    {
        CurlHttpTransport transport;
        operation = transport.Send(Get(server.Url("/slow")));
        operation->OnCompleted([&](HttpOperation&) { calledBack = true; });
        transport.Poll();
    }
    release.Open();
    // Closing still marks the operation as done, so code that holds on to it does not wait
    // forever.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Result(), HttpResult::ConnectionError);
    EXPECT_FALSE(calledBack);
}

}  // namespace
