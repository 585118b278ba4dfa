// The Meridian adapter's economy, purchase, card-pack and video events.

#include <unordered_set>

#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/PlayerAccount.h"
#include "analytics/AnalyticsDataConverter.h"
#include "analytics/GameEngineAnalytics.h"
#include "analytics/meridian/AnalyticsAdapterMeridian.h"
#include "analytics/meridian/MeridianCardPackLookups.h"
#include "analytics/meridian/MeridianEvents.h"
#include "collection/AdsPacksManager.h"
#include "collection/CharacterConfiguration.h"
#include "collection/PiggyBankManager.h"
#include "competition/RankUpCardPack.h"
#include "competition/Tournament.h"
#include "competition/TournamentsManager.h"
#include "engine/crypto/NewGuid.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "shop/CardPack.h"
#include "shop/CardPackEnums.h"
#include "shop/CardPackHooks.h"
#include "shop/VictoryCardPack.h"

namespace courtrover {

namespace {

namespace Events = Tallpine::MeridianEvents;
using Lookups = MeridianCardPackLookups;

// Read at the moment a record is built; 0 without an account.
int32_t Rank() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->userProfile.rank() : 0;
}

// A sink or source of one currency with the player's rank after it; the caller adds the rest.
Events::CurrencyFlow Flow(const std::string& context, const char* movement,
                          const std::optional<std::string>& currencyName, std::optional<int32_t> amount) {
    // An absent name or amount leaves its field unset instead of writing an empty text or 0.
    // PaidTournamentFee relies on this to let the record report what is missing.
    Events::CurrencyFlow flow;
    flow.SetContext(context);
    flow.SetCurrencyMovement(std::string(movement));
    if (currencyName) flow.SetCurrencyName(*currencyName);
    if (amount) flow.SetCurrencyAmount(static_cast<double>(*amount));
    // The account's current rank is the default; a caller that knows a better one sets it again on
    // the returned record.
    flow.SetLevelPostMovement(Rank());
    return flow;
}

// For callers whose id may be missing: the field then stays unset, where an empty id would be
// refused by the record.
void SetIfNotEmpty(Events::CurrencyFlow& flow, const std::string& refId) {
    if (!refId.empty()) flow.SetRefId(refId);
}

bool IsDailyDeal(const CardPack& cardPack) {
    return cardPack.Context && cardPack.Context->Source == "DailyDeals";
}

// The hub whose list holds the adapter: the adapter is a component of the hub's template.
GameEngineAnalytics* Hub(const AnalyticsAdapterMeridian& adapter) {
    // The hub on the adapter's own object comes first; the global instance is the fallback for an
    // adapter that is not attached to one.
    if (GameEngineAnalytics* hub = adapter.GetComponent<GameEngineAnalytics>()) return hub;
    return GameEngineAnalytics::InstanceIfAwake();
}

// Points into the hub's own bookkeeping, not at a copy, so a write through it is seen by later
// readers. Null without a hub or without a video in progress, which callers have to check.
RewardedVideoInfo* VideoInfo(const AnalyticsAdapterMeridian& adapter) {
    GameEngineAnalytics* hub = Hub(adapter);
    return hub && hub->rewardedVideoInfo ? &*hub->rewardedVideoInfo : nullptr;
}

// The video record of the hub's bookkeeping; none without it.
std::optional<Events::VideoAds> GetVideoAdsEvent(const RewardedVideoInfo* info, bool setRefId) {
    // The result is empty only for a null info. Callers that have checked their info may therefore
    // dereference it without another test.
    if (!info) return std::nullopt;
    Events::VideoAds video;
    video.SetPlacementName(info->placementId);
    if (info->HasNetworkName()) video.SetNetwork(info->networkName);
    if (setRefId && info->HasRefId()) video.SetRefId(info->refId);
    return video;
}

}  // namespace

// ---- simple currency movements ----

void AnalyticsAdapterMeridian::PaidMatchFee(const std::string& matchID, const std::string& /*stadiumID*/,
                                            const std::optional<CurrencyPrice>& fee) {
    const auto& hasFee = MeridianGameHooks::Current().hasMatchFee;
    // The hook answers false for tournament and win streak matches, whose fees go out through
    // PaidTournamentFee and PaidWinStreakFee; without this check they would be reported here too.
    if (!fee || !hasFee || !hasFee(matchID)) return;
    // The amount stays positive and the movement gives the direction: a fee of 100 CN becomes a
    // "sink" of 100 "coin".
    Events::CurrencyFlow flow = Flow("match_entry_fee", "sink", GetCurrencyId(fee->Currency), fee->Amount);
    SetIfNotEmpty(flow, matchID);
    Send(flow);
}

void AnalyticsAdapterMeridian::PaidKeepWinStreak(const CurrencyPrice& currencyPrice, bool removeLosses,
                                                 const std::string& winStreakID) {
    // Unlike the entry fee below, keeping a streak is not reported at all without the streak's id.
    if (winStreakID.empty()) return;
    Events::CurrencyFlow flow = Flow(removeLosses ? "win_streak_keep_no_losses" : "win_streak_keep", "sink",
                                     GetCurrencyId(currencyPrice.Currency), currencyPrice.Amount);
    flow.SetRefId(winStreakID);
    Send(flow);
}

void AnalyticsAdapterMeridian::PaidWinStreakFee(const std::optional<CurrencyPrice>& currencyPrice,
                                                const std::string& winStreakID) {
    if (!currencyPrice) return;
    Events::CurrencyFlow flow =
        Flow("win_streak_entry_fee", "sink", GetCurrencyId(currencyPrice->Currency), currencyPrice->Amount);
    // Also an empty id, which the record refuses with its message.
    flow.SetRefId(winStreakID);
    Send(flow);
}

void AnalyticsAdapterMeridian::PaidTournamentFee(const Tournament& tournament) {
    // The fee of the tournament's own mode; without one the name and amount stay unset and the record
    // reports them missing.
    std::optional<CurrencyPrice> fee;
    // Mode "First" takes the normal entry fee, and each other mode takes the second-chance fee.
    if (const auto definition = TournamentsManager::GetDefinition(tournament))
        fee = tournament.Mode == "First" ? definition->EntryFee : definition->EntryFeeSecondChance;
    // A fee without a currency counts as no fee, so that name and amount are left out together and
    // no amount appears without its currency.
    if (fee && fee->Currency.empty()) fee.reset();
    Events::CurrencyFlow flow =
        Flow("tournament_entry_fee", "sink",
             fee ? std::optional<std::string>(GetCurrencyId(fee->Currency)) : std::nullopt,
             fee ? std::optional<int32_t>(fee->Amount) : std::nullopt);
    flow.SetRefId(tournament.UID);
    Send(flow);
}

void AnalyticsAdapterMeridian::WonMatchPrize(const std::string& matchID, const std::string& /*stadiumID*/,
                                             const std::optional<CurrencyPrice>& prize) {
    if (!prize) return;
    // Counterpart of the entry fee on the "source" side. Both carry the match id as their
    // reference, which ties fee and prize of a match together.
    Events::CurrencyFlow flow = Flow("match_result", "source", GetCurrencyId(prize->Currency), prize->Amount);
    SetIfNotEmpty(flow, matchID);
    Send(flow);
}

void AnalyticsAdapterMeridian::UpgradedPlayer(const CharacterUpgradeConfiguration& upgradeConfiguration) {
    // The upgrade configuration's price is taken as coins, and there is no reference id to add.
    Events::CurrencyFlow flow = Flow("player_upgrade", "sink", "coin", upgradeConfiguration.Price);
    Send(flow);
}

void AnalyticsAdapterMeridian::RefilledStamina(int32_t costs) {
    // A refill that cost nothing moved no currency and is not reported.
    if (costs <= 0) return;
    Events::CurrencyFlow flow = Flow("refill_stamina", "sink", "gem", costs);
    Send(flow);
}

void AnalyticsAdapterMeridian::SkippedPackTimer(const VictoryCardPack& cardPack) {
    // A pack that can be opened for free has no timer to pay for, so no gem sink is sent.
    if (cardPack.GetUnlockPrice() <= 0) return;
    Events::CurrencyFlow flow = Flow("skip_timer", "sink", "gem", cardPack.GetUnlockPrice());
    SetIfNotEmpty(flow, cardPack.UID);
    flow.SetPredefinitionStatus(Lookups::GetCardPackPredefinitionStatus(&cardPack));
    Send(flow);
}

void AnalyticsAdapterMeridian::CurrencyFlowOnSeasonSkipRank(const std::string& currency, int32_t amount,
                                                            const std::string& refID) {
    // The code goes out as the season screen passes it, not by its analytics name.
    Events::CurrencyFlow flow = Flow("season_skip_rank", "sink", currency, amount);
    flow.SetRefId(refID);
    Send(flow);
}

// The player lives with the match, above the analytics: the game describes it.
void AnalyticsAdapterMeridian::PlayerUpgraded(const Player& player) {
    const auto& describe = MeridianGameHooks::Current().describeUpgrade;
    // Without the hook there is nothing to fill the record with, so none is sent.
    if (!describe) return;
    Events::ItemUpgrade upgrade;
    describe(player, upgrade);
    Send(upgrade);
}

// ---- purchases ----

void AnalyticsAdapterMeridian::PurchasedWithVirtualCurrency(const std::vector<CardPack>& cardPacks) {
    // One pack per purchase event, the first of each; a pack without context has no price to report.
    std::unordered_set<std::string> seenEvents;
    for (const CardPack& pack : cardPacks) {
        // The context test comes first, so a pack without one never touches the set; insert then
        // reports whether the event id is new. Packs with the event ids A, A and B are thus
        // considered once for A and once for B.
        if (!pack.Context || !seenEvents.insert(pack.Context->EventUID).second) continue;
        const CardPackContext& context = *pack.Context;
        // Passing true for moneyOnly limits this to "GM" and "CN"; purchases in slam dunk codes,
        // tickets or real money are skipped, as are free ones.
        if (!IsVirtualCurrency(context.PriceCurrency, true) || context.PriceAmount <= 0) continue;
        const std::string currencyName = GetCurrencyId(context.PriceCurrency);
        // Each purchase gives two records, the currency sink here and the purchase itself below.
        // They share name, amount and event id, so a change to one has to be made in the other as
        // well.
        Events::CurrencyFlow flow =
            Flow("virtual_currency_purchase", "sink", currencyName, context.PriceAmount);
        flow.SetPredefinitionStatus(Lookups::GetCardPackPredefinitionStatus(&pack));
        SetIfNotEmpty(flow, context.EventUID);
        if (IsDailyDeal(pack)) flow.SetContextDetail(std::string("daily_deal"));
        // Send catches the record's exceptions, so a refused flow does not keep the purchase
        // record from going out.
        Send(flow);
        Events::VirtualCurrencyPurchase purchase;
        purchase.SetContext(std::string("virtual_currency_purchase"));
        purchase.SetCurrencyName(currencyName);
        purchase.SetCurrencyAmount(static_cast<double>(context.PriceAmount));
        purchase.SetProductId(Lookups::GetProductId(pack));
        purchase.SetProductFamily(Lookups::GetProductFamily(pack));
        purchase.SetVirtualPurchaseEventId(context.EventUID);
        Send(purchase);
    }
}

void AnalyticsAdapterMeridian::PurchaseWithIAPBeforeExecute(
    const AnalyticsInAppPurchaseMetaData& purchaseMetaData) {
    // Kept as a copy until the store answers, because the success call brings the store's product
    // but not this metadata. GetIAPProductID reads it for promotions.
    lastPurchaseMetaData = purchaseMetaData;
}

void AnalyticsAdapterMeridian::IAPPurchaseFailed() {
    // Dropped so that a failed purchase cannot lend its metadata to the next one.
    lastPurchaseMetaData.reset();
}

void AnalyticsAdapterMeridian::IAPPurchaseSucceeded(
    const GameEnginePlayerAccountPurchaseRequest& purchaseRequest, const std::string& receipt,
    const std::string& signature, bool trackRevenue) {
    const auto& product = purchaseRequest.result.purchasedProduct;
    // Revenue that is not to be tracked produces no record here, as in the Adjust adapter.
    if (!product || !trackRevenue) return;
    Events::InAppPurchase purchase;
    std::string transactionId = product->transactionId;
    // The receipt is consulted only if the product has no transaction id of its own. A receipt of
    // {"orderId":"A-17"} then yields "A-17"; an orderId that is not a string is ignored.
    if (!receipt.empty() && transactionId.empty()) {
        // A receipt that does not read as JSON leaves the transaction id unset.
        const std::optional<engine::Json> parsed = engine::ParseJson(receipt);
        if (parsed && parsed->is_object())
            if (const auto orderId = parsed->find("orderId");
                orderId != parsed->end() && orderId->is_string())
                transactionId = orderId->get<std::string>();
    }
    if (!transactionId.empty()) purchase.SetTransactionId(transactionId);
    if (!product->isoCurrencyCode.empty()) purchase.SetLocalCurrency(product->isoCurrencyCode);
    // An unreadable price leaves the local price unset, whereas the Adjust adapter reports it as
    // 0.
    if (const std::optional<double> price = engine::ParseDouble(product->localizedPrice))
        purchase.SetLocalPrice(engine::ToString(*price, "N2"));
    // Worked out by the hub from the whole request, so it does not depend on whether the local
    // price could be read.
    purchase.SetPurchaseValue(GameEngineAnalytics::GetRMValueFromPurchaseResult(&purchaseRequest));
    if (!receipt.empty()) purchase.SetReceipt(receipt);
    if (!signature.empty()) purchase.SetSignedReceipt(signature);
    if (purchaseRequest.result.eventUID) purchase.SetInAppPurchaseEventId(*purchaseRequest.result.eventUID);
    // Family, sub family and product id all derive from the store id. For
    // "courtrover.iap.gems.small" they are "Standard Shop", "Gems" and "gems.small".
    if (!product->storeSpecificId.empty()) {
        const std::string& storeID = product->storeSpecificId;
        purchase.SetStoreId(storeID);
        purchase.SetProductFamily(GetIAPProductFamily(storeID));
        purchase.SetProductSubFamily(GetIAPProductSubFamily(storeID));
        purchase.SetProductId(GetIAPProductID(storeID));
    }
    // Must stay below GetIAPProductID, which still needs the metadata for a promotion's product
    // id.
    lastPurchaseMetaData.reset();
    Send(purchase);
}

// ---- card packs ----

void AnalyticsAdapterMeridian::CardPackOpened(
    const CardPack& cardPack, bool redeemedBonus,
    const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges, int32_t freeSlots,
    int32_t piggyPointsPrev) {
    // One opening can give several records. The helpers check for themselves whether they have
    // something to report, except for the ad pack, which is chosen here by the pack's type.
    SendCurrencyFlowSourceOnPackOpen(cardPack, redeemedBonus, prizeExchanges);
    SendPiggyPointsFlowOnPackOpen(cardPack, piggyPointsPrev);
    SendCardPackOpenedEvent(cardPack);
    if (cardPack.Type == "AdsCardPack") SendAdPackInteraction("open", redeemedBonus);
    SendPackInteraction(cardPack, redeemedBonus, prizeExchanges, freeSlots);
}

void AnalyticsAdapterMeridian::SendCurrencyFlowSourceOnPackOpen(
    const CardPack& cardPack, bool redeemedBonus,
    const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges) {
    // The context depends on the pack alone and is the same for all its currencies; if it is
    // missing or empty, no currency of this pack is reported.
    const std::optional<std::string> context = Lookups::GetCurrencyFlowContext(cardPack);
    // Null for other kinds of pack, which makes it the switch for the rank override below.
    const auto* rankUp = dynamic_cast<const RankUpCardPack*>(&cardPack);
    for (const AnalyticsCurrency& currency : AnalyticsDataConverter::GetRewardedCurrenciesFromCardPack(
             &cardPack, redeemedBonus, prizeExchanges)) {
        if (!context || context->empty() || currency.currency_amount <= 0) continue;
        Events::CurrencyFlow flow =
            Flow(*context, "source", GetCurrencyId(currency.currency_name), currency.currency_amount);
        // The reference is the pack's own id here, not the id of the event that granted it.
        SetIfNotEmpty(flow, cardPack.UID);
        flow.SetPredefinitionStatus(Lookups::GetCardPackPredefinitionStatus(&cardPack));
        // A rank-up pack brings the rank it belongs to, which replaces the account's current rank
        // set by Flow.
        if (rankUp) flow.SetLevelPostMovement(rankUp->PlayerRank);
        if (IsDailyDeal(cardPack)) flow.SetContextDetail(std::string("daily_deal"));
        Send(flow);
    }
}

void AnalyticsAdapterMeridian::SendPiggyPointsFlowOnPackOpen(const CardPack& cardPack,
                                                             int32_t piggyPointsPrev) {
    const PiggyBankManager* piggyBank = PiggyBankManager::InstanceIfAwake();
    const PiggyBankUserData* bank =
        piggyBank && piggyBank->userConfiguration ? &*piggyBank->userConfiguration : nullptr;
    // The bank is read after the opening has been credited, and piggyPointsPrev is the state
    // before it. From 40 to 55 points of 100 required, the record says 15 earned, 55 in total, 45
    // left and not filled.
    const int32_t points = bank ? bank->Points : 0;
    const int32_t required = bank ? bank->PointsRequired : 0;
    const int32_t earned = points - piggyPointsPrev;
    // Also ends the case without a bank: the points are then 0, so nothing counts as earned for a
    // previous value of 0 or more.
    if (earned < 1) return;
    Events::PiggyPointsFlow flow;
    flow.SetPointsEarned(earned);
    flow.SetPointsTotal(points);
    flow.SetPointsLeft(required - points);
    flow.SetPiggyTier(bank ? bank->Tier : -1);
    flow.SetPiggyGrade(bank ? bank->Grade : -1);
    if (bank && !bank->UID.empty()) flow.SetPiggyId(bank->UID);
    flow.SetFilled(points >= required);
    if (std::string context = Lookups::GetPiggyBankPackContext(cardPack); !context.empty())
        flow.SetContext(context);
    // True when the bank stood at 0 before this pack, so these are the first points in it.
    flow.SetFirstFill(piggyPointsPrev == 0);
    if (cardPack.Context && !cardPack.Context->EventUID.empty()) flow.SetRefId(cardPack.Context->EventUID);
    Send(flow);
}

void AnalyticsAdapterMeridian::SendCardPackOpenedEvent(const CardPack& cardPack) {
    // Only a pack paid for with a video has a video to attribute its reward to.
    if (!cardPack.Context || !GameEngineAnalytics::IsVideoCurrency(cardPack.Context->PriceCurrency)) return;
    RewardedVideoInfo* info = VideoInfo(*this);
    // In delayed mode the attribution waits for the pack, and this is where it is sent.
    // RewardedVideoCompleted steps back under the same condition, so the two must keep testing it
    // in opposite ways or the step is sent twice or not at all.
    if (!info || !info->IsDelayedRewardedVideoAnalytics()) return;
    const std::string& eventUID = cardPack.Context->EventUID;
    // Written into the hub's bookkeeping before the record is built, because GetVideoAdsEvent
    // takes the reference from there. The pack's own id stands in when its event has none.
    info->refId = eventUID.empty() ? cardPack.UID : eventUID;
    std::optional<Events::VideoAds> video = GetVideoAdsEvent(info, true);
    video->SetStep(std::string("reward_attribution"));
    Send(*video);
}

void AnalyticsAdapterMeridian::SendAdPackInteraction(const std::string& action, bool redeemedBonus) {
    const AdsPacksManager* adsPacks = AdsPacksManager::InstanceIfAwake();
    // The pack comes from the manager and not from the caller, which lets AdsPackAction report an
    // action without having a pack at hand.
    const CardPack* pack = adsPacks ? adsPacks->GetAdsPack() : nullptr;
    if (!pack) return;
    Events::AdPackInteraction interaction;
    interaction.SetAction(action);
    interaction.SetPackId(pack->UID);
    // The type joins the pack's text and the number of ads it needs: a text of "ads" with 5
    // required ads gives "ads_5". Without a user configuration the number is 0.
    const int32_t required = adsPacks->UserConfiguration ? adsPacks->UserConfiguration->AdsRequired : 0;
    interaction.SetType(pack->ToString().value_or("") + "_" + std::to_string(required));
    // The content is reported for the opening alone; other actions send the record without a prize
    // bundle.
    if (action == "open")
        interaction.SetPrizeBundle(
            RecordList(AnalyticsDataConverter::GetPrizeBundleFromCardPack(pack, redeemedBonus, false)));
    Send(interaction);
}

void AnalyticsAdapterMeridian::AdsPackAction(const std::string& action) {
    SendAdPackInteraction(action, false);
}

void AnalyticsAdapterMeridian::SendPackInteraction(
    const CardPack& cardPack, bool redeemedBonus,
    const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges, int32_t freeSlots) {
    // A type name the enum does not know becomes Unknown and is handled as an instant pack below.
    const CardPackType type =
        engine::EnumFromName<CardPackType>(cardPack.Type).value_or(CardPackType::Unknown);
    const std::string eventUID = cardPack.Context ? cardPack.Context->EventUID : std::string();
    const Events::List prizes =
        RecordList(AnalyticsDataConverter::GetPrizeBundleFromCardPack(&cardPack, redeemedBonus, false));
    const Events::List converted =
        RecordList(AnalyticsDataConverter::GetConvertedPrizeBundleFromCardPack(prizeExchanges));
    // Generic because both record types below offer the same two setters. RecordList does not
    // return null, so empty() can be asked directly, and an empty bundle leaves its field unset.
    auto setBundles = [&](auto& record) {
        if (!prizes->empty()) record.SetPrizeBundle(prizes);
        if (!converted->empty()) record.SetConvertedPrizeBundle(converted);
    };
    if (type == CardPackType::VictoryCardPack) {
        // A victory pack is tied to the event that granted it; without that id no interaction is
        // sent. An instant pack gets a substitute id instead.
        if (eventUID.empty()) return;
        Events::VictoryPackInteraction interaction;
        interaction.SetAction(std::string("open"));
        interaction.SetPackId(cardPack.UID);
        interaction.SetRefId(eventUID);
        interaction.SetType(Lookups::GetCardPackSubType(cardPack));
        interaction.SetFreeSlots(freeSlots);
        interaction.SetPredefinitionStatus(Lookups::GetCardPackPredefinitionStatus(&cardPack));
        setBundles(interaction);
        return Send(interaction);
    }
    Events::InstantPackInteraction interaction;
    if (const std::optional<std::string> context = Lookups::GetPackOpenContext(cardPack))
        interaction.SetContext(*context);
    setBundles(interaction);
    interaction.SetPredefinitionStatus(Lookups::GetCardPackPredefinitionStatus(&cardPack));
    interaction.SetPackId(cardPack.UID);
    // A fresh GUID fills the reference when the pack has no event id. It is new on each call and
    // cannot be matched with another record.
    interaction.SetRefId(eventUID.empty() ? engine::NewGuid().ToString() : eventUID);
    // The text serves as the type only for a pack with a sub type; otherwise the field stays
    // unset.
    if (const std::optional<std::string> text = cardPack.ToString(); text && cardPack.HasSubType())
        interaction.SetType(*text);
    Send(interaction);
}

void AnalyticsAdapterMeridian::SendVictoryPackTimer(const CardPack& cardPack, const std::string& action,
                                                    int32_t freeSlots) {
    // Same rule as for opening a victory pack: without an event id there is nothing to refer to,
    // so timer and collect steps are skipped too.
    if (!cardPack.Context || cardPack.Context->EventUID.empty()) return;
    Events::VictoryPackInteraction interaction;
    interaction.SetAction(action);
    interaction.SetPackId(cardPack.UID);
    interaction.SetRefId(cardPack.Context->EventUID);
    interaction.SetType(Lookups::GetCardPackSubType(cardPack));
    interaction.SetFreeSlots(freeSlots);
    interaction.SetPredefinitionStatus(Lookups::GetCardPackPredefinitionStatus(&cardPack));
    Send(interaction);
}

void AnalyticsAdapterMeridian::ModifyCardPackTimer(const CardPack& cardPack,
                                                   CardPackTimerModification modification,
                                                   int32_t freeSlots) {
    // Each enumerator has its own action text and there is no default, so a newly added
    // modification sends nothing until it gets a case here.
    switch (modification) {
        case CardPackTimerModification::Start:
            return SendVictoryPackTimer(cardPack, "start_timer", freeSlots);
        case CardPackTimerModification::SpeedUp:
            return SendVictoryPackTimer(cardPack, "speed_up_timer", freeSlots);
        case CardPackTimerModification::Skip:
            return SendVictoryPackTimer(cardPack, "skip_timer", freeSlots);
    }
}

void AnalyticsAdapterMeridian::CollectVictoryPack(const CardPack& cardPack, int32_t freeSlots) {
    // Collecting shares the timer steps' record and differs in the action text alone.
    SendVictoryPackTimer(cardPack, "collect", freeSlots);
}

void AnalyticsAdapterMeridian::VictoryCardPackNotCollectable(const std::string& subType,
                                                             const std::string& matchID) {
    Events::VictoryPackInteraction interaction;
    interaction.SetAction(std::string("unable_to_collect"));
    // No pack is handed in here, so its id is made up on the spot, and the match id is the
    // reference that leads back to the occasion.
    interaction.SetPackId(engine::NewGuid().ToString());
    interaction.SetRefId(matchID);
    interaction.SetType(engine::ToLowerAscii(subType));
    // Fixed, because this call is not given a slot count: the record states that there was no free
    // slot.
    interaction.SetFreeSlots(0);
    interaction.SetPredefinitionStatus(std::string("predefined_pack_with_random_content"));
    Send(interaction);
}

// ---- rewarded videos ----

void AnalyticsAdapterMeridian::RewardedVideoStarted() {
    const RewardedVideoInfo* info = VideoInfo(*this);
    // sentStarted is only read here, through a const pointer; the adapter does not set it itself.
    if (!info || info->sentStarted) return;
    // The reference id is left out at the start and joins the record only with the reward step.
    std::optional<Events::VideoAds> video = GetVideoAdsEvent(info, false);
    video->SetStep(std::string("show"));
    Send(*video);
}

void AnalyticsAdapterMeridian::RewardedVideoCompleted() {
    const RewardedVideoInfo* info = VideoInfo(*this);
    // Silent in three cases: no video is being tracked, the completion is already marked as sent,
    // or the attribution is delayed and goes out with the card pack in SendCardPackOpenedEvent.
    if (!info || info->sentCompleted || info->IsDelayedRewardedVideoAnalytics()) return;
    std::optional<Events::VideoAds> video = GetVideoAdsEvent(info, true);
    video->SetStep(std::string("reward_attribution"));
    Send(*video);
}

}  // namespace courtrover
