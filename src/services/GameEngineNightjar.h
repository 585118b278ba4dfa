#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The crash and app-not-responding watchdog. Its native watcher and the reports it writes come with the
// platform services; the boot screen starts it.
class GameEngineNightjar : public GameEngineSingleton<GameEngineNightjar> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    bool initialized = false;

    void Init() { initialized = true; }
};

}  // namespace courtrover
