#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shop/CardPackContent.h"

namespace courtrover {

// The texts the pack-opening screen shows for a prize.
struct CardPackContentPOExtension {
    // "COMMON" to "MYTHICAL" for rarities 0 to 4, with a trailing blank when asked; empty for other numbers.
    static std::string GetRarityPrefix(int32_t rarity, bool addSpaces);
    // The rarity of the prize's catalog item when the collection knows it, else the prize's own.
    static Rarity GetRarity(const CardPackContent& content);
    // The translated line naming the prize; none for a prize the screen does not describe.
    static std::optional<std::string> GetDescription(const CardPackContent& content, Rarity rarity,
                                                     bool addExclamationMark);
};

}  // namespace courtrover
