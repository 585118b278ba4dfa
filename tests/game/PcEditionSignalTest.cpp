// The game takes the PC edition's answer from the device once per run, for every screen that asks.

#include <gtest/gtest.h>

#include <memory>

#include "framework/GameEngineBuildConfiguration.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "sdk/social/LocalSocialServices.h"
#include "services/GameEngineGameCenter.h"

namespace {

using Signals = courtrover::GameEngineBuildConfiguration::DeviceSignals;

// Puts a local service in the device's place and checks, for a yes and for a no, that two
// questions by the game cost one query.
TEST(PcEditionSignal, TheDeviceIsAskedOnceHoweverOftenTheGameAsks) {
    for (const bool pc : {true, false}) {
        SCOPED_TRACE(pc);
        // A new engine run for each answer: if the first pass's true were still remembered, the
        // second pass would read true where false is expected.
        testkit::EngineHarness run;
        social::LocalSocialSettings settings;
        settings.runningOnPC = pc;
        auto device = std::make_shared<social::LocalGooglePlayGamesService>(settings);
        courtrover::GameEngineGameCenter::SetService(device);
        courtrover::game::RegisterGame();
        EXPECT_EQ(Signals::Current().IsRunningOnPC(), pc);
        EXPECT_EQ(Signals::Current().IsRunningOnPC(), pc);
        EXPECT_EQ(device->FeatureQueries(), 1);
        // The service is set on the class, not on the run, so it is taken out again here.
        courtrover::GameEngineGameCenter::SetService(nullptr);
    }
}

}  // namespace
