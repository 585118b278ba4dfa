#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsRecords.h"
#include "engine/core/Component.h"
#include "shop/CurrencyPrice.h"

namespace courtrover {

struct AnalyticsInAppPurchaseMetaData;
struct CardPack;
struct CardPackContent;
struct CharacterUpgradeConfiguration;
struct CommunityChallengesUserData;
struct GameEnginePlayerAccountLoginResult;
struct GameEnginePlayerAccountPurchaseRequest;
struct Leaderboard;
struct LeaderboardResult;
struct LeagueUser;
struct Mission;
struct PiggyBankUserData;
struct Promotion;
struct SeasonConfigurationReward;
struct SeasonRank;
struct ShopItem;
struct Tournament;
struct VictoryCardPack;
class Player;
enum class CardPackTimerModification : int32_t;
enum class LoginMethod : int32_t;
enum class PiggyBankRedeemContext : int32_t;
enum class PromotionContext : int32_t;
enum class PromotionImpression : int32_t;

// One analytics service's side of the hub: the hub calls the operation of an event's name on every adapter
// of its list, and an adapter overrides only the events its service records; every other one does nothing.
// Adapters are components on the hub's template. The match's set-up and arena live above the analytics, so
// the match operations take the match's id, the arena's id and the price instead.
class GameEngineAnalyticsAdapter : public engine::Component {
public:
    // Takes part in the account reset and in StartSendingEvents/StopSendingEvents only while set; the
    // component's own enabled state decides Initialize and OnShopsUpdated.
    bool isEnabledEvents = false;

    virtual void Initialize() {}
    virtual void OnPlayerLogin(const GameEnginePlayerAccountLoginResult& /*result*/) {}
    virtual void OnPlayerReset() {}
    virtual void OnPlayerReady() {}
    virtual void OnShopsUpdated(const std::vector<std::string>& /*updatedShops*/) {}
    virtual void StartSendingEvents() {}
    virtual void StopSendingEvents() {}
    virtual void PurchaseRequest(const std::string& /*productId*/) {}
    virtual void PurchaseWithIAPBeforeExecute(const AnalyticsInAppPurchaseMetaData& /*purchaseMetaData*/) {}
    virtual void PurchaseWithIAPBeforeValidate(
        const GameEnginePlayerAccountPurchaseRequest& /*purchaseRequest*/) {}
    virtual void IAPPurchaseSucceeded(const GameEnginePlayerAccountPurchaseRequest& /*purchaseRequest*/,
                                      const std::string& /*receipt*/, const std::string& /*signature*/,
                                      bool /*trackRevenue*/) {}
    virtual void IAPPurchaseFailed() {}
    virtual void MatchStarted(const std::string& /*matchID*/) {}
    virtual void MatchEnded() {}
    virtual void PaidMatchFee(const std::string& /*matchID*/, const std::string& /*stadiumID*/,
                              const std::optional<CurrencyPrice>& /*fee*/) {}
    virtual void MatchConfigured(const std::string& /*matchID*/, const std::string& /*stadiumID*/) {}
    virtual void RefilledStamina(int32_t /*costs*/) {}
    virtual void PaidKeepWinStreak(const CurrencyPrice& /*currencyPrice*/, bool /*removeLosses*/,
                                   const std::string& /*winStreakID*/) {}
    virtual void PaidWinStreakFee(const std::optional<CurrencyPrice>& /*currencyPrice*/,
                                  const std::string& /*winStreakID*/) {}
    virtual void PaidTournamentFee(const Tournament& /*tournament*/) {}
    virtual void WonMatchPrize(const std::string& /*matchID*/, const std::string& /*stadiumID*/,
                               const std::optional<CurrencyPrice>& /*prize*/) {}
    virtual void SkippedPackTimer(const VictoryCardPack& /*cardPack*/) {}
    virtual void CurrencyFlowSourceCardPackOpened(
        const CardPack& /*cardPack*/, bool /*redeemedBonus*/,
        const std::vector<GameEngineAnalyticsPrizeExchange>& /*prizeExchanges*/) {}
    virtual void UpgradedPlayer(const CharacterUpgradeConfiguration& /*upgradeConfiguration*/) {}
    virtual void PurchasedWithVirtualCurrency(const std::vector<CardPack>& /*cardPacks*/) {}
    virtual void TutorialStepCompleted(const std::string& /*step*/) {}
    virtual void UserTotalValueUpdated(uint32_t /*userTotalValue*/) {}
    virtual void GameplayTutorialStepCompleted(const std::string& /*step*/, bool /*repeated*/) {}
    virtual void TutorialCompleted(bool /*repeated*/) {}
    virtual void FirstMatchEnded() {}
    virtual void PlayerRankedUp(int32_t /*rank*/) {}
    virtual void PackOpened(int32_t /*count*/) {}
    virtual void CardPackOpened(const CardPack& /*cardPack*/, bool /*redeemedBonus*/,
                                const std::vector<GameEngineAnalyticsPrizeExchange>& /*prizeExchanges*/,
                                int32_t /*freeSlots*/, int32_t /*piggyPointsPrev*/) {}
    virtual void ModifyCardPackTimer(const CardPack& /*cardPack*/, CardPackTimerModification /*modification*/,
                                     int32_t /*freeSlots*/) {}
    virtual void VictoryCardPackNotCollectable(const std::string& /*subType*/,
                                               const std::string& /*matchID*/) {}
    virtual void CollectVictoryPack(const CardPack& /*cardPack*/, int32_t /*freeSlots*/) {}
    virtual void OnSessionStarted(const std::string& /*sessionId*/) {}
    virtual void OnSessionEnded(bool /*timeOut*/) {}
    virtual void OnSessionPaused() {}
    virtual void OnSessionResumed() {}
    virtual void PrivacyPolicyShown() {}
    virtual void PrivacyPolicyRead() {}
    virtual void PrivacyPolicyConfirmed() {}
    virtual void TargetedAdsPermissionChanged(bool /*allow*/, TargetedAdsPermissionContext /*context*/) {}
    virtual void TargetedAdsDialogShown(TargetedAdsPermissionContext /*context*/) {}
    virtual void RewardedVideoCompleted() {}
    virtual void RewardedVideoStarted() {}
    virtual void PlayerUpgraded(const Player& /*player*/) {}
    virtual void ShowPromotion(const Promotion& /*promo*/, PromotionContext /*promotionContext*/,
                               PromotionImpression /*promotionImpression*/) {}
    virtual void ClosePromotion(const Promotion& /*promo*/, PromotionContext /*promotionContext*/,
                                PromotionImpression /*promotionImpression*/) {}
    virtual void ClickPromotion(const Promotion& /*promo*/, PromotionContext /*promotionContext*/,
                                PromotionImpression /*promotionImpression*/, const ShopItem* /*shopItem*/) {}
    virtual void LeaderboardEvaluated(const LeaderboardResult& /*leadboardResult*/) {}
    virtual void LeaderboardSelected(const Leaderboard& /*leaderboard*/, const std::string& /*name*/) {}
    virtual void SlamDunkPlayed(bool /*isGolden*/, const std::string& /*levelID*/, int32_t /*resultLastShot*/,
                                const std::vector<CardPack>& /*cardPacks*/, const std::string& /*uid*/,
                                bool /*triggeredGameStart*/) {}
    virtual void LeagueEvaluated(const LeagueUser& /*leageUser*/) {}
    virtual void VirtualCurrencyBalanceChanged(const std::string& /*currency*/, int32_t /*difference*/) {}
    virtual void MissionReplaced(const Mission& /*mission*/, bool /*paid*/) {}
    virtual void MissionCompleted(const Mission& /*mission*/) {}
    virtual void MissionClaimed(const Mission& /*mission*/) {}
    virtual void CurrencyFlowOnSeasonSkipRank(const std::string& /*currency*/, int32_t /*amount*/,
                                              const std::string& /*refID*/) {}
    virtual void SeasonPointsFlow(const std::string& /*context*/, int32_t /*points*/,
                                  const std::string& /*refID*/) {}
    virtual void CommunityChallengeContributed(int32_t /*contribution*/, const std::string& /*matchID*/) {}
    virtual void SeasonPrizeCollected(const SeasonConfigurationReward& /*reward*/, int32_t /*prizeIndex*/,
                                      const SeasonRank& /*seasonRank*/, bool /*isPremium*/) {}
    virtual void XpEarned(int32_t /*xp*/, const std::string& /*context*/, const std::string& /*refId*/) {}
    virtual void TrackUA(const std::string& /*adGroup*/, const std::string& /*adId*/,
                         const std::string& /*campaign*/, const std::string& /*clickLabel*/,
                         const std::string& /*creative*/, const std::string& /*network*/,
                         const std::string& /*trackerName*/, const std::string& /*trackerToken*/) {}
    virtual void AppTerminated() {}
    virtual void LinkedAccount(LoginMethod /*loginMethod*/) {}
    virtual void PlayedSeconds(const std::string& /*id*/, int32_t /*seconds*/) {}
    virtual void PiggyBankForfeit(const PiggyBankUserData& /*forfeitPiggyBank*/) {}
    virtual void PiggyBankRedeemed(PiggyBankRedeemContext /*redeemContext*/,
                                   const PiggyBankUserData& /*redeemedPiggyBank*/) {}
    virtual void CommunityChallengeRedeemed(const CommunityChallengesUserData& /*redeemedChallenge*/,
                                            const std::vector<CardPackContent>& /*redeemedContents*/) {}
    virtual void AdsPackAction(const std::string& /*action*/) {}
};

}  // namespace courtrover
