#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The ads mediation service; a manager without state, brought up at start-up.
class GameEngineAds : public GameEngineSingleton<GameEngineAds> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};

}  // namespace courtrover
