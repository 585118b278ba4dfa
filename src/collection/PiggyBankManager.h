#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "collection/PiggyBankUpdate.h"
#include "collection/PiggyBankUserData.h"
#include "framework/GameEngineSingleton.h"
#include "shop/CurrencyPrice.h"

namespace courtrover {

// The player's piggy bank.
class PiggyBankManager : public GameEngineSingleton<PiggyBankManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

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
    enum class RedeemContext : int32_t { LastChance = 0, Shop = 1 };
    // The price of breaking the bank; none without bank or price.
    std::optional<CurrencyPrice> GetPrice() const {
        return userConfiguration ? userConfiguration->Price : std::nullopt;
    }
    // Breaks the bank through the back end ("PiggyBankRedeem" with the context and the rewards of the
    // player's experiment group); the reply's update keys bring the packs before onDone(true). onError on a
    // failed call; exactly one of them runs.
    void Redeem(RedeemContext context, std::function<void(bool)> onDone, std::function<void()> onError);
};

}  // namespace courtrover
