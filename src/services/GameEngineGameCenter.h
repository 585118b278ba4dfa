#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The platform's games service (leaderboards and sign-in); it is configured at its first frame once its
// subsystem is built.
class GameEngineGameCenter : public GameEngineSingleton<GameEngineGameCenter> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};

}  // namespace courtrover
