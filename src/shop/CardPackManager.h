#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "framework/GameEngineSingleton.h"
#include "shop/CardPack.h"

namespace courtrover {

struct GameEngineItemPrice;
struct ShopPurchaseRequest;
struct ShopPurchasesConfiguration;

// The card packs of every source: when the player last redeemed packs, and the filter that keeps packs this
// client cannot show from being shown or opened.
class CardPackManager : public GameEngineSingleton<CardPackManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Server times of the last redeems of the run, oldest first; none before the first.
    std::optional<std::vector<engine::DateTime>> redeemDates;
    static constexpr int32_t maxRedeemDates = 2;

    void Awake() override;
    void OnCardsRedeemed(const std::string& uid);
    // Average seconds between the kept redeems (and now, with includeNow); -1 until enough are known.
    double GetLastRedeemTimesAverage(bool includeNow) const;

    // The currency code that paid: the price's currency, "RM" for an in-app purchase, else empty.
    static std::string GetContextPriceCurrency(const GameEngineItemPrice* price);

    // Asks the back end for the packs of a purchase's items ("CreateCardPacksFromItemInstances"); onDone
    // with its "Purchases" (the packs the client can show), or none when the call failed.
    static void CreateCardPacksFromItemInstances(
        const ShopPurchaseRequest& request, const std::optional<std::string>& storeItemID,
        bool pendingPurchase, std::function<void(const std::optional<ShopPurchasesConfiguration>&)> onDone);

    // The packs of a list without a prize this client can show, in list order.
    template <class T>
    static std::vector<T> GetInvalidCardPacks(const std::vector<T>& cardPacks) {
        std::vector<T> invalid;
        std::copy_if(cardPacks.begin(), cardPacks.end(), std::back_inserter(invalid),
                     [](const T& cardPack) { return !Pack(cardPack).HasAvailableItems(); });
        return invalid;
    }
    // Reports, then removes in place, every pack without a prize this client can show.
    template <class T>
    static void RemoveInvalidCardPacks(std::vector<T>& cardPacks) {
        WriteEventCardPackInvalid(GetInvalidCardPacks(cardPacks));
        std::erase_if(cardPacks, [](const T& cardPack) { return !Pack(cardPack).HasAvailableItems(); });
    }
    // The diagnostic event naming the packs, when the title data asks for it and there is one.
    template <class T>
    static void WriteEventCardPackInvalid(const std::vector<T>& cardPacks) {
        if (cardPacks.empty() || !InvalidPackEventsWanted()) return;
        std::vector<const CardPack*> packs;
        for (const T& cardPack : cardPacks)
            packs.push_back(&Pack(cardPack));
        WriteInvalidPacksEvent(packs);
    }

private:
    static const CardPack& Pack(const CardPack& cardPack) { return cardPack; }
    template <std::derived_from<CardPack> T>
    static const CardPack& Pack(const std::shared_ptr<T>& cardPack) {
        return *cardPack;
    }
    static bool InvalidPackEventsWanted();
    static void WriteInvalidPacksEvent(const std::vector<const CardPack*>& cardPacks);
};

}  // namespace courtrover
