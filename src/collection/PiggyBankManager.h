#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/PiggyBankRedeemContext.h"
#include "collection/PiggyBankUpdate.h"
#include "collection/PiggyBankUserData.h"
#include "framework/GameEngineSingleton.h"
#include "shop/CurrencyPrice.h"

namespace courtrover {

class GameEngineStoreItem;

// The player's piggy bank.
class PiggyBankManager : public GameEngineSingleton<PiggyBankManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    // The store whose items are the bank's in-app products, one per tier in tier order.
    static constexpr const char* kStoreId = "PiggyBank";

    // Nothing until the bank arrives with the read-only data.
    std::optional<PiggyBankUserData> userConfiguration;

    // The piggy-bank experiment is on for the player and the title data's piggy bank admits him.
    static bool IsEligible();

    // Takes the points and the expiry that the update carries; without a bank there is nothing to update.
    void UpdatePiggyBank(const PiggyBankUpdate& update);

    int32_t GetPoints() const { return userConfiguration ? userConfiguration->Points : 0; }
    int32_t GetPointsRequired() const { return userConfiguration ? userConfiguration->PointsRequired : 0; }
    // Full and open for purchase.
    bool CanRedeem() const {
        return userConfiguration && IsEligible() && GetPoints() >= GetPointsRequired() &&
               userConfiguration->IsPurchaseOpen;
    }
    // Expired while full and open for purchase.
    bool IsLastChance() const;
    // Whole seconds until the bank ends; -1 without an end.
    int32_t GetTimeRemaining() const;
    bool HasCardPacks() const { return userConfiguration && !userConfiguration->CardPacks.empty(); }
    std::vector<CardPack> GetCardPacks() const {
        return userConfiguration ? userConfiguration->CardPacks : std::vector<CardPack>{};
    }
    // A bought bank whose rewards were not taken yet.
    bool unredeemedPurchase = false;
    bool HasUnredeemedPurchase() const { return unredeemedPurchase; }

    // Where the bank is broken.
    using RedeemContext = PiggyBankRedeemContext;
    // The price of breaking the bank; none without bank or price.
    std::optional<CurrencyPrice> GetPrice() const {
        return userConfiguration ? userConfiguration->Price : std::nullopt;
    }
    // Breaks the bank through the back end ("PiggyBankRedeem" with the context and the rewards of the
    // player's experiment group); the reply's update keys bring the packs, and a bank in the reply replaces
    // this one, before onDone(whether the back end broke it). onError on a failed call; exactly one of them
    // runs.
    void Redeem(RedeemContext context, std::function<void(bool)> onDone, std::function<void()> onError);

    // The bank's tier; -1 without a bank.
    int32_t GetTier() const { return userConfiguration ? userConfiguration->Tier : -1; }
    // The in-app product of the bank's tier: the item at that place (from 1; the first without a bank or
    // below tier 1) of the "PiggyBank" store, when the store has that many and it is eligible.
    std::shared_ptr<GameEngineStoreItem> GetIapPriceByTier() const;
    bool IsIapPriceEligible() const { return GetIapPriceByTier() != nullptr; }
    // The player's experiment group buys the bank with money and the store sells the product of its tier.
    bool IsBoughtInStore() const;
    // The store's own price text of that product; empty without one.
    std::string GetIapPriceFormatted() const;
    // Tells the back end of a bank bought in the store; onDone(whether the back end took it) once, false on
    // a failed call.
    void PiggyBankPurchase(const std::optional<std::string>& itemInstanceId, bool canConsume,
                           std::function<void(bool)> onDone);
    // Test accounts: moves the bank as the debug button's action asks ("PiggyBankSimulate"); a bank in the
    // reply replaces this one before onDone(success). onError on a failed call; exactly one of them runs.
    void Simulate(const std::string& action, std::function<void(bool)> onDone, std::function<void()> onError);
};

}  // namespace courtrover
