#pragma once

#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"
#include "shop/CardPackContent.h"

namespace courtrover {

// One prize a mission pays on its claim.
struct MissionCardPackContent : CardPackContent {
    MissionCardPackContent() = default;
    MissionCardPackContent(std::string type, std::string currency, std::string itemID, int32_t amount) {
        Type = std::move(type);
        Currency = std::move(currency);
        ItemID = std::move(itemID);
        Amount = amount;
    }

    // The prize as a pack of its own, for previews and the analytics reward bundle.
    CardPack ConvertToCardPack() const {
        CardPack pack;
        pack.SuperType = SuperType;
        pack.SubType = SubType;
        CardPackContent content;
        content.Type = Type;
        content.Amount = Amount;
        content.ItemID = ItemID;
        content.Currency = Currency;
        pack.Content.push_back(std::move(content));
        return pack;
    }
};
ENGINE_RECORD(MissionCardPackContent, Type, SubType, SuperType, ItemID, Currency, Amount, IsBonus,
              IsCurrencyExchangeDisabled, DisableRedeem, IsRepeated, ShowAsNew);

}  // namespace courtrover
