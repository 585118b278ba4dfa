#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AnalyticsRecords.h"
#include "analytics/GameEngineAnalyticsAdapter.h"
#include "engine/core/Ref.h"
#include "engine/data/OrderedMap.h"
#include "framework/GameEngineSingleton.h"
#include "shop/CurrencyPrice.h"

namespace courtrover {

// The one place the whole game reports its business events to. Each event method applies its gate and then
// calls the operation of the same name on every adapter of the list the "GameEngineAnalytics" template
// sets, first to last; an adapter that throws ends the walk, and the failure reaches the caller. Beside the
// fan-out the hub turns the account's events into adapter calls, makes the session id, reports currency
// changes as differences, sends the play-time milestones once per account and keeps the record of the
// rewarded video being shown.
class GameEngineAnalytics : public GameEngineSingleton<GameEngineAnalytics> {
public:
    static constexpr TemplateAttribute templateAttribute{"GameEngineAnalytics"};
    // The milestones already sent live in the local save under this prefix and the storage account.
    static constexpr const char* kSentEventsKey = "SentEvents_";

    // The template's switches: without enabledInit the hub stays inert for the whole run; events pass only
    // while enabledEvents is on too.
    bool enabledInit = false;
    bool enabledEvents = false;
    std::string sessionId;
    // The balances at the last currency change; none before the first.
    std::optional<engine::OrderedMap<std::string, int32_t>> virtualCurrencies;
    // The milestones still to send for sessionEventsAccount, smallest seconds first.
    std::optional<std::vector<std::pair<std::string, int32_t>>> sessionEvents;
    std::optional<std::string> sessionEventsAccount;
    float sessionEventDelay = 10;
    float timeUntilSessionEvent = 0;
    std::optional<RewardedVideoInfo> rewardedVideoInfo;
    // The adapters in the template's order; an empty entry is skipped by every walk.
    std::vector<engine::Ref<GameEngineAnalyticsAdapter>> analyticsFrameworks;

    // What the game reported of its match, tutorial, pack, promotion and economy events, one line each, in
    // order, whatever the general gate decided (an event's own rule, such as the promotion switch, does
    // apply): the game's own tests read it.
    std::vector<std::string> reportedEvents;

    // Registers the "GameEngineAnalytics" template: the switches, the milestone interval and the adapters
    // the build data's "GameEngineAnalytics" resource names, in its order.
    static void RegisterTemplate();

    // Initialises the enabled adapters and subscribes to the account's events, when enabledInit is on.
    void Awake() override;
    // The play-time milestone check.
    void Update() override;

    // The general gate, asked afresh for every event.
    bool AllowEvents() const;
    static bool AllowPromotionAnalytics();
    static bool AllowRevenueTracking();
    static bool IsVideoCurrency(const std::string& currency) { return currency == "RV" || currency == "LV"; }
    // The real-money price of the purchased product in the catalogue, from its hundredths; 0 when unknown.
    static double GetRMValueFromPurchaseResult(const GameEnginePlayerAccountPurchaseRequest* request);
    std::string GetSentEventKey() const;

    // The rewarded video about to be shown, by its ads network's name (none without an ads adapter, which
    // changes nothing), placement and reference: the one record, set afresh.
    RewardedVideoInfo* RewardedVideoInit(const std::optional<std::string>& networkName,
                                         const std::string& placementId, const std::string& refId);

    // ---- the event methods ----
    void OnPlayerReady();
    void OnShopsUpdated(const std::vector<std::string>& updatedShops);
    void StartSendingEvents();
    void StopSendingEvents();
    // The store bridge starts a purchase of the product.
    void PurchaseRequest(const std::string& productId);
    void PurchaseWithIAPBeforeExecute(const AnalyticsInAppPurchaseMetaData& purchaseMetaData);
    void PurchaseWithIAPBeforeValidate(const GameEnginePlayerAccountPurchaseRequest& purchaseRequest);
    // The adapters learn besides whether revenue counts in this build.
    void IAPPurchaseSucceeded(const GameEnginePlayerAccountPurchaseRequest& purchaseRequest,
                              const std::string& receipt, const std::string& signature);
    void IAPPurchaseFailed();
    void MatchStarted(const std::string& matchID);
    void MatchEnded();
    void PaidMatchFee(const std::string& matchID, const std::string& stadiumID,
                      const std::optional<CurrencyPrice>& fee);
    void MatchConfigured(const std::string& matchID, const std::string& stadiumID);
    void RefilledStamina(int32_t costs);
    void PaidKeepWinStreak(const CurrencyPrice& currencyPrice, bool removeLosses,
                           const std::string& winStreakID);
    void PaidWinStreakFee(const std::optional<CurrencyPrice>& currencyPrice, const std::string& winStreakID);
    void PaidTournamentFee(const Tournament& tournament);
    void WonMatchPrize(const std::string& matchID, const std::string& stadiumID,
                       const std::optional<CurrencyPrice>& prize);
    void SkippedPackTimer(const VictoryCardPack& cardPack);
    void CurrencyFlowSourceCardPackOpened(
        const CardPack& cardPack, bool redeemedBonus,
        const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges);
    void UpgradedPlayer(const CharacterUpgradeConfiguration& upgradeConfiguration);
    void PurchasedWithVirtualCurrency(const std::vector<CardPack>& cardPacks);
    void TutorialStepCompleted(const std::string& step);
    void GameplayTutorialStepCompleted(const std::string& step, bool repeated);
    void TutorialCompleted(bool repeated);
    void FirstMatchEnded();
    void PlayerRankedUp(int32_t rank);
    // Nothing for fewer than one pack.
    void PackOpened(int32_t count);
    void CardPackOpened(const CardPack& cardPack, bool redeemedBonus,
                        const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges,
                        int32_t freeSlots, int32_t piggyPointsPrev);
    void ModifyCardPackTimer(const CardPack& cardPack, CardPackTimerModification modification,
                             int32_t freeSlots);
    void VictoryCardPackNotCollectable(const std::string& subType, const std::string& matchID);
    void CollectVictoryPack(const CardPack& cardPack, int32_t freeSlots);
    void PrivacyPolicyShown();
    void PrivacyPolicyRead();
    void PrivacyPolicyConfirmed();
    void TargetedAdsPermissionChanged(bool allow, TargetedAdsPermissionContext context);
    void TargetedAdsDialogShown(TargetedAdsPermissionContext context);
    // Both mark the video's record once the adapters had the event, so they see the flag still clear.
    void RewardedVideoCompleted();
    void RewardedVideoStarted();
    void PlayerUpgraded(const Player& player);
    // The promotion events need promotion analytics on as well.
    void ShowPromotion(const Promotion& promo, PromotionContext promotionContext,
                       PromotionImpression promotionImpression);
    void ClosePromotion(const Promotion& promo, PromotionContext promotionContext,
                        PromotionImpression promotionImpression);
    void ClickPromotion(const Promotion& promo, PromotionContext promotionContext,
                        PromotionImpression promotionImpression, const ShopItem* shopItem);
    void LeaderboardEvaluated(const LeaderboardResult& leadboardResult);
    void LeaderboardSelected(const Leaderboard& leaderboard, const std::string& name);
    void SlamDunkPlayed(bool isGolden, const std::string& levelID, int32_t resultLastShot,
                        const std::vector<CardPack>& cardPacks, const std::string& uid,
                        bool triggeredGameStart);
    void LeagueEvaluated(const LeagueUser& leageUser);
    void VirtualCurrencyBalanceChanged(const std::string& currency, int32_t difference);
    void MissionReplaced(const Mission& mission, bool paid);
    void MissionCompleted(const Mission& mission);
    void MissionClaimed(const Mission& mission);
    void CurrencyFlowOnSeasonSkipRank(const std::string& currency, int32_t amount, const std::string& refID);
    void SeasonPointsFlow(const std::string& context, int32_t points, const std::string& refID);
    void CommunityChallengeContributed(int32_t contribution, const std::string& matchID);
    void SeasonPrizeCollected(const SeasonConfigurationReward& reward, int32_t prizeIndex,
                              const SeasonRank& seasonRank, bool isPremium);
    void XpEarned(int32_t xp, const std::string& context, const std::string& refId);
    void TrackUA(const std::string& adGroup, const std::string& adId, const std::string& campaign,
                 const std::string& clickLabel, const std::string& creative, const std::string& network,
                 const std::string& trackerName, const std::string& trackerToken);
    void AppTerminated();
    void LinkedAccount(LoginMethod loginMethod);
    void PlayedSeconds(const std::string& id, int32_t seconds);
    void PiggyBankForfeit(const PiggyBankUserData& forfeitPiggyBank);
    void PiggyBankRedeemed(PiggyBankRedeemContext redeemContext, const PiggyBankUserData& redeemedPiggyBank);
    void CommunityChallengeRedeemed(const CommunityChallengesUserData& redeemedChallenge,
                                    const std::vector<CardPackContent>& redeemedContents);
    void AdsPackAction(const std::string& action);

    // ---- the account's events ----
    void OnSessionStarted();
    void OnSessionEnded(bool timeOut);
    void OnSessionPaused();
    void OnSessionResumed();
    void OnVirtualCurrencyChanged();
    void OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result);
    void OnResetPlayerAccount();
    void OnAccountInfoUpdated();
    // Rebuilds the milestones still to send for the logged-in account.
    void InitSessionEvents();
    // One milestone check, after the frame's time.
    void UpdateSessionEvents(float frameSeconds);

private:
    // Calls the operation on every adapter the filter keeps, in list order.
    template <class Filter, class... Params, class... Args>
    void Walk(Filter keep, void (GameEngineAnalyticsAdapter::*operation)(Params...), const Args&... args);
    // The walk of a gated event: every non-empty adapter, when AllowEvents passes.
    template <class... Params, class... Args>
    void FanOut(void (GameEngineAnalyticsAdapter::*operation)(Params...), const Args&... args);
    void Report(std::string line) { reportedEvents.push_back(std::move(line)); }
};

}  // namespace courtrover
