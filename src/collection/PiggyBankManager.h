#pragma once

#include <optional>
#include <vector>

#include "collection/PiggyBankUpdate.h"
#include "collection/PiggyBankUserData.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The player's piggy bank.
class PiggyBankManager : public GameEngineSingleton<PiggyBankManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Nothing until the bank arrives with the read-only data.
    std::optional<PiggyBankUserData> userConfiguration;

    // Takes the points and the expiry that the update carries; without a bank there is nothing to update.
    void UpdatePiggyBank(const PiggyBankUpdate& update);

    // The bank is offered to the player: it holds a bank with points to reach.
    bool IsEligible() const { return userConfiguration && userConfiguration->PointsRequired > 0; }
    int32_t GetPoints() const { return userConfiguration ? userConfiguration->Points : 0; }
    int32_t GetPointsRequired() const { return userConfiguration ? userConfiguration->PointsRequired : 0; }
    // Full and open for purchase.
    bool CanRedeem() const {
        return IsEligible() && GetPoints() >= GetPointsRequired() && userConfiguration->IsPurchaseOpen;
    }
    // Expired while full and open for purchase.
    bool IsLastChance() const;
    bool HasCardPacks() const { return userConfiguration && !userConfiguration->CardPacks.empty(); }
    std::vector<CardPack> GetCardPacks() const {
        return userConfiguration ? userConfiguration->CardPacks : std::vector<CardPack>{};
    }
    // A bought bank whose rewards were not taken yet.
    bool unredeemedPurchase = false;
    bool HasUnredeemedPurchase() const { return unredeemedPurchase; }
};

}  // namespace courtrover
