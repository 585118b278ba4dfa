#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The crash and app-not-responding watchdog. The boot screen starts it, which only marks it initialised: no
// native watcher runs and no report is written.
class GameEngineNightjar : public GameEngineSingleton<GameEngineNightjar> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    bool initialized = false;

    void Init() { initialized = true; }
};

}  // namespace courtrover
