/*
 * Checks how the Net service drives its transports inside the engine's frames: when an answer
 * reaches components, what becomes of requests when the transport is swapped, and how pings are
 * timed. The fixture brings up an engine and then hands Net a scripted transport, so tests queue
 * answers, send through Net and step the harness until the polls deliver them. The two tests
 * without the fixture look at the state a new engine starts with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/net/Net.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "kit/EngineHarness.h"

using engine::HttpOperation;
using engine::HttpRequest;
using engine::HttpResult;
using engine::Net;
using engine::NetworkReachability;
using engine::ScriptedAnswer;
using engine::ScriptedHttpTransport;

namespace {

HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

class Caller : public engine::Component {
public:
    // Both frame numbers start at -1 for "not yet", so a routine that never resumes can't match an
    // expected frame.
    int resumedOnFrame = -1;
    int answerSeenInUpdateOnFrame = -1;
    std::shared_ptr<HttpOperation> operation;

    engine::Routine Fetch(std::string url) {
        // Kept in the member before waiting, so Update can watch the same operation while the
        // routine is suspended.
        operation = Net::Send(Get(std::move(url)));
        co_await operation;
        resumedOnFrame = engine::Time::FrameCount();
    }

    void Update() override {
        // The test for < 0 records the first frame only; without it each later Update would
        // overwrite the number.
        if (operation && operation->IsDone() && answerSeenInUpdateOnFrame < 0)
            answerSeenInUpdateOnFrame = engine::Time::FrameCount();
    }
};

class NetService : public testing::Test {
protected:
    // Declared before the transport, so the engine exists when SetUp runs and is torn down after
    // the fixture's own pointer is released.
    testkit::EngineHarness harness;
    std::shared_ptr<ScriptedHttpTransport> scripted = std::make_shared<ScriptedHttpTransport>();

    void SetUp() override { Net::SetTransport(scripted); }
};

TEST(NetDefaults, UseLibcurlAndReportTheLocalNetwork) {
    testkit::EngineHarness harness;
    EXPECT_NE(dynamic_cast<engine::CurlHttpTransport*>(&Net::Transport()), nullptr);
    EXPECT_EQ(Net::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(engine::ToString(NetworkReachability::ReachableViaCarrierDataNetwork),
              "ReachableViaCarrierDataNetwork");
}

TEST_F(NetService, AnswersArriveInTheInputPhaseBeforeUpdatesAndRoutines) {
    scripted->Enqueue(ScriptedAnswer::Ok("hello").AfterFrames(2));
    auto& caller = engine::SceneObject::Create("Caller").AddComponent<Caller>();
    harness.Step();
    const int startFrame = engine::Time::FrameCount();
    caller.StartRoutine(caller.Fetch("http://host/hello"));
    // Two steps more than the answer needs, so one that comes slightly late shows as a wrong frame
    // number rather than as an unfinished operation.
    harness.StepFrames(5);

    ASSERT_TRUE(caller.operation->IsDone());
    EXPECT_EQ(caller.operation->Response().body, "hello");
    // Sent after frame N's poll; the polls of N+1 and N+2 wait; N+3 answers, in time for that frame's
    // Update and routines.
    EXPECT_EQ(caller.answerSeenInUpdateOnFrame, startFrame + 3);
    EXPECT_EQ(caller.resumedOnFrame, startFrame + 3);
}

TEST_F(NetService, AReplacedTransportIsPolledUntilItsRequestsAreDone) {
    // With three polls to wait, this request is still open when the transport is replaced; the
    // fourth of the five steps answers it.
    scripted->Enqueue(ScriptedAnswer::Ok("old").AfterFrames(3));
    const auto early = Net::Send(Get("http://host/early"));
    auto replacement = std::make_shared<ScriptedHttpTransport>();
    replacement->Enqueue(ScriptedAnswer::Ok("new"));
    Net::SetTransport(replacement);
    const auto late = Net::Send(Get("http://host/late"));
    harness.StepFrames(5);

    EXPECT_EQ(early->Response().body, "old");
    EXPECT_EQ(late->Response().body, "new");
    // One request on each side shows that a request stays with the transport that was current when
    // it was sent.
    EXPECT_EQ(scripted->Requests().size(), 1u);
    EXPECT_EQ(replacement->Requests().size(), 1u);
}

TEST_F(NetService, ExtraTransportsArePolledEachFrame) {
    auto extra = std::make_shared<ScriptedHttpTransport>();
    extra->Enqueue(ScriptedAnswer::Ok());
    Net::PollEachFrame(extra);
    // Sent directly to the extra transport, which never becomes Net's own, so only the polling
    // registered above can finish it.
    const auto operation = extra->Send(Get("http://host/"));
    harness.Step();
    EXPECT_TRUE(operation->IsDone());
}

TEST_F(NetService, PingTimesAHeadRequestToTheHost) {
    scripted->Enqueue(ScriptedAnswer::Status(404).AfterSeconds(0.25));
    const auto ping = Net::StartPing("203.0.113.7");
    // 0.2 s is short of the scripted 0.25 s; the second advance brings the total to 0.4 s.
    harness.Advance(0.2f);
    EXPECT_FALSE(ping->IsDone());
    // -1 is the time of a ping that has no answer yet.
    EXPECT_EQ(ping->Time(), -1);
    harness.Advance(0.2f);

    ASSERT_TRUE(ping->IsDone());
    // Any answer is a round trip; the time is what the transport measured (whole frames here).
    EXPECT_NEAR(ping->Time(), 267, 17);
    ASSERT_EQ(scripted->Requests().size(), 1u);
    EXPECT_EQ(scripted->Requests()[0].method, "HEAD");
    EXPECT_EQ(scripted->Requests()[0].url, "http://203.0.113.7/");
}

TEST_F(NetService, PingsThatCannotBeAnsweredNeverFinish) {
    scripted->SetResponder([](const HttpRequest&) { return ScriptedAnswer::ConnectionFailure(); });
    const auto unanswered = Net::StartPing("ping.example");
    const auto notAHost = Net::StartPing("host/path?x=1");
    // Switched off only after the first two pings, so that it affects the third alone.
    Net::SetInternetReachability(NetworkReachability::NotReachable);
    const auto offline = Net::StartPing("ping.example");
    harness.StepFrames(10);

    EXPECT_FALSE(unanswered->IsDone());
    EXPECT_FALSE(notAHost->IsDone());
    EXPECT_FALSE(offline->IsDone());
    EXPECT_EQ(scripted->Requests().size(), 1u) << "only the plain host was asked while reachable";
}

TEST_F(NetService, APingAnswerStandsInForTheNetwork) {
    Net::SetPingAnswer(42);
    const auto ping = Net::StartPing("ping.example");
    // Even a fixed answer isn't given inside StartPing; it takes a step to arrive.
    EXPECT_FALSE(ping->IsDone());
    harness.Step();
    EXPECT_TRUE(ping->IsDone());
    EXPECT_EQ(ping->Time(), 42);
    EXPECT_TRUE(scripted->Requests().empty());
}

TEST(NetPerRun, EveryEngineStartsWithAFreshService) {
    {
        // This engine is gone at the closing brace, before the next one is built, so the settings
        // changed here must not reach it.
        testkit::EngineHarness harness;
        Net::SetInternetReachability(NetworkReachability::NotReachable);
        Net::SetTransport(std::make_shared<ScriptedHttpTransport>());
    }
    testkit::EngineHarness harness;
    EXPECT_EQ(Net::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(dynamic_cast<ScriptedHttpTransport*>(&Net::Transport()), nullptr);
}

}  // namespace
