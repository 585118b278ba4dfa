/*
 * Checks that LockstepHttpTransport ties answers to its own polls, however slowly the transport it
 * wraps replies. Requests wait until Poll, which sends them to the scripted server one at a time
 * and finishes each before the next. The fixture keeps its own pointer to that server, so tests
 * can see which requests got through, even after the outer transport is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/net/LockstepHttpTransport.h"
#include "engine/net/ScriptedHttpTransport.h"

using engine::HttpOperation;
using engine::HttpRequest;
using engine::HttpResult;
using engine::ScriptedAnswer;

namespace {

class Lockstep : public testing::Test {
protected:
    // Declared before transport, whose initializer uses it.
    std::shared_ptr<engine::ScriptedHttpTransport> server =
        std::make_shared<engine::ScriptedHttpTransport>(std::make_shared<engine::ManualClock>());
    // Held by pointer so that a test can close the transport midway with reset.
    std::unique_ptr<engine::LockstepHttpTransport> transport =
        std::make_unique<engine::LockstepHttpTransport>(server);
    // Destroyed before transport, since members go in reverse order; the callbacks that write here
    // are not run when the transport closes.
    std::vector<std::string> answered;

    // A request whose answer is noted by its address.
    std::shared_ptr<HttpOperation> Send(const std::string& url) {
        HttpRequest request;
        request.url = url;
        auto operation = transport->Send(std::move(request));
        operation->OnCompleted([this](HttpOperation& done) { answered.push_back(done.Request().url); });
        return operation;
    }
};

TEST_F(Lockstep, EveryAnswerArrivesAtTheFirstPollHoweverManyPollsTheServerTakesOneRequestAtATime) {
    // Seven frames of the inner server have to fit into a single outer Poll.
    server->Enqueue(ScriptedAnswer::Ok("slow").AfterFrames(7));
    server->Enqueue(ScriptedAnswer::Ok("quick"));
    const auto slow = Send("http://a/slow");
    const auto quick = Send("http://a/quick");
    std::vector<size_t> sentWhenSlowAnswered;
    slow->OnCompleted([&](HttpOperation&) { sentWhenSlowAnswered.push_back(server->Requests().size()); });
    EXPECT_EQ(transport->InFlight(), 2u);
    EXPECT_TRUE(server->Requests().empty()) << "nothing goes out before the poll";

    transport->Poll();
    EXPECT_THAT(answered, testing::ElementsAre("http://a/slow", "http://a/quick")) << "in the order sent";
    EXPECT_EQ(slow->Response().body, "slow");
    EXPECT_EQ(quick->Response().body, "quick");
    EXPECT_THAT(sentWhenSlowAnswered, testing::ElementsAre(1u))
        << "the second went out after the first's answer";
    EXPECT_EQ(transport->InFlight(), 0u);
}

TEST_F(Lockstep, ARequestSentFromAnAnswerWaitsForTheNextPoll) {
    std::shared_ptr<HttpOperation> followUp;
    // The callback runs inside Poll, so this Send reaches the transport while it is still working
    // through its queue.
    Send("http://a/first")->OnCompleted([&](HttpOperation&) { followUp = Send("http://a/second"); });
    transport->Poll();
    ASSERT_TRUE(followUp);
    EXPECT_FALSE(followUp->IsDone());
    // The follow-up is queued in the outer transport only; the server has seen just the first
    // request.
    EXPECT_EQ(server->Requests().size(), 1u);
    transport->Poll();
    EXPECT_TRUE(followUp->IsDone());
    EXPECT_THAT(answered, testing::ElementsAre("http://a/first", "http://a/second"));
}

TEST_F(Lockstep, AnAbortedRequestEndsAtOnceAndNeverGoesOut) {
    const auto aborted = Send("http://a/aborted");
    aborted->Abort();
    // The result is there before any poll.
    EXPECT_EQ(aborted->Result(), HttpResult::ConnectionError);
    transport->Poll();
    EXPECT_TRUE(server->Requests().empty());
    // A single entry shows that the poll did not report the aborted request a second time.
    EXPECT_THAT(answered, testing::ElementsAre("http://a/aborted"));
}

TEST_F(Lockstep, ClosingEndsTheWaitingRequestsWithoutCallingBack) {
    const auto waiting = Send("http://a/waiting");
    transport.reset();
    EXPECT_TRUE(waiting->IsDone());
    EXPECT_EQ(waiting->Result(), HttpResult::ConnectionError);
    EXPECT_TRUE(answered.empty());
    // No poll took place, so closing must drop the request and not send it on the way out.
    EXPECT_TRUE(server->Requests().empty());
}

}  // namespace
