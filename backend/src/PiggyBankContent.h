#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CardPackContent.h"
#include "EconomyContent.h"
#include "PlayerEligibility.h"
#include "backend/Json.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

// One bank of piggybank.json: its tier and grade, the points that fill it, its price in a currency, how long
// a full bank may wait to be broken, and its three reward lists (pack prizes as the rank-up packs deal them).
struct PiggyBankRules {
    int64_t tier = 1;
    int64_t grade = 1;
    int64_t pointsRequired = 0;
    std::string priceCurrency;
    int64_t priceAmount = 0;
    int64_t expireMs = 0;
    Json rewards = Json::array();
    Json rewardsReduced = Json::array();
    Json rewardsIap = Json::array();
};

// The banks in the order a player goes through them (the last one again and again), the title data's
// "PiggyBank" (who collects points, and each pack sub-type's `PackPoints`), and the store "PiggyBank" whose
// products "courtrover.iap.piggybank.tier{N}" buy a full bank of tier N. Checked at start: every sub-type a
// sub-type of cardpacks.json, every tier's product a real-money item of that store.
class PiggyBankContent {
public:
    static std::optional<PiggyBankContent> Load(const std::string& dataDirectory, const TitleData& titleData,
                                                const EconomyContent& economy, const CardPackContent& packs,
                                                std::string* error);

    const std::vector<PiggyBankRules>& Banks() const { return banks_; }
    // The bank at the position, the last one past the end.
    const PiggyBankRules& Bank(size_t index) const { return banks_[std::min(index, banks_.size() - 1)]; }
    int64_t PackPoints(std::string_view subType) const;
    const PlayerEligibility& Eligibility() const { return eligibility_; }
    // The store product that buys a full bank of the tier.
    static std::string ProductOf(int64_t tier);

private:
    std::vector<PiggyBankRules> banks_;
    std::map<std::string, int64_t, std::less<>> packPoints_;
    PlayerEligibility eligibility_;
};

}  // namespace courtrover::backend
