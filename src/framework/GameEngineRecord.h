#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Screen recording during a match. No recording service exists on our builds: recording is unsupported and
// every operation is inert, except for a simulation in the development environment that keeps the recording
// state in flags so that the record controls can be exercised.
class GameEngineRecord : public GameEngineSingleton<GameEngineRecord> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Simulate recording in the development environment (a template setting).
    bool simulateEditor = false;
    bool simulateIsRecording = false;
    bool simulateIsPause = false;
    // Whether the game runs in the development environment rather than as the shipped game; the game itself
    // (also headless) is never one.
    bool developmentEnvironment = false;

    static engine::Event<GameEngineRecord>& onRecordStarted();
    static engine::Event<GameEngineRecord>& onRecordStopped();

    bool IsRecordingSupported() const { return SimulationActive(); }
    void StartRecording();
    void StopRecording();
    void PauseRecording();
    void ResumeRecording();
    bool IsRecording() const { return SimulationActive() && simulateIsRecording; }
    bool IsPaused() const { return SimulationActive() && simulateIsPause; }
    // Nothing is ever recorded, so there is nothing to play or share.
    bool PlayLastRecording() const { return false; }
    bool ShowSharingDialog() const { return false; }
    void SetMetaData(const std::string& /*key*/, const std::string& /*value*/) {}

private:
    bool SimulationActive() const { return developmentEnvironment && simulateEditor; }
};

}  // namespace courtrover
