#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsRecords.h"
#include "engine/data/Json.h"

namespace courtrover {

struct CardPack;
struct CardPackContent;
struct ShopItem;
class Team;
enum class PlayerRole : int32_t;

// One entry of an analytics list: a text-keyed map whose keys are made with their defaults in a fixed
// order, and the converter then overwrites the values.
struct AnalyticsPrizeBundleEntry {
    engine::Json dict;
    explicit AnalyticsPrizeBundleEntry(const CardPackContent* content);
    void RemoveBonusInformation() { dict.erase("is_bonus"); }
};

struct AnalyticsConvertedPrizeBundleEntry {
    engine::Json dict;
    explicit AnalyticsConvertedPrizeBundleEntry(const GameEngineAnalyticsPrizeExchange* prizeExchange);
};

struct AnalyticsShopItemEntry {
    engine::Json dict;
    bool useCents = false;
    AnalyticsShopItemEntry(const ShopItem* shopItem, bool useCents);
};

// One player of a line-up, as the match record lists it.
struct AnalyticsPlayer {
    engine::Json dict;
    AnalyticsPlayer(const std::string& playerId, int32_t upgradeLevel, PlayerRole roleApplied,
                    int32_t staminaPostMatch);
};

// A currency a pack granted: first by its code, then by its analytics name.
struct AnalyticsCurrency {
    std::string currency_name;
    int32_t currency_amount = 0;
    explicit AnalyticsCurrency(const CardPackContent& content);
    explicit AnalyticsCurrency(const GameEngineAnalyticsPrizeExchange& prizeExchange);
};

// What the converters reach of the features above them; the game fills them as it starts the run, and
// every run starts with none (no piggy points, no line-up).
struct AnalyticsConverterHooks {
    // The piggy points a pack earns (PiggyBankManager.GetPackPoints).
    std::function<int32_t(const CardPack& cardPack, bool zeroOnFullBank, bool zeroOnNonEligible)> packPoints;
    // The present players of a team that have a character, in slot order; with a role only those whose
    // character's default role it is.
    std::function<std::vector<AnalyticsPlayer>(const Team& team, std::optional<PlayerRole> role)> lineUp;

    static AnalyticsConverterHooks& Current();
};

// The lists the analytics records carry, built afresh for every event from the game's packs, prizes, shop
// items and players.
class AnalyticsDataConverter {
public:
    using List = std::vector<engine::Json>;

    static List GetPrizeBundleFromCardPack(const CardPack* cardPack, bool redeemedBonus,
                                           bool discardBonusInformation);
    static List GetPrizeBundleFromCardPacks(const std::vector<CardPack>* cardPacks, bool redeemedBonus,
                                            bool discardBonusInformation);
    static List GetConvertedPrizeBundleFromCardPack(
        const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges);
    static std::vector<AnalyticsCurrency> GetRewardedCurrenciesFromCardPack(
        const CardPack* cardPack, bool redeemedBonus,
        const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges);
    static List GetPlayers(const Team& team);
    static List GetPlayersWithRole(PlayerRole role, const Team& team);
    static List GetItemBundleFromShopItems(const std::vector<const ShopItem*>& shopItems);
    // The analytics name of a currency code; none for no code.
    static std::optional<std::string> GetProductIdForCurrency(const std::optional<std::string>& currency);
};

}  // namespace courtrover
