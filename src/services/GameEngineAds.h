#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The ads mediation service; its adapter joins it with its subsystem.
class GameEngineAds : public GameEngineSingleton<GameEngineAds> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};

}  // namespace courtrover
