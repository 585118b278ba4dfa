#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/GameEngineSingleton.h"
#include "shop/CardPack.h"

namespace courtrover {

struct ShopPurchaseRequest;
struct ShopPurchasesConfiguration;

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

    // Asks the back end for the packs of a purchase's items ("CreateCardPacksFromItemInstances"); onDone
    // with its "Purchases" (the packs the client can show), or none when the call failed.
    static void CreateCardPacksFromItemInstances(
        const ShopPurchaseRequest& request, const std::optional<std::string>& storeItemID,
        bool pendingPurchase, std::function<void(const std::optional<ShopPurchasesConfiguration>&)> onDone);
};

}  // namespace courtrover
