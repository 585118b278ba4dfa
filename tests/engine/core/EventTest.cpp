#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "kit/EngineHarness.h"

using engine::Event;
using engine::SceneObject;
using testing::ElementsAre;

namespace {

class Events : public testing::Test {
protected:
    testkit::EngineHarness harness;
    Event<int> event;
    std::vector<std::string> heard;
};

TEST_F(Events, HandlersRunInSubscriptionOrderWithTheArguments) {
    event.Subscribe([&](int v) { heard.push_back("a" + std::to_string(v)); });
    event.Subscribe([&](int v) { heard.push_back("b" + std::to_string(v)); });
    event.Raise(3);
    EXPECT_THAT(heard, ElementsAre("a3", "b3"));
}

TEST_F(Events, DestroyedOwnersAreSkippedAndDropped) {
    SceneObject& owner = SceneObject::Create("Owner");
    event.Subscribe(owner, [&](int) { heard.push_back("owned"); });
    event.Subscribe([&](int) { heard.push_back("free"); });
    engine::Destroy(owner);
    event.Raise(0);
    EXPECT_THAT(heard, ElementsAre("owned", "free"))
        << "a destroy asked for is not done before the frame ends";
    harness.Step();
    heard.clear();
    event.Raise(0);
    EXPECT_THAT(heard, ElementsAre("free"));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(Events, SubscribingDuringARaiseWaitsForTheNextRaise) {
    event.Subscribe([&](int) {
        heard.push_back("first");
        event.Subscribe([&](int) { heard.push_back("added"); });
    });
    event.Raise(0);
    EXPECT_THAT(heard, ElementsAre("first"));
    heard.clear();
    event.Raise(0);
    EXPECT_THAT(heard, ElementsAre("first", "added"));
}

TEST_F(Events, UnsubscribingDuringARaiseTakesEffectAtOnce) {
    engine::Connection second;
    event.Subscribe([&](int) {
        heard.push_back("first");
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int) { heard.push_back("second"); });
    engine::Connection self;
    self = event.Subscribe([&](int) {
        heard.push_back("self");
        event.Unsubscribe(self);
    });
    event.Raise(0);
    event.Raise(0);
    EXPECT_THAT(heard, ElementsAre("first", "self", "first"));
}

TEST_F(Events, NestedRaisesAndOwnerKeys) {
    int depth = 0;
    event.Subscribe(this, [&](int v) {
        heard.push_back(std::to_string(v));
        if (depth++ == 0) event.Raise(v + 1);
    });
    event.Raise(1);
    EXPECT_THAT(heard, ElementsAre("1", "2"));
    event.UnsubscribeAll(this);
    EXPECT_TRUE(event.Empty());
}

}  // namespace

namespace {
TEST(EventRemoval, UnsubscribingSeveralAtOnceOutsideARaise) {
    testkit::EngineHarness harness;
    Event<int> event;
    int owner = 0;
    std::vector<int> heard;
    for (int i = 0; i < 5; ++i)
        event.Subscribe(&owner, [&heard, i](int) { heard.push_back(i); });
    const engine::Connection kept = event.Subscribe([&heard](int) { heard.push_back(9); });
    event.UnsubscribeAll(&owner);
    event.Raise(0);
    EXPECT_EQ(heard, (std::vector<int>{9}));
    event.Unsubscribe(kept);
    event.Clear();
    EXPECT_TRUE(event.Empty());
}
}  // namespace
