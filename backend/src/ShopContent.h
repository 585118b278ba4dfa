#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "EconomyContent.h"
#include "backend/Json.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

// When a shop's offers are replaced: at every `periodMs` boundary counted from `anchorMs`. With
// `offersShown`, each period shows that many offers of the shop's list, the next ones in turn.
struct ShopRefresh {
    int64_t periodMs = 0;
    int64_t anchorMs = 0;
    std::optional<size_t> offersShown;

    // The start of the period the time lies in.
    int64_t PeriodStart(int64_t nowMs) const;
    int64_t PeriodIndex(int64_t nowMs) const;
};

// An offer as a shop shows it: its economy (item, price, limit) and what the player's shop record adds.
struct ShopOfferRules {
    const ShopOffer* offer = nullptr;
    // Buying never takes it out of the shop.
    bool canBuyUnlimited = false;
    // Passed to the client as the offer's "CustomData"; null for none.
    Json customData;
};

// One shop of shops/{Name}.json: one of the kinds the client keeps, its offers in display order and how they
// are renewed; none renews without "Refresh".
struct ShopRules {
    std::string name;
    std::string store;
    bool disabled = false;
    std::optional<ShopRefresh> refresh;
    std::vector<ShopOfferRules> offers;
};

// What a watched video pays: `amountPerVideo` of `currency` per report of one of the placements; the shops'
// own names are placements too.
struct VideoCurrencyRules {
    std::string currency;
    int64_t amountPerVideo = 0;
    std::vector<std::string> placements;
};

// The shops' rules (shops/*.json, beside the offers EconomyContent reads from them), what videos pay
// (videos.json), and the client's throttle of its shop updates (the title data's GameSettings). Loading
// refuses the whole content at the first problem with a message naming the file and the field.
class ShopContent {
public:
    static std::optional<ShopContent> Load(const std::string& dataDirectory, const EconomyContent& economy,
                                           const TitleData& titleData, std::string* error);

    const std::vector<ShopRules>& Shops() const { return shops_; }
    const ShopRules* Shop(std::string_view name) const;
    const VideoCurrencyRules& Videos() const { return videos_; }

    // The kinds of shop the client keeps in its "Shops", by the names it gives them.
    static std::span<const std::string_view> Kinds();

private:
    bool LoadShops(const std::string& root, const EconomyContent& economy, std::string* error);
    bool LoadVideos(const std::string& root, const EconomyContent& economy, std::string* error);

    std::vector<ShopRules> shops_;
    VideoCurrencyRules videos_;
};

}  // namespace courtrover::backend
