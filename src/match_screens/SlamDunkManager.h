#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/PlayerAccountUserReadOnlyData.h"
#include "engine/data/JsonRecord.h"
#include "framework/GameEngineSingleton.h"
#include "shop/CardPack.h"

namespace engine {
class Component;
}  // namespace engine

namespace courtrover {

class GameEngineStoreItem;

// One attempt as the back end keeps it.
struct SlamDunkAttempt {
    std::string UID;
    bool Golden = false;
};
ENGINE_RECORD(SlamDunkAttempt, UID, Golden);

struct SlamDunkStartedResult {
    std::optional<SlamDunkAttempt> Attempt;
};
ENGINE_RECORD(SlamDunkStartedResult, Attempt);

struct SlamDunkRewardResult {
    std::vector<CardPack> CardPacks;
};
ENGINE_RECORD(SlamDunkRewardResult, CardPacks);

// What the store sells of golden attempts: the local price text and the attempts one purchase brings.
struct GoldenSlamDunkConfiguration {
    std::string price;
    int32_t shots = 0;
};

// The slam-dunk game's back-end calls, the codes of its two attempt currencies, the prize packs of the last
// reward and the purchase of golden attempts. Every economic decision is the back end's: the manager reports
// what happened and keeps what comes back.
class SlamDunkManager : public GameEngineSingleton<SlamDunkManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    using SlamDunkSetup = PlayerAccountUserReadOnlyDataSlamDunk::SlamDunkSetup;

    // The packs of the last "SlamDunkReward" reply, until the pack-opening screen takes them.
    std::optional<std::vector<CardPack>> slamDunkCardPacks;
    // The free attempts, which the back end recharges, and the golden ones, which the store sells.
    std::string currencyFree = "SD";
    std::string currencyPaid = "GD";

    // A free attempt is at hand (or its recharge is due), else a golden one; else, with includePurchase,
    // golden attempts are on sale.
    bool IsSlamDunkAvailable(bool includePurchase) const;
    // "PrepareSlamDunk" before the game's scene starts; exactly one of the callbacks.
    void PrepareSlamDunk(std::function<void()> onDone, std::function<void()> onError);
    // Lowers the attempt's local balance by one at once and reports the start; onUpdated receives the
    // back end's attempt record, nothing when the call failed or the reply holds none.
    void SlamDunkStarted(bool wasGolden, const SlamDunkSetup& setup,
                         std::function<void(const std::optional<SlamDunkAttempt>&)> onUpdated);
    // "UpdateSlamDunkSetup"; the reply and its failure are ignored.
    void UpdateSlamDunkSetup(const SlamDunkSetup& setup);
    // "SlamDunkReward" for the slot resultScore (2 top to 0 lowest); onDone receives the packs, nothing on a
    // failure or an empty reply.
    void RewardPrize(bool wasGolden, int32_t randomPrizeIndex, int32_t resultScore, const std::string& uid,
                     const std::optional<SlamDunkAttempt>& attempt,
                     std::function<void(const std::optional<std::vector<CardPack>>&)> onDone);
    // "SlamDunkFinished" with the visit's landed dunks; onDone after the reply or the failure alike.
    void SlamDunkFinished(int32_t successfulDunks, std::function<void()> onDone);
    // The first item of the store "SlamDunk"; nothing without the store or its items.
    std::shared_ptr<GameEngineStoreItem> GetGoldenSlamDunkItem() const;
    // The golden attempts the store sells for real money now; nothing when they are not on sale.
    std::optional<GoldenSlamDunkConfiguration> GetGoldenSlamDunkConfiguration() const;
    // The store purchase of the golden item, then "PurchasedGoldenDunk". onFailed receives whether the
    // player cancelled.
    void PurchaseGoldenSlamDunk(engine::Component* menu, std::function<void()> onPurchased,
                                std::function<void(bool userCancelled)> onFailed);

    static constexpr const char* kGoldenStore = "SlamDunk";
};

}  // namespace courtrover
