#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "framework/GameEngineSingleton.h"
#include "shop/CardPack.h"

namespace courtrover {

// The card packs of every source.
class CardPackManager : public GameEngineSingleton<CardPackManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Whether the client can show at least one prize of the pack: here, whether one prize is valid.
    static bool HasAvailableItems(const CardPack& cardPack) {
        return std::any_of(cardPack.Content.begin(), cardPack.Content.end(),
                           [](const CardPackContent& content) { return content.IsValid(); });
    }

    // Removes, in place, every pack that has no prize the client can show.
    template <std::derived_from<CardPack> T>
    static void RemoveInvalidCardPacks(std::vector<T>& cardPacks) {
        std::erase_if(cardPacks, [](const T& cardPack) { return !HasAvailableItems(cardPack); });
    }
};

}  // namespace courtrover
