#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Crash reporting and messaging; its creation does nothing, crash reporting starts later.
class GameEngineFirebase : public GameEngineSingleton<GameEngineFirebase> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};

}  // namespace courtrover
