#pragma once

// What the season roads against the back end share: the device's clock on the back end's date (its
// seasons' schedule runs on the real one), and a new player's stored tutorial past the first-time road, so
// that his next sign-in ends on the hub.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "backend/BackendServer.h"
#include "backend/Clock.h"
#include "kit/EngineHarness.h"

namespace e2e::seasons {

inline void ClockOnTheBackEndsDate(testkit::EngineHarness& harness) {
    constexpr int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
    harness.Clock().SetUtcTicks(kTicksAtUnixEpoch +
                                courtrover::backend::SystemClock().NowMilliseconds() * 10'000);
}

inline ::testing::AssertionResult FirstTimeRoadDone(courtrover::backend::BackendServer& server,
                                                    const std::string& playerId) {
    auto store = server.GetStore().Begin();
    store.SetUserData(playerId, courtrover::backend::DataScope::ReadOnly, "Tutorial",
                      R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch",)"
                      R"("OpenFirstVictoryPack","TeamManagerEnter","OpenLeaderboard"]})");
    if (!store.Commit()) return ::testing::AssertionFailure() << "the tutorial was not stored";
    return ::testing::AssertionSuccess();
}

}  // namespace e2e::seasons
