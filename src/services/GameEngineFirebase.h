#pragma once

#include <map>
#include <string>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Crash reporting and messaging; its creation does nothing.
class GameEngineFirebase : public GameEngineSingleton<GameEngineFirebase> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The custom keys a crash report would carry; no crash-reporting service receives them.
    std::map<std::string, std::string> customKeys;

    void SetCustomKey(const std::string& key, const std::string& value) { customKeys[key] = value; }
};

}  // namespace courtrover
