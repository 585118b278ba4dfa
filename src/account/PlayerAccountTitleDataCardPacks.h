#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// What one duplicate prize of a rarity is exchanged for.
struct PlayerAccountTitleDataRepeatedPrizeCurrencyItem {
    int32_t CN = 0;
    int32_t GM = 0;
};
ENGINE_RECORD(PlayerAccountTitleDataRepeatedPrizeCurrencyItem, CN, GM);

// Per content type, one item per rarity (Common 0 to Mythical 4).
struct PlayerAccountTitleDataRepeatedPrizeCurrencyExchange {
    // Content type "Player".
    std::vector<PlayerAccountTitleDataRepeatedPrizeCurrencyItem> PlayerCards;
    // Content type "Cloth".
    std::vector<PlayerAccountTitleDataRepeatedPrizeCurrencyItem> Gear;
    // Content type "Avatar".
    std::vector<PlayerAccountTitleDataRepeatedPrizeCurrencyItem> Avatars;

    // The item of that rarity, the last one when the list is shorter; nothing for an empty list.
    static const PlayerAccountTitleDataRepeatedPrizeCurrencyItem* ItemForRarity(
        const std::vector<PlayerAccountTitleDataRepeatedPrizeCurrencyItem>& items, int32_t rarity) {
        if (items.empty()) return nullptr;
        const size_t index = rarity < 0 ? 0 : static_cast<size_t>(rarity);
        return &items[index < items.size() ? index : items.size() - 1];
    }
};
ENGINE_RECORD(PlayerAccountTitleDataRepeatedPrizeCurrencyExchange, PlayerCards, Gear, Avatars);

// The title data "CardPacks".
struct PlayerAccountTitleDataCardPacks {
    std::optional<PlayerAccountTitleDataRepeatedPrizeCurrencyExchange> RepeatedPrizeCurrencyExchange;
};
ENGINE_RECORD(PlayerAccountTitleDataCardPacks, RepeatedPrizeCurrencyExchange);

}  // namespace courtrover
