/*
 * Checks the scripted transport on its own, with a manual clock and no engine, so that a test
 * decides when time passes and when a poll happens. Requests go in through Send and are matched
 * with a queued answer first and the responder second; the outcome shows on the operation only
 * after a poll, unless it is aborted. The tests cover delays, time limits, aborts, calls made from
 * within completions, and downloads to a file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/net/ScriptedHttpTransport.h"

using engine::HttpOperation;
using engine::HttpRequest;
using engine::HttpResult;
using engine::ScriptedAnswer;
using engine::ScriptedHttpTransport;

namespace {

class Scripted : public testing::Test {
protected:
    // Must stay above the transport: members are initialized in order of declaration, and the
    // transport's initializer uses the clock.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    ScriptedHttpTransport transport{clock};

    static HttpRequest Post(std::string url, std::string body = {}) {
        HttpRequest request;
        request.method = "POST";
        request.url = std::move(url);
        request.body = std::move(body);
        return request;
    }

    // One frame: the clock moves on, then the transport is polled.
    void Frame(double seconds = 1.0 / 60.0) {
        // Advancing first lets the poll see the new time; the other way round, a timed answer
        // would come one frame later.
        clock->Advance(seconds);
        transport.Poll();
    }
};

TEST_F(Scripted, AnswersInSendingOrderThenFromTheResponderAndRecordsEveryRequest) {
    transport.Enqueue(ScriptedAnswer::Ok("first"));
    transport.Enqueue(ScriptedAnswer::Status(404, "missing"));
    // Asked only once the two queued answers are used up, here for c and d. An empty optional
    // means it has no answer, which ends d in a connection error naming the method and URL.
    transport.SetResponder([](const HttpRequest& request) -> std::optional<ScriptedAnswer> {
        if (request.url.ends_with("/known")) return ScriptedAnswer::Ok("from responder");
        return std::nullopt;
    });
    const auto a = transport.Send(Post("http://host/a", "1"));
    const auto b = transport.Send(Post("http://host/b"));
    const auto c = transport.Send(Post("http://host/known"));
    const auto d = transport.Send(Post("http://host/unknown"));
    EXPECT_FALSE(a->IsDone()) << "answers come at a poll, never inside Send";
    Frame();

    EXPECT_EQ(a->Result(), HttpResult::Success);
    EXPECT_EQ(a->Response().body, "first");
    // The body "1" is one byte long.
    EXPECT_EQ(a->Response().bytesSent, 1u);
    EXPECT_EQ(b->Result(), HttpResult::ProtocolError);
    EXPECT_EQ(b->Response().responseCode, 404);
    // For a protocol error the text is the status line, not the scripted body "missing".
    EXPECT_EQ(b->Response().error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(c->Response().body, "from responder");
    EXPECT_EQ(d->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(d->Response().error, "No scripted answer for POST http://host/unknown");
    ASSERT_EQ(transport.Requests().size(), 4u);
    EXPECT_EQ(transport.Requests()[0].body, "1");
    EXPECT_EQ(transport.Requests()[3].url, "http://host/unknown");
}

// One row of the delay table. A timeoutSeconds of 0 sets no limit: the three_frames case waits
// through 0.4 s with it and still succeeds.
struct DelayCase {
    const char* name;
    ScriptedAnswer answer;
    double timeoutSeconds;
    int answeredAtFrame;  // frames after the send
    HttpResult result;
};

// Test names carry the case's name, not its bytes.
void PrintTo(const DelayCase& c, std::ostream* out) {
    *out << c.name;
}

class ScriptedDelays : public Scripted, public testing::WithParamInterface<DelayCase> {};

TEST_P(ScriptedDelays, AnswerOnTheRightFrame) {
    const DelayCase& c = GetParam();
    transport.Enqueue(c.answer);
    HttpRequest request = Post("http://host/call");
    request.timeoutSeconds = c.timeoutSeconds;
    const auto operation = transport.Send(request);
    int frame = 0;
    // The cap keeps an operation that never finishes from hanging the run; the frame count is then
    // 1000 and fails the check below.
    while (!operation->IsDone() && frame < 1000) {
        Frame(0.1);
        ++frame;
    }
    EXPECT_EQ(frame, c.answeredAtFrame);
    EXPECT_EQ(operation->Result(), c.result);
}

// AfterFrames(3) lets three polls pass and answers at the fourth. With 0.1 s frames, a 0.25 s
// delay is over at the third poll (0.3 s), and a 0.35 s limit at the fourth (0.4 s), long before
// the 5 s answer it cuts off.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptedDelays,
    testing::Values(
        DelayCase{"next_poll", ScriptedAnswer::Ok(), 0, 1, HttpResult::Success},
        DelayCase{"three_frames", ScriptedAnswer::Ok().AfterFrames(3), 0, 4, HttpResult::Success},
        // 0.1 s frames: 0.45 s have passed at the fifth poll.
        DelayCase{"half_a_second", ScriptedAnswer::Ok().AfterSeconds(0.45), 0, 5, HttpResult::Success},
        DelayCase{"answer_within_time_out", ScriptedAnswer::Ok().AfterSeconds(0.25), 1.0, 3,
                  HttpResult::Success},
        DelayCase{"time_out_first", ScriptedAnswer::Ok().AfterSeconds(5), 0.35, 4,
                  HttpResult::ConnectionError},
        DelayCase{"failure", ScriptedAnswer::DataProcessingFailure(), 0, 1, HttpResult::DataProcessingError}),
    [](const testing::TestParamInfo<DelayCase>& info) { return info.param.name; });

TEST_F(Scripted, AbortEndsAtOnceAndTheLateAnswerIsDropped) {
    transport.Enqueue(ScriptedAnswer::Ok().AfterFrames(2));
    const auto operation = transport.Send(Post("http://host/call"));
    int completions = 0;
    // Abort calls this before it returns, since the count is already 1 on the line after it.
    operation->OnCompleted([&](HttpOperation& done) {
        ++completions;
        EXPECT_EQ(done.Response().error, "Request aborted");
    });
    operation->Abort();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(transport.InFlight(), 0u);
    // Four polls go past the third, at which the scripted answer would have been due, so a second
    // completion would be caught.
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(operation->Result(), HttpResult::ConnectionError);
}

TEST_F(Scripted, CompletionsMaySendAndAbortOtherRequests) {
    transport.SetResponder([](const HttpRequest&) { return ScriptedAnswer::Ok("answer"); });
    std::shared_ptr<HttpOperation> follower;
    // Sent before the first request on purpose: answers go out in sending order, so the victim is
    // done by the time the other's completion aborts it.
    const auto victim = transport.Send(Post("http://host/victim"));
    const auto first = transport.Send(Post("http://host/first"));
    // The victim is answered in the same poll, before the first; the first's completion then finds it done.
    first->OnCompleted([&](HttpOperation&) {
        // Send runs here in the middle of Poll, so the transport has to cope with new requests
        // while it is handing out answers.
        follower = transport.Send(Post("http://host/follower"));
        victim->Abort();
    });
    Frame();
    ASSERT_TRUE(follower);
    EXPECT_FALSE(follower->IsDone()) << "a request sent during a poll is answered at the next one";
    // Aborting a finished operation leaves its result as it was.
    EXPECT_EQ(victim->Result(), HttpResult::Success);
    Frame();
    EXPECT_EQ(follower->Response().body, "answer");
}

TEST_F(Scripted, SuccessfulDownloadsAreWrittenToTheirFile) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("courtrover-scripted-" + std::to_string(::getpid()));
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    std::filesystem::create_directories(folder);
    transport.Enqueue(ScriptedAnswer::Ok("content"));
    transport.Enqueue(ScriptedAnswer::Status(500, "error page"));
    HttpRequest good = Post("http://host/good");
    good.method = "GET";
    good.downloadPath = (folder / "good.bin").string();
    // A copy of the good request, so the two differ only in the target path and in the answer they
    // draw from the queue.
    HttpRequest bad = good;
    bad.downloadPath = (folder / "bad.bin").string();
    const auto goodOperation = transport.Send(good);
    const auto badOperation = transport.Send(bad);
    Frame();

    std::ifstream file(good.downloadPath);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "content");
    // The content goes to the file instead of the response body, not to both.
    EXPECT_TRUE(goodOperation->Response().body.empty());
    EXPECT_EQ(badOperation->Result(), HttpResult::ProtocolError);
    // The 500 answer has a body too, but an error page must not end up where the caller expects
    // the download.
    EXPECT_FALSE(std::filesystem::exists(bad.downloadPath));
    // The checks above are EXPECTs, which carry on after a failure, so a failed one still lets the
    // folder be removed.
    std::filesystem::remove_all(folder);
}

}  // namespace
