#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The store billing service; a manager without state, brought up at start-up.
class GameEngineInAppPurchase : public GameEngineSingleton<GameEngineInAppPurchase> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};

}  // namespace courtrover
