#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Crash reporting and messaging; its creation does nothing.
class GameEngineFirebase : public GameEngineSingleton<GameEngineFirebase> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};

}  // namespace courtrover
