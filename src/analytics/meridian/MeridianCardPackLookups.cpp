/*
 * Derives the texts that analytics events use to describe a card pack from its context, type,
 * subtype and contents. The lookups only read the pack, and they try the most specific source
 * first, so the order of their checks decides the answer. For the currency flow, price and source
 * come before the pack type, while the opening context goes mainly by type. Product ids build on
 * the subtype lookup, which in turn falls back to the content type.
 */
#include "analytics/meridian/MeridianCardPackLookups.h"

#include "analytics/meridian/AnalyticsAdapterMeridian.h"
#include "competition/RankUpCardPack.h"
#include "engine/data/EnumNames.h"
#include "engine/text/Ascii.h"
#include "shop/CardPack.h"
#include "shop/CardPackEnums.h"
#include "shop/HoopPack.h"

namespace courtrover {

namespace {

CardPackType TypeOf(const CardPack& cardPack) {
    // A type name the enum does not know becomes Unknown and lands in the default branch of the
    // switches below.
    return engine::EnumFromName<CardPackType>(cardPack.Type).value_or(CardPackType::Unknown);
}

std::string Lower(const std::string& text) {
    return engine::ToLowerAscii(text);
}

// The player's rank a hoop or rank-up pack was made for; none for other packs.
std::optional<int32_t> PackPlayerRank(const CardPack& cardPack) {
    if (const auto* hoop = dynamic_cast<const HoopPack*>(&cardPack)) return hoop->PlayerRank;
    if (const auto* rankUp = dynamic_cast<const RankUpCardPack*>(&cardPack)) return rankUp->PlayerRank;
    return std::nullopt;
}

// The three content types a pack names by its item.
const char* ItemContentName(const std::string& contentType) {
    // Names are matched with exact case. A null result means the pack's content is not one of
    // these items, and callers use it as that test.
    if (contentType == "Player") return "player";
    if (contentType == "Cloth") return "gear";
    if (contentType == "Avatar") return "avatar";
    return nullptr;
}

std::optional<std::string> ShopPackOpenContext(const CardPack& cardPack) {
    // Only a daily deal with a price of 0 counts as free; a pack without a context is taken as
    // bought in the shop.
    if (cardPack.Context && cardPack.Context->Source == "DailyDeals")
        return cardPack.Context->PriceAmount != 0 ? "shop" : "free_daily_deal";
    return "shop";
}

}  // namespace

std::optional<std::string> MeridianCardPackLookups::GetCurrencyFlowContext(const CardPack& cardPack) {
    if (const auto& context = cardPack.Context) {
        const std::string& currency = context->PriceCurrency;
        const bool currencyContent = cardPack.GetContentType() == "Currency";
        // Packs in these currencies that hold something other than currency go on to the source
        // checks below.
        if ((currency == "GD" || currency == "SD") && currencyContent) return "virtual_currency_purchase";
        if (currency == "GM" || currency == "CN") {
            // Tested before the content, so a currency pack costing 0 gems is "free" and not a
            // purchase.
            if (context->PriceAmount == 0) return "free";
            if (currencyContent) return "virtual_currency_purchase";
        }
        if (currency == "RV") {
            if (context->PriceAmount == 0) return "free";
            // A progressive reward with a price other than 0 is let through here and gets its own
            // text from the source check further down.
            if (context->Source != "ProgressiveVideoRewards") return "rewarded_video";
        }
        if (currency == "LT") return "free";
        if (currency == "RM") return "in_app_purchase";
        // Reached when the price currency has not settled the answer: a player pack for 100 GM
        // from "Shop" ends up as "shop".
        const std::string& source = context->Source;
        if (source == "ProgressiveVideoRewards") return "progressive_rewarded_video";
        if (source == "Shop" || source == "DailyDeals" || source == "Offers") return "shop";
    }
    // Asked without the fallback, so a type that has no text of its own gives
    // "virtual_currency_purchase" rather than its lower-cased type name.
    return GetCardPackTypeDescription(cardPack, false).value_or("virtual_currency_purchase");
}

std::optional<std::string> MeridianCardPackLookups::GetCardPackTypeDescription(const CardPack& cardPack,
                                                                               bool fallback) {
    // These texts are not the same as those of GetPackOpenContext: a tournament pack is
    // "tournament_result" here and "tournament" there, and a win streak differs likewise. The two
    // switches cannot be merged.
    switch (TypeOf(cardPack)) {
        case CardPackType::AdsCardPack:
            return "ad_pack";
        case CardPackType::AchievementCardPack:
            return "achievement";
        case CardPackType::FacebookRewardCardPack:
            return "facebook_login";
        case CardPackType::HoopPack:
            return "goal";
        case CardPackType::LeaderboardCardPack:
            return "leaderboard";
        case CardPackType::MissionCardPack:
            return "mission";
        case CardPackType::SeasonCardPack:
            return "season";
        case CardPackType::SlamDunkCardPack:
            return "lucky_dunk";
        case CardPackType::TournamentCardPack:
            return "tournament_result";
        case CardPackType::RankUpCardPack:
            return "level_up";
        case CardPackType::VictoryCardPack:
            return "victory";
        case CardPackType::WinStreakCardPack:
            return "win_streak_result";
        default:
            break;
    }
    // Uses the pack's raw type text, so it also works for names the enum does not know:
    // "ShopCardPack" becomes "shopcardpack".
    if (fallback) return Lower(cardPack.Type);
    return std::nullopt;
}

std::optional<std::string> MeridianCardPackLookups::GetPackOpenContext(const CardPack& cardPack) {
    // The source outranks the type: an ad pack from the progressive rewards is reported as
    // "progressive_reward", not "ad_pack".
    if (cardPack.Context && cardPack.Context->Source == "ProgressiveVideoRewards")
        return "progressive_reward";
    switch (TypeOf(cardPack)) {
        case CardPackType::AdsCardPack:
            return "ad_pack";
        case CardPackType::AchievementCardPack:
            return "achievement";
        case CardPackType::CommunityChallengePack:
            return "community_challenge_prize";
        case CardPackType::HoopPack:
            return "goal";
        // League packs share the leaderboard text here, whereas GetCardPackTypeDescription has no
        // text for them.
        case CardPackType::LeaderboardCardPack:
        case CardPackType::LeagueCardPack:
            return "leaderboard";
        case CardPackType::MissionCardPack:
            return "mission";
        case CardPackType::PiggyBankCardPack:
            return "piggy_bank_prize";
        // Both types can be sold as daily deals, so the price decides between "shop" and
        // "free_daily_deal".
        case CardPackType::PromotionCardPack:
        case CardPackType::ShopCardPack:
            return ShopPackOpenContext(cardPack);
        case CardPackType::SeasonCardPack:
            return "season";
        case CardPackType::SlamDunkCardPack:
            return "lucky_dunk";
        case CardPackType::TournamentCardPack:
            return "tournament";
        case CardPackType::RankUpCardPack:
            return "level_up";
        case CardPackType::VictoryCardPack:
            return "victory";
        case CardPackType::WinStreakCardPack:
            return "win_streak";
        // Types with no opening context of their own, such as the Facebook reward pack, give no
        // value, and the caller has to handle that.
        default:
            return std::nullopt;
    }
}

std::string MeridianCardPackLookups::GetCardPackPredefinitionStatus(const CardPack* cardPack) {
    if (!cardPack) return "";
    // A state recorded in the context overrides what the pack's structure suggests.
    if (cardPack->Context && !cardPack->Context->PredefinedState.empty())
        return cardPack->Context->PredefinedState;
    // Checked before the subtype, so a single-item pack is "predefined" even when its subtype is
    // "Compound".
    if (cardPack->IsSingleItem()) return "predefined";
    if (cardPack->SubType == "Compound") return "predefined_pack_with_predefined_content";
    return "predefined_pack_with_random_content";
}

std::string MeridianCardPackLookups::GetCardPackSubType(const CardPack& cardPack) {
    std::string subType = GetCardPackSubTypeDataString(cardPack);
    // Can still be empty, when the pack has no subtype and its content is neither an item nor a
    // currency.
    return subType.empty() ? GetCardPackContentTypeDataString(cardPack) : subType;
}

std::string MeridianCardPackLookups::GetCardPackSubTypeDataString(const CardPack& cardPack) {
    if (cardPack.SubType.empty()) return "";
    std::optional<int32_t> number = PackPlayerRank(cardPack);
    // The player's rank takes precedence over the tier, and a tier of 0 or less adds no number.
    // Subtype "Gold" with tier 3 gives "gold_3", with tier 0 just "gold"; a hoop pack made for
    // rank 7 gives "gold_7" whatever its tier.
    if (!number && cardPack.Tier > 0) number = cardPack.Tier;
    const std::string subType = Lower(cardPack.SubType);
    return number ? subType + "_" + std::to_string(*number) : subType;
}

std::string MeridianCardPackLookups::GetCardPackContentTypeDataString(const CardPack& cardPack) {
    const std::string contentType = cardPack.GetContentType();
    if (const char* name = ItemContentName(contentType)) return name;
    // Currency packs are named after the currency they hold, not by the word "currency" as in
    // GetProductFamily.
    if (contentType == "Currency") return GetCardPackCurrencyType(cardPack);
    return "";
}

std::string MeridianCardPackLookups::GetCardPackCurrencyType(const CardPack& cardPack) {
    // The first entry with a currency names the whole pack; any further currencies are ignored.
    for (const CardPackContent& content : cardPack.Content)
        if (!content.Currency.empty()) return AnalyticsAdapterMeridian::GetCurrencyId(content.Currency);
    return "";
}

std::string MeridianCardPackLookups::GetProductFamily(const CardPack& cardPack) {
    const std::string contentType = cardPack.GetContentType();
    // Content comes before the box kind, so a "MegaBox" whose content type is "Currency" is in the
    // family "currency".
    if (const char* name = ItemContentName(contentType)) return name;
    if (contentType == "Currency") return "currency";
    if (cardPack.SuperType == "MegaBox") return "cardpack_megabox";
    if (cardPack.SuperType == "UltraBox") return "cardpack_ultrabox";
    return "cardpack";
}

std::string MeridianCardPackLookups::GetProductId(const CardPack& cardPack) {
    // An item id in the context identifies the product exactly and therefore wins over anything
    // derived.
    if (cardPack.Context && !cardPack.Context->ItemID.empty()) return cardPack.Context->ItemID;
    // The subtype lookup includes its own fallback, so a pack of "Player" content without a
    // subtype gets the id "player".
    if (std::string subType = GetCardPackSubType(cardPack); !subType.empty()) return subType;
    const CardPackContent* first = cardPack.GetFirstCard();
    // A pack with no first card, or one whose first card has no item id, cannot be named any
    // further.
    if (!first || first->ItemID.empty()) return "unknown";
    const std::string contentType = cardPack.GetContentType();
    if (ItemContentName(contentType)) return first->ItemID + "_" + std::to_string(first->Amount);
    if (contentType == "Currency")
        return AnalyticsAdapterMeridian::GetCurrencyId(first->Currency) + "_" + std::to_string(first->Amount);
    return "unknown";
}

std::string MeridianCardPackLookups::GetPiggyBankPackContext(const CardPack& cardPack) {
    if (const auto* hoop = dynamic_cast<const HoopPack*>(&cardPack)) {
        // There is no default branch, so a compiler that checks enum switches can point out a
        // newly added hoop type. A value not listed leaves the switch and gets the subtype below.
        switch (hoop->HoopType) {
            case HoopType::Score:
                return "Goal";
            case HoopType::Pointer2:
                return "2-Point";
            case HoopType::Pointer3:
                return "3-Point";
            case HoopType::Dunk:
                return "Dunk";
        }
    }
    // Returned as written, without the lower-casing that GetCardPackSubTypeDataString applies.
    return cardPack.SubType;
}

}  // namespace courtrover
