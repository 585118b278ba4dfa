/*
 * Builds the lists of JSON dictionaries that analytics events carry, from packs, prize exchanges,
 * shop items and line-ups. Each entry constructor first creates its full set of keys with neutral
 * defaults and then overwrites what the source supplies, so a null or partly filled source still
 * yields a complete record. The static list builders choose which contents, items or exchanges
 * count and collect the dictionaries, while GetProductIdForCurrency supplies the shared mapping
 * from currency codes to names. Piggy points and players come through the hooks in
 * AnalyticsConverterHooks; with a hook unset, its part of the result is simply absent.
 */
#include "analytics/AnalyticsDataConverter.h"

#include <algorithm>

#include "collection/PlayerRole.h"
#include "engine/core/RunService.h"
#include "engine/data/EnumNames.h"
#include "engine/text/CaseMapping.h"
#include "shop/CardPack.h"
#include "shop/CardPackContent.h"
#include "shop/ShopItem.h"

namespace courtrover {

namespace {

std::string Lower(const std::string& text) {
    return engine::ToLowerInvariant(text);
}

// A prize's product id by its currency code; "lucky_dunk" for both dunk currencies.
std::string PrizeCurrencyId(const std::string& currency) {
    return AnalyticsDataConverter::GetProductIdForCurrency(currency).value_or(std::string());
}

}  // namespace

AnalyticsConverterHooks& AnalyticsConverterHooks::Current() {
    return engine::RunService<AnalyticsConverterHooks>();
}

// Codes are compared with their case, and any code outside the list is lower-cased rather than
// dropped, so "XY" becomes "xy". Both dunk codes share one name, which means the result can't be
// turned back into a code.
std::optional<std::string> AnalyticsDataConverter::GetProductIdForCurrency(
    const std::optional<std::string>& currency) {
    if (!currency) return std::nullopt;
    if (*currency == "CN") return "coin";
    if (*currency == "GM") return "gem";
    if (*currency == "RT") return "rover_ticket";
    if (*currency == "SD" || *currency == "GD") return "lucky_dunk";
    return Lower(*currency);
}

// With no content the four defaults stand. An empty Type leaves family and id blank, but the
// amount and the bonus flag are still filled in from the content.
AnalyticsPrizeBundleEntry::AnalyticsPrizeBundleEntry(const CardPackContent* content)
    : dict{{"product_family", ""}, {"product_id", ""}, {"amount", 0}, {"is_bonus", 0}} {
    if (!content) return;
    if (!content->Type.empty()) {
        const std::string& type = content->Type;
        dict["product_family"] = type == "Cloth"         ? "gear"
                                 : type == "PiggyPoints" ? "piggy_point"
                                                         : Lower(type);
        if (type == "Currency") {
            // An empty currency code keeps the default id.
            if (!content->Currency.empty()) dict["product_id"] = PrizeCurrencyId(content->Currency);
        } else if (type == "PiggyPoints") {
            dict["product_id"] = "piggy_point";
        } else {
            // The first non-empty field wins, from the most specific to the broadest. With an
            // empty ItemID, a SubType "Gold" and a SuperType "Rare", the id is "Gold"; these ids
            // keep their case, unlike the family.
            for (const std::string* id : {&content->ItemID, &content->SubType, &content->SuperType}) {
                if (id->empty()) continue;
                dict["product_id"] = *id;
                break;
            }
        }
    }
    dict["amount"] = content->Amount;
    if (content->IsBonus) dict["is_bonus"] = 1;
}

// Describes both sides of an exchange: the old_ keys come from the prize and the new_ keys from
// the currency given for it. The is_bonus flag belongs to the prize, and a null exchange leaves
// the defaults.
AnalyticsConvertedPrizeBundleEntry::AnalyticsConvertedPrizeBundleEntry(
    const GameEngineAnalyticsPrizeExchange* prizeExchange)
    : dict{{"old_product_family", ""}, {"old_product_id", ""}, {"old_amount", 0}, {"new_product_family", ""},
           {"new_product_id", ""},     {"new_amount", 0},      {"is_bonus", 0}} {
    if (!prizeExchange) return;
    const CardPackContent& prize = prizeExchange->prize;
    dict["old_product_family"] = prize.Type == "Cloth" ? std::string("gear") : Lower(prize.Type);
    if (prize.Type == "Currency") {
        if (!prize.Currency.empty()) dict["old_product_id"] = PrizeCurrencyId(prize.Currency);
    } else if (!prize.Type.empty() && !prize.ItemID.empty()) {
        // There is no fallback to SubType or SuperType here, so a non-currency prize without an
        // ItemID keeps an empty old id.
        dict["old_product_id"] = prize.ItemID;
    }
    dict["old_amount"] = prize.Amount;
    dict["new_product_family"] = "currency";
    // Running the value through the mapping suits a code and a finished name alike: "GM" becomes
    // "gem", and "gem" comes out unchanged because unlisted text is only lower-cased.
    dict["new_product_id"] = PrizeCurrencyId(prizeExchange->exchangeCurrency);
    dict["new_amount"] = prizeExchange->exchangeAmount;
    if (prize.IsBonus) dict["is_bonus"] = 1;
}

// Combines what is sold, taken from the item's card pack, with what it costs, taken from its
// price. Either half may be missing, and its keys then keep their defaults, apart from the
// currency name, which becomes "free" without a price.
AnalyticsShopItemEntry::AnalyticsShopItemEntry(const ShopItem* shopItem, bool cents)
    : dict{{"product_family", ""},
           {"product_id", ""},
           {"amount", 0},
           {"currency_name", ""},
           {"currency_amount", 0}},
      useCents(cents) {
    if (!shopItem) return;
    const CardPack* pack =
        shopItem->CustomData && shopItem->CustomData->CardPack ? &*shopItem->CustomData->CardPack : nullptr;
    if (pack && !pack->Type.empty()) {
        // A pack type outside this table leaves the family empty; it is not lower-cased as a prize
        // type would be.
        static const std::pair<const char*, const char*> kFamilies[] = {{"Cloth", "gear"},
                                                                        {"Player", "player"},
                                                                        {"Avatar", "avatar"},
                                                                        {"Currency", "currency"},
                                                                        {"CardPack", "card_pack"}};
        for (const auto& [type, family] : kFamilies)
            if (pack->Type == type) dict["product_family"] = family;
        if (!pack->Content.empty()) {
            // The first content alone stands for the whole item, so the order of a pack's contents
            // decides the reported id and amount.
            const CardPackContent& content = pack->Content.front();
            if (content.Type == "Currency") {
                if (auto id = AnalyticsDataConverter::GetProductIdForCurrency(content.Currency))
                    dict["product_id"] = *id;
            } else if ((content.Type == "Player" || content.Type == "Cloth") && !content.ItemID.empty()) {
                dict["product_id"] = content.ItemID;
            } else if (content.Type == "CardPack" && !pack->SubType.empty()) {
                // A pack inside a pack is named by the outer pack's SubType, not by a field of the
                // content.
                dict["product_id"] = Lower(pack->SubType);
            }
            dict["amount"] = content.Amount;
        }
    }
    if (!shopItem->price || shopItem->price->IsFree()) {
        dict["currency_name"] = "free";
    } else {
        // This table is separate from GetProductIdForCurrency: it names real money "USD" and both
        // video codes "rewarded_video", where the other mapping would give "rm", "rv" and "lv". A
        // code missing here leaves the name empty.
        static const std::pair<const char*, const char*> kNames[] = {
            {"RT", "rover_ticket"},   {"GD", "lucky_dunk"},     {"SD", "lucky_dunk"}, {"GM", "gem"},
            {"RV", "rewarded_video"}, {"LV", "rewarded_video"}, {"RM", "USD"},        {"CN", "coin"}};
        const std::string code = shopItem->price->purchaseCurrencyID.value_or(std::string());
        for (const auto& [currency, name] : kNames)
            if (code == currency) dict["currency_name"] = name;
    }
    if (!shopItem->price) return;
    const int32_t price = shopItem->price->purchasePrice;
    const bool realMoney = shopItem->price->purchaseCurrencyID == std::optional<std::string>("RM");
    // Units of a real-money price from its cents, divided in double so that 199 reads 1.99 on the wire.
    if (realMoney && !useCents)
        dict["currency_amount"] = static_cast<double>(price) / 100.0;
    else
        dict["currency_amount"] = price;
}

// Levels are counted from 0 in the argument and from 1 in the record, so upgradeLevel 0 is sent as
// 1. A role without an enum name gives an empty position.
AnalyticsPlayer::AnalyticsPlayer(const std::string& playerId, int32_t upgradeLevel, PlayerRole roleApplied,
                                 int32_t staminaPostMatch)
    : dict{{"player_id", playerId},
           {"upgrade_level", upgradeLevel + 1},
           {"position", Lower(std::string(engine::EnumToName(roleApplied).value_or("")))},
           {"stamina_post_match", staminaPostMatch}} {}

AnalyticsCurrency::AnalyticsCurrency(const CardPackContent& content)
    : currency_name(content.Currency), currency_amount(content.Amount) {}

AnalyticsCurrency::AnalyticsCurrency(const GameEngineAnalyticsPrizeExchange& prizeExchange)
    : currency_name(prizeExchange.exchangeCurrency), currency_amount(prizeExchange.exchangeAmount) {}

// Bonus contents count only when the bonus was redeemed, and unavailable contents are left out.
// Entries keep the pack's order, with the piggy points added last.
AnalyticsDataConverter::List AnalyticsDataConverter::GetPrizeBundleFromCardPack(
    const CardPack* cardPack, bool redeemedBonus, bool discardBonusInformation) {
    List bundle;
    if (!cardPack) return bundle;
    for (const CardPackContent& content : cardPack->Content) {
        if ((content.IsBonus && !redeemedBonus) || !content.IsAvailable(false)) continue;
        AnalyticsPrizeBundleEntry entry(&content);
        if (discardBonusInformation) entry.RemoveBonusInformation();
        bundle.push_back(std::move(entry.dict));
    }
    // An unset hook counts as 0 points, and no entry is added for 0 or less.
    const auto& packPoints = AnalyticsConverterHooks::Current().packPoints;
    // The piggy points keep their "is_bonus" 0 even where bonus information is left out.
    if (const int32_t points = packPoints ? packPoints(*cardPack, false, true) : 0; points > 0) {
        // A temporary content lets the points go through the same constructor as real prizes,
        // giving them the same keys. It need only live until that constructor returns.
        const CardPackContent piggy("PiggyPoints", "", points);
        bundle.push_back(AnalyticsPrizeBundleEntry(&piggy).dict);
    }
    return bundle;
}

AnalyticsDataConverter::List AnalyticsDataConverter::GetPrizeBundleFromCardPacks(
    const std::vector<CardPack>* cardPacks, bool redeemedBonus, bool discardBonusInformation) {
    List bundle;
    if (!cardPacks) return bundle;
    // Pack order is kept and equal prizes are not merged, so each pack that earns piggy points
    // contributes its own entry for them.
    for (const CardPack& pack : *cardPacks) {
        List one = GetPrizeBundleFromCardPack(&pack, redeemedBonus, discardBonusInformation);
        bundle.insert(bundle.end(), std::make_move_iterator(one.begin()), std::make_move_iterator(one.end()));
    }
    return bundle;
}

AnalyticsDataConverter::List AnalyticsDataConverter::GetConvertedPrizeBundleFromCardPack(
    const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges) {
    List bundle;
    for (const GameEngineAnalyticsPrizeExchange& exchange : prizeExchanges)
        bundle.push_back(AnalyticsConvertedPrizeBundleEntry(&exchange).dict);
    return bundle;
}

// Sums what a pack granted per currency, counting its currency contents and the currency paid for
// exchanged prizes. A null or empty pack returns an empty list even when exchanges are passed.
std::vector<AnalyticsCurrency> AnalyticsDataConverter::GetRewardedCurrenciesFromCardPack(
    const CardPack* cardPack, bool redeemedBonus,
    const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges) {
    std::vector<AnalyticsCurrency> currencies;
    if (!cardPack || cardPack->Content.empty()) return currencies;
    // Adds to the entry with the same code or creates one, so contents of 10 GM and 5 GM end as a
    // single entry of 15. The type of source selects the matching AnalyticsCurrency constructor.
    const auto add = [&](const auto& source, const std::string& code, int32_t amount) {
        const auto same =
            std::find_if(currencies.begin(), currencies.end(),
                         [&](const AnalyticsCurrency& entry) { return entry.currency_name == code; });
        if (same != currencies.end())
            same->currency_amount += amount;
        else
            currencies.emplace_back(source);
    };
    for (const CardPackContent& content : cardPack->Content)
        if (content.Type == "Currency" && (!content.IsBonus || redeemedBonus))
            add(content, content.Currency, content.Amount);
    for (const GameEngineAnalyticsPrizeExchange& exchange : prizeExchanges)
        add(exchange, exchange.exchangeCurrency, exchange.exchangeAmount);
    // Named only once merged by code, so the two dunk currencies stay two entries of one name.
    for (AnalyticsCurrency& entry : currencies)
        entry.currency_name = GetProductIdForCurrency(entry.currency_name).value_or(std::string());
    return currencies;
}

AnalyticsDataConverter::List AnalyticsDataConverter::GetPlayers(const Team& team) {
    List players;
    // The hook returns its players by value, so their dictionaries can be moved out. An empty role
    // asks for the whole line-up.
    if (const auto& lineUp = AnalyticsConverterHooks::Current().lineUp)
        for (AnalyticsPlayer& player : lineUp(team, std::nullopt))
            players.push_back(std::move(player.dict));
    return players;
}

AnalyticsDataConverter::List AnalyticsDataConverter::GetPlayersWithRole(PlayerRole role, const Team& team) {
    List players;
    if (const auto& lineUp = AnalyticsConverterHooks::Current().lineUp)
        for (AnalyticsPlayer& player : lineUp(team, role))
            players.push_back(std::move(player.dict));
    return players;
}

// Null items are skipped, so the result may be shorter than the input. Prices are requested in
// cents, which leaves a real-money 199 as 199.
AnalyticsDataConverter::List AnalyticsDataConverter::GetItemBundleFromShopItems(
    const std::vector<const ShopItem*>& shopItems) {
    List bundle;
    for (const ShopItem* item : shopItems)
        if (item) bundle.push_back(AnalyticsShopItemEntry(item, true).dict);
    return bundle;
}

}  // namespace courtrover
