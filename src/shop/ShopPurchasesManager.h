#pragma once

#include <optional>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "framework/GameEngineSingleton.h"
#include "shop/CardPack.h"

namespace courtrover {

// The player's shop purchases as the read-only data "Purchases" delivers them, kept as their JSON until the
// shop's purchase rules read them.
class ShopPurchasesManager : public GameEngineSingleton<ShopPurchasesManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kKey = "Purchases";

    std::optional<engine::Json> purchases;

    // The bought packs not opened yet, from the "CardPacks" of the purchases record.
    std::vector<CardPack> GetCardPacks() const {
        if (!purchases || !purchases->is_object() || !purchases->contains("CardPacks")) return {};
        return engine::FromJson<std::vector<CardPack>>((*purchases)["CardPacks"]);
    }
    bool HasCardPacks() const { return !GetCardPacks().empty(); }
};

}  // namespace courtrover
