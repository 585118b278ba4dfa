#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EconomyContent.h"
#include "MatchContent.h"
#include "PlayerEligibility.h"
#include "backend/Json.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

class Checker;

// Common 0 to Mythical 4, as the catalog's items name them.
inline constexpr std::array<std::string_view, 5> kRarityNames = {"Common", "Rare", "Epic", "Legendary",
                                                                 "Mythical"};
inline constexpr size_t kRarityCount = kRarityNames.size();
std::optional<int64_t> RarityNumber(std::string_view name);

// The prize kinds of cards; the draw deals players and clothes.
enum class CardKind { Player, Cloth, Avatar };

struct CurrencyRange {
    std::string currency;
    int64_t min = 0;
    int64_t max = 0;
};

// What one pack of a sub-type holds: exactly `totalCards` cards (the bonus card not counted), among them at
// least `guaranteed[r]` player cards of rarity r or better for each rarity r above Common (drawn apart from
// each other, so that the counts add up), an amount of each currency within its range, and the rest of the
// cards drawn by the weights.
struct PackRule {
    std::string subType;
    std::string displayName;
    std::string hint;
    int64_t totalCards = 0;
    std::array<int64_t, kRarityCount> guaranteed{};
    std::vector<CurrencyRange> currencies;
    std::array<int64_t, kRarityCount> rarityWeights{};
    int64_t playerWeight = 0;
    int64_t clothWeight = 0;
    // One more player card, drawn by the weights, that is the player's only after an "ExtraCard" video.
    bool bonusCard = false;

    int64_t GuaranteedCount() const;
    // The most of a currency one pack holds; 0 for one it holds none of.
    int64_t MostOf(std::string_view currency) const;
};

struct VictoryTimer {
    std::string subType;
    int64_t unlockTime = 0;
    int64_t reduceTime = 0;
    int64_t timePerCost = 0;
};

// The victory packs a win in a tier earns: the sub-types in the order a player meets them, again and again,
// and how long each sub-type takes to unlock.
struct VictoryTier {
    int64_t tier = 0;
    std::vector<std::string> cycle;
    std::vector<VictoryTimer> timers;

    const VictoryTimer* Timer(std::string_view subType) const;
};

// The hoop pack of a type for players from a rank on, until the next row's rank.
struct HoopRank {
    int64_t rankMin = 0;
    std::string draw;
    int64_t hoopsRequired = 0;
    std::string displayName;
    std::string description;
    std::string hint;
};

// A catalog item a card can show, with its rarity.
struct CardItem {
    std::string itemId;
    CardKind kind = CardKind::Player;
    int64_t rarity = 0;
};

// How many packs of its sub-type a catalog pack of that super type makes: a MegaBox three, an UltraBox six,
// any other one.
int64_t PackCopies(std::string_view superType);
// The catalog item's own pack, the "CardPack" of its custom data: a drawn one ({"SubType", "SuperType"}) or
// one of fixed prizes ({"Content"}); nothing for an item that stands for none.
std::optional<Json> CatalogPack(const CatalogEntry& item);

// The card packs the back end makes (cardpacks.json): the rule of each sub-type's draw, the victory packs
// of each tier and the hoop packs of each type and rank. Loading checks it against the catalog and the
// stadiums and refuses the whole file at the first problem with the field named.
class CardPackContent {
public:
    static std::optional<CardPackContent> Load(const std::string& dataDirectory,
                                               const EconomyContent& economy, const MatchContent& matches,
                                               const TitleData& titleData, std::string* error);

    const PackRule* Pack(std::string_view subType) const;
    const std::vector<PackRule>& Packs() const { return packs_; }
    const VictoryTier* VictoryTierOf(int64_t tier) const;
    // The hoop-type names Score, Pointer2, Pointer3 and Dunk are 0 to 3; nothing for a rank below every row.
    const HoopRank* HoopPackFor(int64_t hoopType, int64_t rank) const;
    // Which players hoop packs are for at all (the title data's "HoopPack").
    const PlayerEligibility& HoopPacksFor() const { return hoopPacksFor_; }

    // The catalog's items of a kind and rarity, in catalog order; empty when there is none.
    const std::vector<std::string>& ItemsOf(CardKind kind, int64_t rarity) const;
    // A player, cloth or avatar item of the catalog with its rarity (Common when it names none).
    const CardItem* Item(std::string_view itemId) const;

    // What the shop shows of each sub-type: the rows of the "CardPacks" shop's CardPacksDetails, made from
    // the same rules the draw follows.
    Json CardPacksDetails() const;

private:
    void LoadItems(const EconomyContent& economy);
    bool LoadPacks(const Json& file, const EconomyContent& economy, std::string* error);
    static PackRule ReadPackRule(Checker& check, const Json& entry, const std::string& path,
                                 const EconomyContent& economy);
    void CheckDealable(Checker& check, const PackRule& rule, const std::string& path) const;
    bool LoadVictoryPacks(const Json& file, const MatchContent& matches, std::string* error);
    bool LoadHoopPacks(const Json& file, std::string* error);
    bool CheckCatalogPacks(const EconomyContent& economy, std::string* error) const;

    std::vector<PackRule> packs_;
    std::vector<VictoryTier> victoryTiers_;
    std::array<std::vector<HoopRank>, 4> hoopRanks_;
    PlayerEligibility hoopPacksFor_;
    std::map<std::string, CardItem, std::less<>> items_;
    std::array<std::array<std::vector<std::string>, kRarityCount>, 3> itemsByKind_;
};

}  // namespace courtrover::backend
