#pragma once

#include <cstdint>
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
struct GameEnginePlayerAccountPurchaseResult;

// What the game fills in from above the managers: the analytics of a broken or given-up bank, and the inner
// kind of packs whose records live higher up (a mission pack counts as the kind it holds).
struct PiggyBankHooks {
    std::function<void(PiggyBankRedeemContext, const PiggyBankUserData&)> redeemed;
    std::function<void(const PiggyBankUserData&)> forfeited;
    std::function<std::optional<std::string>(const CardPack&)> innerPackType;
};

// The player's piggy bank: the points opened packs put in it, its price once full, and the calls that break
// it, give it up, record it bought in the store and, for test accounts, move it.
class PiggyBankManager : public GameEngineSingleton<PiggyBankManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    // The read-only data's key, and the store whose items are the bank's in-app products in tier order.
    static constexpr const char* kStoreId = "PiggyBank";
    static constexpr const char* KEY = "PiggyBank";
    // In-app item ids of banks hold it.
    static constexpr const char* IAP_PREFIX = "iap.piggybank";
    static constexpr const char* IAP_NAME = "Piggy Bank";

    // Nothing until the bank arrives with the read-only data.
    std::optional<PiggyBankUserData> userConfiguration;
    // The bank last shown as new, for this run only.
    std::optional<std::string> piggyBankShownAsNew;

    static PiggyBankHooks& Hooks();

    void Awake() override;
    void Reset();

    // The piggy-bank experiment is on for the player and the title data's piggy bank admits him.
    static bool IsEligible();
    // The shop has a bank to show: eligible, with a requirement, rewards and a price.
    bool ShowInShop() const;

    // Takes the points and the expiry that the update carries; an ineligible player's bank does not move.
    void UpdatePiggyBank(const PiggyBankUpdate& update);

    // The points a pack puts in the bank: its kind's entry in the title data, 0 for a kind not listed, for
    // a full bank when asked, or for an ineligible player when asked.
    int32_t GetPackPoints(const CardPack& cardPack, bool zeroOnFullBank, bool zeroOnNonEligible) const;
    int32_t GetPackPoints(const std::optional<std::string>& subType, bool zeroOnFullBank,
                          bool zeroOnNonEligible) const;
    // The pack's kind as the bank counts it: a mission pack counts as its inner kind when it has one.
    static std::optional<std::string> GetPiggyBankSpecificPackType(const CardPack* cardPack);

    // "{Tier}_{Grade}"; empty without a bank.
    std::string GetId() const;
    int32_t GetTier() const { return userConfiguration ? userConfiguration->Tier : -1; }
    int32_t GetGrade() const { return userConfiguration ? userConfiguration->Grade : -1; }
    std::optional<std::string> GetUID() const {
        return userConfiguration ? std::optional<std::string>(userConfiguration->UID) : std::nullopt;
    }
    int32_t GetPoints() const { return userConfiguration ? userConfiguration->Points : 0; }
    int32_t GetPointsRequired() const { return userConfiguration ? userConfiguration->PointsRequired : 0; }
    // Both 0 without a bank; whether the bank has a requirement.
    bool GetPoints(int32_t& points, int32_t& pointsRequired) const;
    // Percent of the requirement collected, at most 100; 0 without a bank or a requirement.
    float GetFillPercentage() const;
    // The price of breaking the bank; none without bank or price.
    std::optional<CurrencyPrice> GetPrice() const {
        return userConfiguration ? userConfiguration->Price : std::nullopt;
    }
    // The rewards of the player's experiment group: the reduced list for "C", the store's for "B", each
    // only when the bank has it.
    std::vector<CardPackContent> GetRewards() const;

    // Full and priced.
    bool CanRedeem() const;
    // Full once the pack's points are in.
    bool CanRedeemIncludingCardPack(const CardPack& cardPack) const;
    bool CanReceivePoints() const { return userConfiguration && GetPoints() < GetPointsRequired(); }
    bool HasExpireDate() const { return userConfiguration && userConfiguration->ExpireDate.has_value(); }
    // Whole seconds until the bank ends, cut toward zero; -1 without an end.
    int32_t GetTimeRemaining() const;
    // Full while its time ran out: offered once more before it is given up.
    bool IsLastChance() const;
    bool HasCardPacks() const { return userConfiguration && !userConfiguration->CardPacks.empty(); }
    std::vector<CardPack> GetCardPacks() const {
        return userConfiguration ? userConfiguration->CardPacks : std::vector<CardPack>{};
    }
    // A bought bank whose rewards were not taken yet.
    bool HasUnredeemedPurchase() const { return userConfiguration && userConfiguration->IsPurchaseOpen; }

    // 1 while the bank is new and not yet shown as new this run; with reset, counting it shows it.
    int32_t GetNewPiggyBankCount(bool reset);
    void ResetNewPiggyBank();

    using RedeemContext = PiggyBankRedeemContext;
    // Breaks the bank through the back end ("PiggyBankRedeem" with the rewards of the player's experiment
    // group); a bank in the reply replaces this one before onDone(whether the back end broke it). A bank
    // that is not full and priced is refused at once with onError and nothing sent, except for the store's
    // rewards: the back end knows of the purchase that pays those. onError on a failed call; exactly one of
    // them runs. While one redeem waits for its answer a second is refused the same way: the bank it would
    // break is still the one on its way to be broken.
    void Redeem(RedeemContext context, std::function<void(bool)> onDone, std::function<void()> onError);
    // A redeem is on its way to the back end.
    bool IsRedeeming() const { return redeeming_; }
    // Gives up the bank ("PiggyBankForfeit"); as Redeem after the call.
    void Forfeit(std::function<void(bool)> onDone, std::function<void()> onError);

    // The in-app product of the bank's tier: the item at that place (from 1; the first without a bank or
    // below tier 1) of the "PiggyBank" store, when the store has that many and it is eligible.
    std::shared_ptr<GameEngineStoreItem> GetIapPriceByTier() const;
    bool IsIapPriceEligible() const { return GetIapPriceByTier() != nullptr; }
    // The player's experiment group buys the bank with money and the store sells the product of its tier.
    bool IsBoughtInStore() const;
    // The store's own price text of that product; empty without one.
    std::string GetIapPriceFormatted() const;
    // Buys the product of the bank's tier through the account's store purchase, for the screen; onDone with
    // the purchase's result. False, and nothing bought, without such a product.
    bool PurchaseInStore(engine::Component* screen,
                         std::function<void(const GameEnginePlayerAccountPurchaseResult&)> onDone) const;
    // Tells the back end of a bank bought in the store; onDone(whether the back end took it) once, false on
    // a failed call.
    void PiggyBankPurchase(const std::optional<std::string>& itemInstanceId, bool canConsume,
                           std::function<void(bool)> onDone);
    // Test accounts: moves the bank as the debug button's action asks ("PiggyBankSimulate"); a bank in the
    // reply replaces this one before onDone(success). onError on a failed call; exactly one of them runs.
    void Simulate(const std::string& action, std::function<void(bool)> onDone, std::function<void()> onError);

private:
    bool redeeming_ = false;
};

}  // namespace courtrover
