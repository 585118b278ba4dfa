#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"
#include "shop/CardPackContent.h"
#include "shop/CurrencyPrice.h"

namespace courtrover {

// The player's piggy bank.
// Dates stay in the back end's ISO-8601 UTC text and are read where they are used.
struct PiggyBankUserData {
    int32_t Tier = 0;
    int32_t Grade = 0;
    int32_t Points = 0;
    int32_t PointsRequired = 0;
    std::optional<bool> IsNew;
    std::optional<std::string> ExpireDate;
    std::vector<CardPackContent> Rewards;
    std::vector<CardPackContent> RewardsReduced;
    std::vector<CardPackContent> RewardsIap;
    std::string UID;
    // A bought bank waits to be redeemed.
    bool IsPurchaseOpen = false;
    // Packs of a redeemed bank, not yet opened.
    std::vector<CardPack> CardPacks;
    // What breaking the full bank costs; none when it cannot be bought with coins or gems.
    std::optional<CurrencyPrice> Price;
};
ENGINE_RECORD(PiggyBankUserData, Tier, Grade, Points, PointsRequired, IsNew, ExpireDate, Rewards,
              RewardsReduced, RewardsIap, UID, IsPurchaseOpen, CardPacks, Price);

}  // namespace courtrover
