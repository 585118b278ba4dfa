#pragma once

#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// A manager a scene may carry that takes the active build configuration when it is made. Nothing in the
// game makes it.
class GameEngineConfiguration : public GameEngineSingleton<GameEngineConfiguration> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    GameEngineBuildConfiguration buildConfiguration;

    void Awake() override;
};

}  // namespace courtrover
