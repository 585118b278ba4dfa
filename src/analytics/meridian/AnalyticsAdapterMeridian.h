#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "analytics/GameEngineAnalyticsAdapter.h"
#include "analytics/meridian/MeridianRecord.h"
#include "analytics/meridian/MeridianTypes.h"
#include "engine/data/Json.h"
#include "shop/CurrencyPrice.h"

namespace courtrover {

class MeridianBusinessLayerDelegate;
}  // namespace courtrover

namespace Tallpine::MeridianEvents {
class ItemUpgrade;
class Match;
}  // namespace Tallpine::MeridianEvents

namespace courtrover {

// What the adapter and its delegate reach of the match and the notifications, which live above the
// analytics or beside it; the game fills them as it starts the run, and every run starts with none (no fee,
// no current match, no match facts, notifications off).
struct MeridianGameHooks {
    // Whether the match set up under this id charges the arena's fee (neither a tournament nor a win streak).
    std::function<bool(const std::string& matchID)> hasMatchFee;
    // The current match set-up's id; none without a set-up or without an id.
    std::function<std::optional<std::string>()> currentMatchID;
    // Fills the ending match's record from the match and its set-up (all but the wallets and the
    // duration); answers whether the own team won.
    std::function<bool(Tallpine::MeridianEvents::Match& match)> describeMatch;
    std::function<bool()> localNotificationsEnabled;
    // Fills an upgraded player's record: its cards, level and item, and what the upgrade cost.
    std::function<void(const Player& player, Tallpine::MeridianEvents::ItemUpgrade& upgrade)> describeUpgrade;
    // Points the analytics client at this run's back end and files, before its first use in the run.
    std::function<void()> prepareClient;
    // The community challenge the player takes part in, while he is eligible for challenges and the title
    // data holds his: its id with iteration and start date, its id with iteration, its analytics context.
    struct CommunityChallenge {
        std::string idWithDate;
        std::string idWithIteration;
        std::string context;
    };
    std::function<std::optional<CommunityChallenge>()> activeCommunityChallenge;

    static MeridianGameHooks& Current();
};

// The hub's adapter for the maker's analytics service: each business event becomes the service's records,
// filled from the event, the game's managers and fixed texts, and handed to the analytics client. At the
// first login of the run it sets up the client's session layer, keeps its user in step with the account
// and hands it the start and end of each match.
class AnalyticsAdapterMeridian : public GameEngineAnalyticsAdapter {
public:
    AnalyticsAdapterMeridian();
    ~AnalyticsAdapterMeridian() override;

    // Present from the first successful login on: the session layer is set up.
    std::shared_ptr<MeridianBusinessLayerDelegate> _businessLayerDelegate;
    CurrencyPrice _matchPrize;
    CurrencyPrice _matchWalletPre;
    bool _isInitialized = false;
    std::optional<AnalyticsInAppPurchaseMetaData> lastPurchaseMetaData;
    // The sub family of the last promotion whose close or action button was pressed (empty when it had no
    // analytics ids): a promotion's store purchase counts in it.
    std::optional<std::string> lastPurchasedPromo;

    bool IsIntialized() const { return _businessLayerDelegate != nullptr; }

    // ---- the hooks (12.110) ----
    void Initialize() override {}
    void OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result) override;
    void OnPlayerReady() override;
    void MatchStarted(const std::string& matchID) override;
    void MatchEnded() override;
    void MatchConfigured(const std::string& matchID, const std::string& stadiumID) override;

    // ---- economy, purchases and card packs ----
    void PaidMatchFee(const std::string& matchID, const std::string& stadiumID,
                      const std::optional<CurrencyPrice>& fee) override;
    void RefilledStamina(int32_t costs) override;
    void PaidKeepWinStreak(const CurrencyPrice& currencyPrice, bool removeLosses,
                           const std::string& winStreakID) override;
    void PaidWinStreakFee(const std::optional<CurrencyPrice>& currencyPrice,
                          const std::string& winStreakID) override;
    void PaidTournamentFee(const Tournament& tournament) override;
    void WonMatchPrize(const std::string& matchID, const std::string& stadiumID,
                       const std::optional<CurrencyPrice>& prize) override;
    void SkippedPackTimer(const VictoryCardPack& cardPack) override;
    void UpgradedPlayer(const CharacterUpgradeConfiguration& upgradeConfiguration) override;
    void CurrencyFlowOnSeasonSkipRank(const std::string& currency, int32_t amount,
                                      const std::string& refID) override;
    void PurchasedWithVirtualCurrency(const std::vector<CardPack>& cardPacks) override;
    void PurchaseWithIAPBeforeExecute(const AnalyticsInAppPurchaseMetaData& purchaseMetaData) override;
    void IAPPurchaseSucceeded(const GameEnginePlayerAccountPurchaseRequest& purchaseRequest,
                              const std::string& receipt, const std::string& signature,
                              bool trackRevenue) override;
    void IAPPurchaseFailed() override;
    void CardPackOpened(const CardPack& cardPack, bool redeemedBonus,
                        const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges,
                        int32_t freeSlots, int32_t piggyPointsPrev) override;
    void ModifyCardPackTimer(const CardPack& cardPack, CardPackTimerModification modification,
                             int32_t freeSlots) override;
    void CollectVictoryPack(const CardPack& cardPack, int32_t freeSlots) override;
    void VictoryCardPackNotCollectable(const std::string& subType, const std::string& matchID) override;
    void RewardedVideoStarted() override;
    void RewardedVideoCompleted() override;
    void AdsPackAction(const std::string& action) override;
    void PlayerUpgraded(const Player& player) override;

    // ---- progression and features ----
    void TutorialStepCompleted(const std::string& step) override;
    void GameplayTutorialStepCompleted(const std::string& step, bool repeated) override;
    void PrivacyPolicyShown() override;
    void PrivacyPolicyRead() override;
    void PrivacyPolicyConfirmed() override;
    void TargetedAdsPermissionChanged(bool allow, TargetedAdsPermissionContext context) override;
    void TargetedAdsDialogShown(TargetedAdsPermissionContext context) override;
    void SlamDunkPlayed(bool isGolden, const std::string& levelID, int32_t resultLastShot,
                        const std::vector<CardPack>& cardPacks, const std::string& uid,
                        bool triggeredGameStart) override;
    void SeasonPointsFlow(const std::string& context, int32_t points, const std::string& refID) override;
    void XpEarned(int32_t xp, const std::string& context, const std::string& refId) override;
    void SeasonPrizeCollected(const SeasonConfigurationReward& reward, int32_t prizeIndex,
                              const SeasonRank& seasonRank, bool isPremium) override;
    void AppTerminated() override;
    void LinkedAccount(LoginMethod loginMethod) override;
    void LeaderboardSelected(const Leaderboard& leaderboard, const std::string& name) override;
    void LeagueEvaluated(const LeagueUser& leagueUser) override;
    void CommunityChallengeContributed(int32_t contribution, const std::string& matchID) override;
    void CommunityChallengeRedeemed(const CommunityChallengesUserData& redeemedChallenge,
                                    const std::vector<CardPackContent>& redeemedContents) override;
    void MissionReplaced(const Mission& mission, bool paid) override;
    void MissionCompleted(const Mission& mission) override;
    void MissionClaimed(const Mission& mission) override;
    void PiggyBankForfeit(const PiggyBankUserData& forfeitPiggyBank) override;
    void PiggyBankRedeemed(PiggyBankRedeemContext redeemContext,
                           const PiggyBankUserData& redeemedPiggyBank) override;
    void ShowPromotion(const Promotion& promo, PromotionContext promotionContext,
                       PromotionImpression promotionImpression) override;
    void ClosePromotion(const Promotion& promo, PromotionContext promotionContext,
                        PromotionImpression promotionImpression) override;
    void ClickPromotion(const Promotion& promo, PromotionContext promotionContext,
                        PromotionImpression promotionImpression, const ShopItem* shopItem) override;

    // ---- identifiers shared by several events ----
    static std::string GetCurrencyId(const std::optional<std::string>& currencyName);
    static bool IsVirtualCurrency(const std::optional<std::string>& currency, bool moneyOnly);
    static int32_t ClampLeague(int32_t league);
    static std::string GetLeagueID(int32_t league);
    static std::string GetMissionID(const Mission& mission);
    static std::string GetMissionRarityString(const Mission& mission);
    // A promotion's events need its three analytics ids.
    static bool IsValidPromoConfiguration(const Promotion& promo);
    static std::string GetPromoGenerationType(PromotionImpression promotionImpression);
    static std::optional<std::string> GetPromoPlacement(PromotionContext promotionContext);
    static std::string GetPromoActionIdFromShopItem(const ShopItem* shopItem);
    static std::string GetIAPProductFamily(const std::optional<std::string>& storeID);
    std::string GetIAPProductSubFamily(const std::optional<std::string>& storeID) const;
    std::string GetIAPProductID(const std::optional<std::string>& storeID) const;
    static std::optional<Tallpine::Meridian::EnvironmentProperties> GetEnvironmentProperties();
    bool HasUserIdChanged() const;
    static void EnableLogger(bool enable);
    // A failed hand-over: the error log, and the back end's client error event when the title data asks.
    static void LogEventException(const std::string& evt, const std::exception* e);

    // An analytics list as a record's list field holds it.
    static Tallpine::MeridianEvents::List RecordList(const std::vector<engine::Json>& entries);

    // Hands the record to the client; a failure is reported and loses only this record.
    template <class Record>
    static void Send(Record& record) {
        try {
            record.Queue();
        } catch (const std::exception& e) {
            LogEventException(record.ToString(), &e);
        }
    }

private:
    void PrivacyPolicyContentChanged(const std::string& clickResult, const std::string& context,
                                     const std::string& step);
    void CreateMissionsEvent(const Mission& mission, bool createRewardBundle, const std::string& action);
    void SendCurrencyFlowSourceOnPackOpen(
        const CardPack& cardPack, bool redeemedBonus,
        const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges);
    void SendPiggyPointsFlowOnPackOpen(const CardPack& cardPack, int32_t piggyPointsPrev);
    void SendCardPackOpenedEvent(const CardPack& cardPack);
    void SendAdPackInteraction(const std::string& action, bool redeemedBonus);
    void SendPackInteraction(const CardPack& cardPack, bool redeemedBonus,
                             const std::vector<GameEngineAnalyticsPrizeExchange>& prizeExchanges,
                             int32_t freeSlots);
    void SendVictoryPackTimer(const CardPack& cardPack, const std::string& action, int32_t freeSlots);
    // A "promo_click" of the interaction; the action's fields only for a shop item's.
    void SendPromoClick(const Promotion& promo, PromotionContext promotionContext,
                        PromotionImpression promotionImpression, const std::string& interaction,
                        const ShopItem* shopItem);
    void SendPiggyOutcome(const PiggyBankUserData& piggyBank, const std::string& outcome,
                          const std::optional<std::string>& origin, std::optional<int32_t> timeToExpire);
};

}  // namespace courtrover
