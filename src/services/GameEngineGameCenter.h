#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The platform's games service (leaderboards and sign-in); a manager without state, brought up at start-up.
class GameEngineGameCenter : public GameEngineSingleton<GameEngineGameCenter> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};

}  // namespace courtrover
