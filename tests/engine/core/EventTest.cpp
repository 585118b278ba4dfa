/*
 * Checks who may raise an event, the order its handlers run in, and what happens when subscribers
 * go away or the list changes in the middle of a raise. The fixture holds an owner whose only job
 * is to raise and clear; handlers append to a shared list of words that shows which ran and when.
 * Handlers are removed by the connection returned on subscribing, by a subscriber key, or by the
 * destruction of an engine object given as subscriber.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "kit/EngineHarness.h"

using engine::SceneObject;
using testing::ElementsAre;

namespace {

// The owner of the event under test, raising it for the test.
struct EventOwner {
    engine::Event<EventOwner, int> event;
    void Raise(int value) { event.Raise(value); }
    void Clear() { event.Clear(); }
};

// Lack of access inside a requires expression makes the concept false instead of stopping the
// build. That works only because E is a template parameter, so the check cannot be written
// straight into the asserts below.
template <class E>
concept RaisableFromOutside = requires(E& event) {
    event.Raise(1);
};
template <class E>
concept ClearableFromOutside = requires(E& event) {
    event.Clear();
};
static_assert(!RaisableFromOutside<engine::Event<EventOwner, int>>, "only the owner raises an event");
static_assert(!ClearableFromOutside<engine::Event<EventOwner, int>>, "only the owner clears an event");

class Events : public testing::Test {
protected:
    testkit::EngineHarness harness;
    EventOwner owner;
    // Bound to the owner's member, so the owner has to be declared first.
    engine::Event<EventOwner, int>& event = owner.event;
    std::vector<std::string> heard;
};

TEST_F(Events, HandlersRunInSubscriptionOrderWithTheArguments) {
    event.Subscribe([&](int v) { heard.push_back("a" + std::to_string(v)); });
    event.Subscribe([&](int v) { heard.push_back("b" + std::to_string(v)); });
    owner.Raise(3);
    EXPECT_THAT(heard, ElementsAre("a3", "b3"));
}

TEST_F(Events, DestroyedSubscribersAreSkippedAndDropped) {
    SceneObject& subscriber = SceneObject::Create("Subscriber");
    event.Subscribe(subscriber, [&](int) { heard.push_back("owned"); });
    event.Subscribe([&](int) { heard.push_back("free"); });
    // Only queued here: the object lives until the frame ends, so the next raise still reaches its
    // handler.
    engine::Destroy(subscriber);
    owner.Raise(0);
    EXPECT_THAT(heard, ElementsAre("owned", "free"))
        << "a destroy asked for is not done before the frame ends";
    EXPECT_EQ(event.Count(), 2u);
    harness.Step();
    EXPECT_EQ(event.Count(), 1u) << "a destroyed subscriber no longer counts, before any raise";
    heard.clear();
    owner.Raise(0);
    EXPECT_THAT(heard, ElementsAre("free"));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(Events, SubscribingDuringARaiseWaitsForTheNextRaise) {
    event.Subscribe([&](int) {
        heard.push_back("first");
        event.Subscribe([&](int) { heard.push_back("added"); });
    });
    owner.Raise(0);
    EXPECT_THAT(heard, ElementsAre("first"));
    heard.clear();
    // The first handler subscribes another one on this raise too; that one waits in turn, so
    // "added" is heard once.
    owner.Raise(0);
    EXPECT_THAT(heard, ElementsAre("first", "added"));
}

TEST_F(Events, UnsubscribingDuringARaiseTakesEffectAtOnce) {
    engine::Connection second;
    event.Subscribe([&](int) {
        heard.push_back("first");
        // Captured by reference because the connection is assigned only after this handler exists.
        // The first raise drops the second handler before its turn; the next raise passes a
        // connection already removed.
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int) { heard.push_back("second"); });
    engine::Connection self;
    self = event.Subscribe([&](int) {
        heard.push_back("self");
        event.Unsubscribe(self);
    });
    owner.Raise(0);
    owner.Raise(0);
    EXPECT_THAT(heard, ElementsAre("first", "self", "first"));
}

TEST_F(Events, NestedRaisesAndOwnerKeys) {
    int depth = 0;
    event.Subscribe(this, [&](int v) {
        heard.push_back(std::to_string(v));
        // Only the outermost call raises again, with 2 after 1; without the depth check the
        // handler would call itself without end.
        if (depth++ == 0) owner.Raise(v + 1);
    });
    owner.Raise(1);
    EXPECT_THAT(heard, ElementsAre("1", "2"));
    event.UnsubscribeAll(this);
    EXPECT_TRUE(event.Empty());
}

struct Interface {
    virtual ~Interface() = default;
    virtual void Hear() {}
};

// A component whose engine object is not its first base: its `this` and its object differ in address.
class Listener : public Interface, public engine::Component {
public:
    void Listen(engine::Event<EventOwner, int>& event, std::vector<std::string>& heard) {
        // The list is captured by reference and has to outlive the subscription.
        event.Subscribe(this, [&heard](int) { heard.push_back("listener"); });
    }
    void StopListening(engine::Event<EventOwner, int>& event) { event.UnsubscribeAll(this); }
};

TEST_F(Events, AComponentSubscribingWithThisIsTrackedLikeByReference) {
    auto& first = SceneObject::Create("First").AddComponent<Listener>();
    auto& second = SceneObject::Create("Second").AddComponent<Listener>();
    // The case proves nothing unless the two addresses differ, so this is settled first.
    ASSERT_NE(static_cast<const void*>(&first),
              static_cast<const void*>(static_cast<engine::Object*>(&first)));
    first.Listen(event, heard);
    second.Listen(event, heard);
    engine::DestroyImmediate(first);
    owner.Raise(0);
    EXPECT_THAT(heard, ElementsAre("listener")) << "the destroyed component's handler is dropped";
    EXPECT_EQ(event.Count(), 1u);
    second.StopListening(event);
    EXPECT_TRUE(event.Empty()) << "UnsubscribeAll(this) finds the handler subscribed with this";
}

}  // namespace

namespace {
TEST(EventRemoval, UnsubscribingSeveralAtOnceOutsideARaise) {
    testkit::EngineHarness harness;
    EventOwner owner;
    engine::Event<EventOwner, int>& event = owner.event;
    int subscriber = 0;
    std::vector<int> heard;
    for (int i = 0; i < 5; ++i)
        event.Subscribe(&subscriber, [&heard, i](int) { heard.push_back(i); });
    const engine::Connection kept = event.Subscribe([&heard](int) { heard.push_back(9); });
    // Removes the five handlers that share the key and leaves the one subscribed without it.
    event.UnsubscribeAll(&subscriber);
    owner.Raise(0);
    EXPECT_EQ(heard, (std::vector<int>{9}));
    event.Unsubscribe(kept);
    owner.Clear();
    EXPECT_TRUE(event.Empty());
}
}  // namespace
