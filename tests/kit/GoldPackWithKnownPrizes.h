#pragma once

// The shipped content with a Gold pack whose prizes a seed makes known: its coins, the catalog's one
// Legendary player (whom a new player does not own) and two common clothes, one of which a pinned seed
// draws among the clothes a new player owns. Its duplicates are worth gems, and a new player has gems enough
// to buy it.

#include <cstdint>
#include <string>

#include "kit/BackendContentFolder.h"

namespace testkit {

class GoldPackWithKnownPrizes : public BackendContentFolder {
public:
    static constexpr int64_t kStartGems = 500;
    // What a duplicate common cloth of a pack paid in gems turns into.
    static constexpr int64_t kGemsForACommonCloth = 5;
    static constexpr const char* kLegendaryPlayer = "CharacterPlayer13";

    GoldPackWithKnownPrizes() {
        courtrover::backend::Json currencies = Read("currencies.json");
        for (auto& currency : currencies["Currencies"])
            if (currency["Code"] == "GM") currency["StartAmount"] = kStartGems;
        Write("currencies.json", currencies.dump());

        courtrover::backend::Json exchange = Read("title/CardPacks.json");
        exchange["RepeatedPrizeCurrencyExchange"]["Gear"][0]["GM"] = kGemsForACommonCloth;
        Write("title/CardPacks.json", exchange.dump());

        courtrover::backend::Json packs = Read("cardpacks.json");
        for (auto& pack : packs["Packs"]) {
            if (pack["SubType"] != "Gold") continue;
            pack["TotalCards"] = 3;
            pack["GuaranteedPrizes"] = {{"RarePlayerCards", 0},
                                        {"EpicPlayerCards", 0},
                                        {"LegendaryPlayerCards", 1},
                                        {"MythicalPlayerCards", 0}};
            pack["Currencies"] =
                courtrover::backend::Json::array({{{"Currency", "CN"}, {"Min", 250}, {"Max", 400}}});
            pack["RarityWeights"] = {{"Common", 100}};
            pack["KindWeights"] = {{"Player", 0}, {"Cloth", 100}};
            pack["BonusCard"] = false;
        }
        Write("cardpacks.json", packs.dump());
        // The catalog's packs of Gold packs say how many cards they deal.
        courtrover::backend::Json catalog = Read("catalog.json");
        for (auto& item : catalog["Items"]) {
            const auto custom = item.value("CustomData", courtrover::backend::Json::object());
            const auto pack = custom.is_object() ? custom.value("CardPack", courtrover::backend::Json())
                                                 : courtrover::backend::Json();
            if (!pack.is_object() || pack.value("SubType", "") != "Gold") continue;
            const std::string box = pack.value("SuperType", "");
            const int packs = box == "MegaBox" ? 3 : box == "UltraBox" ? 6 : 1;
            item["Consumable"]["UsageCount"] = 3 * packs;
        }
        Write("catalog.json", catalog.dump());
    }
};

}  // namespace testkit
