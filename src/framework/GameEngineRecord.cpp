/*
 * Simulates recording with two flags: starting and stopping also raise an event, pausing and
 * resuming do not. The events live in a service of the current engine, so listeners need no
 * recorder instance.
 */
#include "framework/GameEngineRecord.h"

#include "engine/core/Engine.h"

namespace courtrover {

namespace {

struct RecordEvents {
    engine::Event<GameEngineRecord> started;
    engine::Event<GameEngineRecord> stopped;
};

RecordEvents& Events() {
    return engine::Engine::Current().Service<RecordEvents>();
}

}  // namespace

engine::Event<GameEngineRecord>& GameEngineRecord::onRecordStarted() {
    return Events().started;
}

engine::Event<GameEngineRecord>& GameEngineRecord::onRecordStopped() {
    return Events().stopped;
}

// The flag is set before the event, so a listener that asks IsRecording already gets true.
void GameEngineRecord::StartRecording() {
    if (!SimulationActive()) return;
    simulateIsRecording = true;
    onRecordStarted().Raise();
}

void GameEngineRecord::StopRecording() {
    if (!SimulationActive()) return;
    simulateIsRecording = false;
    onRecordStopped().Raise();
}

void GameEngineRecord::PauseRecording() {
    if (SimulationActive()) simulateIsPause = true;
}

void GameEngineRecord::ResumeRecording() {
    if (SimulationActive()) simulateIsPause = false;
}

}  // namespace courtrover
