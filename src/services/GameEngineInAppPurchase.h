#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The store billing service; products, transactions and purchase requests join it with its subsystem.
class GameEngineInAppPurchase : public GameEngineSingleton<GameEngineInAppPurchase> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};

}  // namespace courtrover
