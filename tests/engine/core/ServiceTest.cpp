// A service belongs to the engine that made it: every engine makes its own, even one at the address of an
// engine gone before, and a service torn down with its engine is never handed out again.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

namespace {

struct Counter {
    int value = 0;
};

TEST(Services, EveryEngineMakesItsOwn) {
    // Engines made one after the other usually take the same memory.
    for (int run = 0; run < 3; ++run) {
        auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{});
        Counter& counter = engine->Service<Counter>();
        EXPECT_EQ(counter.value, 0) << "run " << run;
        counter.value = 7;
        EXPECT_EQ(&engine->Service<Counter>(), &counter) << "run " << run;
    }
}

int laterMade = 0;
int laterSeenOnTheWayOut = -1;

struct Later {
    int value = 0;
    Later() { ++laterMade; }
};

// Made first, so torn down after Later, and asks for it on its way out.
struct AsksForLaterOnItsWayOut {
    ~AsksForLaterOnItsWayOut() { laterSeenOnTheWayOut = engine::Engine::Current().Service<Later>().value; }
};

TEST(Services, OneTornDownIsNotHandedOutAgain) {
    laterMade = 0;
    {
        engine::Engine engine{engine::EngineOptions{}};
        engine.Service<AsksForLaterOnItsWayOut>();
        engine.Service<Later>().value = 5;
        EXPECT_EQ(engine.Service<Later>().value, 5);
    }
    EXPECT_EQ(laterMade, 2) << "asked for after it went, a new one is made";
    EXPECT_EQ(laterSeenOnTheWayOut, 0);
}

}  // namespace
