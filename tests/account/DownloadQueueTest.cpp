// The download queue: its limit, its order, joined requests and the limit from the title data.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AccountFixture.h"
#include "account/GameEngineLoadBalancer.h"
#include "debug/Autoplay.h"
#include "engine/core/Time.h"

using accounttest::AccountFixture;
using courtrover::GameEngineLoadBalancer;
using courtrover::GameEngineLoadBalancerTask;
using engine::ScriptedAnswer;
using testing::ElementsAre;

namespace {

// Every answer carries its own address as the body, so done records the order of the callbacks
// while SentUrls records the order of sending. Comparing the two separates what the queue sent
// from what it delivered.
class DownloadQueue : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        queue = GameEngineLoadBalancer::Instance();
        // Each fetch answers its own address after two frames.
        transport->SetResponder([](const engine::HttpRequest& request) -> std::optional<ScriptedAnswer> {
            // The delay keeps requests in flight between steps. Without it the tests could not see
            // a full queue or join a request already sent.
            return ScriptedAnswer::Ok(request.url).AfterFrames(2);
        });
    }

    void Fetch(const std::string& url,
               GameEngineLoadBalancer::Type type = GameEngineLoadBalancer::Type::Texture,
               GameEngineLoadBalancer::Priority priority = GameEngineLoadBalancer::Priority::Default,
               const std::string& caller = "") {
        queue->Download(
            url, url, type,
            [](GameEngineLoadBalancerTask& task) {
                // The request is built when the queue calls back with the task, not when Download
                // is called. A callback that leaves webRequest unset gets an error result, as the
                // last test shows.
                engine::HttpRequest request;
                request.url = task.url;
                task.webRequest = request;
            },
            [this, caller](engine::HttpOperation& op) { done.push_back(caller + op.Response().body); },
            priority);
    }

    std::vector<std::string> SentUrls() const {
        std::vector<std::string> urls;
        for (const auto& request : transport->Requests())
            urls.push_back(request.url);
        return urls;
    }

    GameEngineLoadBalancer* queue = nullptr;
    std::vector<std::string> done;
};

// Of 20 fetches, 8 go out in the first frame and the other 12 follow as places come free. All
// answers take equally long, so the callbacks arrive in the order of sending.
TEST_F(DownloadQueue, AtMostEightInFlightServedInOrder) {
    for (int i = 0; i < 20; ++i)
        Fetch("https://cdn.test/" + std::to_string(i) + ".png");
    harness.Step();
    EXPECT_EQ(transport->Requests().size(), 8u);
    EXPECT_EQ(queue->active.size(), 8u);
    ASSERT_TRUE(harness.StepUntil([&] { return done.size() == 20; }, 200));
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i)
        expected.push_back("https://cdn.test/" + std::to_string(i) + ".png");
    EXPECT_EQ(SentUrls(), expected);
    EXPECT_EQ(done, expected);
    EXPECT_EQ(queue->countMaximumActiveWebRequests, 8);
    EXPECT_EQ(queue->countActiveWebRequests(), 0);
    // The queue still needs a frame after its last callback before it counts as stopped.
    harness.Step();
    EXPECT_FALSE(queue->IsRunning());
}

// Four asks make two requests. The second joins while the first is still waiting, the third joins
// when it is already in flight, and the fourth has the same address but another type and is
// fetched separately.
TEST_F(DownloadQueue, SameAddressJoinsOtherTypeDoesNot) {
    Fetch("https://cdn.test/a.png", GameEngineLoadBalancer::Type::Texture,
          GameEngineLoadBalancer::Priority::Default, "first:");
    Fetch("https://cdn.test/a.png", GameEngineLoadBalancer::Type::Texture,
          GameEngineLoadBalancer::Priority::Default, "second:");
    harness.Step();  // in flight now
    Fetch("https://cdn.test/a.png", GameEngineLoadBalancer::Type::Texture,
          GameEngineLoadBalancer::Priority::Default, "third:");
    Fetch("https://cdn.test/a.png", GameEngineLoadBalancer::Type::File,
          GameEngineLoadBalancer::Priority::Default, "file:");
    ASSERT_TRUE(harness.StepUntil([&] { return done.size() == 4; }, 100));
    EXPECT_EQ(transport->Requests().size(), 2u);
    EXPECT_THAT(done, ElementsAre("first:https://cdn.test/a.png", "second:https://cdn.test/a.png",
                                  "third:https://cdn.test/a.png", "file:https://cdn.test/a.png"));
}

TEST_F(DownloadQueue, ACallbackAskingForAnAddressFinishedInTheSameFrameJoinsIt) {
    // The queue sends at once what it holds when it starts; a and b go together one frame later and answer
    // in the same frame. a's callback asks for b, which is then finished but not yet called back.
    Fetch("https://cdn.test/first");
    queue->Download(
        "https://cdn.test/a", "https://cdn.test/a", GameEngineLoadBalancer::Type::Texture,
        [](GameEngineLoadBalancerTask& task) {
            engine::HttpRequest request;
            request.url = task.url;
            task.webRequest = request;
        },
        [this](engine::HttpOperation& op) {
            done.push_back(op.Response().body);
            Fetch("https://cdn.test/b", GameEngineLoadBalancer::Type::Texture,
                  GameEngineLoadBalancer::Priority::Default, "again:");
        },
        GameEngineLoadBalancer::Priority::Default);
    Fetch("https://cdn.test/b");
    // The wait ends in the first frame that brings done to two or more. Finding all four entries
    // right afterwards therefore proves that a, b and the repeated ask were called back within one
    // frame.
    ASSERT_TRUE(harness.StepUntil([&] { return done.size() >= 2; }, 100));
    // All in that one frame: a, b, and the second ask for b with b's own answer.
    EXPECT_THAT(done, ElementsAre("https://cdn.test/first", "https://cdn.test/a", "https://cdn.test/b",
                                  "again:https://cdn.test/b"));
    // The extra frames would let a second request for b appear if one had been queued. There are
    // four callbacks but three downloads, as a joined ask does not count as one.
    harness.StepFrames(5);
    EXPECT_EQ(transport->Requests().size(), 3u);
    EXPECT_EQ(queue->countDownloaded, 3);
}

TEST_F(DownloadQueue, AutomatedPlaysSlowNetworkSendsEachRequestThreeToTenGameSecondsLate) {
    courtrover::Autoplay* autoplay = courtrover::Autoplay::Instance();
    autoplay->IsAutoplayActive = true;
    autoplay->simulateSlowNetworkConnections = true;
    // The wait runs on game time: at twice real speed, which automated play sets every frame, it takes half
    // as long.
    autoplay->timeScaleMenu = 2;
    // Set here as well, so that the first frame already runs at the doubled speed.
    engine::Time::SetTimeScale(2);
    for (int i = 0; i < 10; ++i)
        Fetch("https://cdn.test/" + std::to_string(i));
    harness.Step();
    // Taken out of the queue and counted in flight at once; only the sending waits.
    EXPECT_TRUE(transport->Requests().empty());
    EXPECT_EQ(queue->active.size(), 8u);
    EXPECT_EQ(queue->countActiveWebRequests(), 8);
    const double start = harness.Clock().RealSeconds();
    std::vector<double> sentAt;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            // Several requests can go out in one frame, so the loop records the same time for each
            // new one.
            while (sentAt.size() < transport->Requests().size())
                sentAt.push_back(harness.Clock().RealSeconds() - start);
            return done.size() == 10;
        },
        2000));
    ASSERT_EQ(sentAt.size(), 10u);
    // Three to ten game seconds at double speed are 1.5 to 5 real seconds, and 0.02 allows for
    // about one frame. Only the first eight are bounded, since the last two must first wait for a
    // free place.
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_GE(sentAt[i], 1.5 - 0.02) << i;
        EXPECT_LE(sentAt[i], 5.0 + 0.02) << i;
    }
    // Drawn anew for each request.
    EXPECT_NE(sentAt[0], sentAt[1]);
    engine::Time::SetTimeScale(1);
}

// Requests 0 to 7 are in flight and 8 is waiting when the urgent one arrives. It takes position 8
// in the order of sending, ahead of the one that had waited longer.
TEST_F(DownloadQueue, TopGoesNext) {
    for (int i = 0; i < 9; ++i)
        Fetch("https://cdn.test/" + std::to_string(i));
    harness.Step();
    Fetch("https://cdn.test/top", GameEngineLoadBalancer::Type::Texture,
          GameEngineLoadBalancer::Priority::Top);
    ASSERT_TRUE(harness.StepUntil([&] { return done.size() == 10; }, 100));
    EXPECT_EQ(SentUrls().at(8), "https://cdn.test/top");
}

// A MaxTasks of 0 leaves the queue's limit of 8 alone, while 3 replaces it, so 12 fetches send 8
// and then 3 in their first frame.
TEST_F(DownloadQueue, LimitFromTheTitleDataAboveZeroOnly) {
    for (const auto& [maxTasks, expected] : {std::pair{0, 8u}, std::pair{3, 3u}}) {
        account->Backend.emplace();
        account->Backend->LoadBalancer.emplace();
        account->Backend->LoadBalancer->MaxTasks = maxTasks;
        // The limit is set again in each round so that no value carries over from the one before.
        queue->maxTasks = 8;
        transport->ClearRequests();
        done.clear();
        for (int i = 0; i < 12; ++i)
            Fetch("https://cdn.test/" + std::to_string(maxTasks) + "/" + std::to_string(i));
        harness.Step();
        EXPECT_EQ(transport->Requests().size(), expected) << maxTasks;
        // Waiting for the queue to stop, and not just for the twelfth callback, lets the next
        // round begin with an idle queue.
        ASSERT_TRUE(harness.StepUntil([&] { return done.size() == 12 && !queue->IsRunning(); }, 200));
    }
}

// The task without a request still gets its callback, with an error result, and is called back
// before the fetch queued behind it. Callers can therefore count on an answer even when nothing
// was sent.
TEST_F(DownloadQueue, ATaskWithoutARequestDoesNotStopTheQueue) {
    queue->Download(
        "https://cdn.test/none", "https://cdn.test/none", GameEngineLoadBalancer::Type::File,
        [](GameEngineLoadBalancerTask&) {},
        [this](engine::HttpOperation& op) { done.push_back(std::string(engine::ToString(op.Result()))); },
        GameEngineLoadBalancer::Priority::Default);
    Fetch("https://cdn.test/after");
    ASSERT_TRUE(harness.StepUntil([&] { return done.size() == 2; }, 100));
    EXPECT_THAT(done, ElementsAre("DataProcessingError", "https://cdn.test/after"));
}

}  // namespace
