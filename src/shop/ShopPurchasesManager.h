#pragma once

#include <optional>

#include "engine/data/Json.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The player's shop purchases as the read-only data "Purchases" delivers them, kept as their JSON until the
// shop's purchase rules read them.
class ShopPurchasesManager : public GameEngineSingleton<ShopPurchasesManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kKey = "Purchases";

    std::optional<engine::Json> purchases;
};

}  // namespace courtrover
