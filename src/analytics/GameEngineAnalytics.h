#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The analytics hub; a manager without state, brought up fourth at start-up.
class GameEngineAnalytics : public GameEngineSingleton<GameEngineAnalytics> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};

}  // namespace courtrover
