#pragma once

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Crash reporting and messaging; its creation does nothing.
class GameEngineFirebase : public GameEngineSingleton<GameEngineFirebase> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The custom keys a crash report would carry; no crash-reporting service receives them.
    std::map<std::string, std::string> customKeys;

    void SetCustomKey(const std::string& key, const std::string& value) { customKeys[key] = value; }

    // Starts messaging and crash reporting, once a run, when the player is signed in. Neither service is
    // linked into this build, so starting them only marks them started.
    bool initialized = false;
    void Init() {
        if (initialized) return;
        initialized = true;
        engine::Log::Info("GameEngineFirebase: messaging and crash reporting started");
    }
};

}  // namespace courtrover
