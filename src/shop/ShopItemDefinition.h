#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/ItemDefinition.h"
#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

struct ShopItemDefinitionDisplayName {
    std::string SeasonId;
    std::string DisplayName;
};
ENGINE_RECORD(ShopItemDefinitionDisplayName, SeasonId, DisplayName);

// An item the shops sell (a deal, a pack, a coin bundle); made from the catalog, whose custom data gives
// these fields. Type comes with it and nothing reads it.
class ShopItemDefinition : public ItemDefinition {
public:
    std::optional<courtrover::CardPack> CardPack;
    std::string Badge;
    // Resource paths ("collection/item") of the tiles' pack or currency sprite and background.
    std::string Sprite;
    std::string SpriteBackground;
    std::string Description;
    std::string Type;
    std::optional<std::vector<ShopItemDefinitionDisplayName>> DisplayNames;

    bool IsSeasonalCardPack() const { return CardPack && CardPack->SubType == "Seasonal"; }
    bool HasDisplayNameForSeason(const std::string& seasonId) const;
    // The active season's name of the item, in upper case; none without one.
    std::optional<std::string> GetDisplayNameForActiveSeason() const;
    // The active season's name, else the catalog name, in upper case.
    std::string GetDisplayName() const;
};
ENGINE_RECORD(ShopItemDefinition, CardPack, Badge, Sprite, SpriteBackground, Description, Type, DisplayNames);

}  // namespace courtrover
