#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The analytics hub. It comes up fourth at start-up; its adapters and the events it follows join it with the
// analytics subsystem.
class GameEngineAnalytics : public GameEngineSingleton<GameEngineAnalytics> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};

}  // namespace courtrover
