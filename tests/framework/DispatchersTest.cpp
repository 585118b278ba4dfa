/*
 * Checks two ways of passing work between parts of the framework. The first test posts callbacks
 * to the shared main-thread dispatcher, from its own thread and from a worker, and follows when
 * each one runs relative to Update(). The second subscribes handlers by event name and owner,
 * publishes to them and drops an owner. Both record calls as strings in a local vector, so order
 * and count are compared together.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/EventDispatcher.h"
#include "framework/MainThreadDispatcher.h"

namespace {

using Tallpine::Core::EventDispatcher;
using Tallpine::Core::MainThreadDispatcher;

TEST(MainThreadDispatcher, RunsAtOnceOnlyOnTheMainThreadWhenAskedAndOtherwiseInOrderAtTheNextUpdate) {
    auto& dispatcher = MainThreadDispatcher::Instance();
    dispatcher.SetMainThread();
    // The dispatcher is reached through Instance(), so work queued earlier is run off before this
    // test starts recording.
    dispatcher.Update();
    std::vector<std::string> ran;
    dispatcher.Post([&] { ran.push_back("immediate"); }, true);
    EXPECT_EQ(ran, std::vector<std::string>{"immediate"});
    dispatcher.Post([&] { ran.push_back("later"); }, false);
    std::thread([&] {
        // Asked to run at once, but not on the main thread: it waits like the rest.
        dispatcher.Post([&] { ran.push_back("from a worker"); }, true);
    }).join();
    // join() has returned, so the worker's Post is complete and nothing else touches the vector
    // while it is read.
    EXPECT_EQ(ran.size(), 1U);
    dispatcher.Post(
        [&] {
            ran.push_back("queues another");
            dispatcher.Post([&] { ran.push_back("next update"); }, false);
        },
        false);
    // This update runs the three waiting callbacks. The one posted from inside "queues another"
    // stays queued, which is why ran holds four entries and not five.
    dispatcher.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"immediate", "later", "from a worker", "queues another"}));
    dispatcher.Update();
    EXPECT_EQ(ran.back(), "next update");
}

TEST(EventDispatcher, CallsTheHandlersOfTheNameWithTheArgumentsAndForgetsAnOwnerWhole) {
    EventDispatcher events;
    std::vector<std::string> heard;
    // Only the addresses of these ints matter: they are the owner keys for subscribing and
    // removing.
    int owner = 0;
    int other = 0;
    // The argument must hold exactly a std::string, since any_cast throws on another type such as
    // const char*. That is why the publications wrap their literals.
    auto note = [&heard](const char* who) {
        return [&heard, who](const void*, const EventDispatcher::Arguments& arguments) {
            heard.push_back(std::string(who) + ":" + std::any_cast<std::string>(arguments.at(0)));
        };
    };
    events.AddSubscriber("user_property", note("a"), &owner);
    events.AddSubscriber("other", note("b"), &owner);
    events.AddSubscriber("user_property", note("c"), &other);
    events.Publish("user_property", {std::string("x")});
    EXPECT_EQ(heard, (std::vector<std::string>{"a:x", "c:x"}));
    events.RemoveSubscriber(&owner);
    heard.clear();
    events.Publish("user_property", {std::string("y")});
    events.Publish("other", {std::string("z")});
    EXPECT_EQ(heard, std::vector<std::string>{"c:y"});

    // A handler that subscribes while it runs is heard from the next publication on.
    events.AddSubscriber(
        "grow",
        [&](const void*, const EventDispatcher::Arguments&) {
            events.AddSubscriber("grow", note("new"), &owner);
        },
        &other);
    heard.clear();
    events.Publish("grow", {std::string("1")});
    EXPECT_TRUE(heard.empty());
    // The "grow" handler runs again here and subscribes a second "new", which also has to wait, so
    // exactly one "new:2" is heard.
    events.Publish("grow", {std::string("2")});
    EXPECT_EQ(heard, std::vector<std::string>{"new:2"});
}

}  // namespace
