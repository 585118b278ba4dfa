/*
 * Checks screen recording in two settings: with simulateEditor alone it does nothing, while with
 * developmentEnvironment as well it simulates the recorder by keeping flags and raising events.
 * Listeners are counted to show which calls tell them something.
 */
#include "framework/GameEngineRecord.h"

#include <gtest/gtest.h>

#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

TEST(ScreenRecording, IsUnsupportedAndInertOnTheGame) {
    testkit::EngineHarness run;
    GameEngineRecord* record = GameEngineRecord::Instance();
    // This flag alone must not switch the simulation on, so the calls below leave both states
    // false and raise no event.
    record->simulateEditor = true;
    int events = 0;
    GameEngineRecord::onRecordStarted().Subscribe([&] { ++events; });
    GameEngineRecord::onRecordStopped().Subscribe([&] { ++events; });
    EXPECT_FALSE(record->IsRecordingSupported());
    record->StartRecording();
    record->PauseRecording();
    EXPECT_FALSE(record->IsRecording());
    EXPECT_FALSE(record->IsPaused());
    EXPECT_EQ(events, 0);
}

TEST(ScreenRecording, SimulationKeepsItsFlagsAndStopAloneStillTellsListeners) {
    testkit::EngineHarness run;
    GameEngineRecord* record = GameEngineRecord::Instance();
    record->simulateEditor = true;
    record->developmentEnvironment = true;
    int started = 0;
    int stopped = 0;
    GameEngineRecord::onRecordStarted().Subscribe([&] { ++started; });
    GameEngineRecord::onRecordStopped().Subscribe([&] { ++stopped; });
    // Called before any start, so the event cannot depend on a recording being under way.
    record->StopRecording();
    EXPECT_EQ(stopped, 1);
    record->StartRecording();
    record->PauseRecording();
    EXPECT_TRUE(record->IsRecording());
    // Pausing sets a second flag and leaves the first one: a paused recording still counts as
    // recording.
    EXPECT_TRUE(record->IsPaused());
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(record->PlayLastRecording());
}

}  // namespace
}  // namespace courtrover
