#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/GameSettings.h"
#include "collection/Promotion.h"
#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "framework/GameEngineSingleton.h"
#include "shop/CardPack.h"
#include "shop/CardPackHooks.h"
#include "shop/CurrencyPrice.h"

namespace courtrover {

// The analytics hub; a manager without state, brought up fourth at start-up.
class GameEngineAnalytics : public GameEngineSingleton<GameEngineAnalytics> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Reports that a promotion was shown to the analytics adapters; there are none here.
    void ShowPromotion(const Promotion& /*promo*/, PromotionContext /*promotionContext*/,
                       PromotionImpression /*promotionImpression*/) {}
    // The player pressed a promotion's offer to buy it: the promotion by its store, where and how it was
    // shown, and the offer. Not reported where the title data switches promotion analytics off.
    void ClickPromotion(const Promotion& promo, PromotionContext promotionContext,
                        PromotionImpression promotionImpression, const ShopItem* shopItem) {
        if (!AllowPromotionAnalytics()) return;
        reportedEvents.push_back("ClickPromotion " + promo.Store + " " +
                                 std::string(engine::EnumToName(promotionContext).value_or("")) + " " +
                                 std::string(engine::EnumToName(promotionImpression).value_or("")) + " " +
                                 (shopItem ? shopItem->ItemId : std::string()));
    }
    // Promotion events are sent unless the title data that arrived switches them off.
    static bool AllowPromotionAnalytics() {
        const GameSettings* settings = GameSettings::Loaded();
        return !settings || !settings->DisablePromotionAnalytics;
    }
    // Reports that the player linked an identity of that sign-in method ("Facebook", "Google", "Apple").
    void LinkedAccount(const std::string& /*method*/) {}

    // The player is signed in and the services that need a player are starting.
    void OnPlayerReady() { reportedEvents.emplace_back("PlayerReady"); }

    // The match's business events: a tip-off of the match with that id, a decided match, the player's
    // first decided match. With no adapter to hand them to, the hub keeps them in the order reported.
    void MatchStarted(const std::string& matchID) { reportedEvents.push_back("MatchStarted " + matchID); }
    void MatchEnded() { reportedEvents.emplace_back("MatchEnded"); }
    void FirstMatchEnded() { reportedEvents.emplace_back("FirstMatchEnded"); }
    // The tutorials' events: a menu hint's or the tutorial match's step done for the first time, a drill of
    // the tutorial match passed, the tutorial match finished (explicit: the player chose to play it again).
    void TutorialStepCompleted(const std::string& step) {
        reportedEvents.push_back("TutorialStepCompleted " + step);
    }
    void GameplayTutorialStepCompleted(const std::string& step, bool tutorialExplicit) {
        reportedEvents.push_back("GameplayTutorialStepCompleted " + step +
                                 (tutorialExplicit ? " explicit" : ""));
    }
    void TutorialCompleted(bool tutorialExplicit) {
        reportedEvents.push_back(std::string("TutorialCompleted ") + (tutorialExplicit ? "true" : "false"));
    }

    // The match screens' business events. A match is named by its id and the arena it is played in (empty
    // without one); the adapters take nothing else of the set-up.
    void PaidMatchFee(const std::string& matchID, const std::string& stadiumID,
                      const std::optional<CurrencyPrice>& fee) {
        reportedEvents.push_back("PaidMatchFee " + matchID + " " + stadiumID + Price(fee));
    }
    void PaidWinStreakFee(const std::optional<CurrencyPrice>& price, const std::string& winStreakID) {
        reportedEvents.push_back("PaidWinStreakFee " + winStreakID + Price(price));
    }
    void MatchConfigured(const std::string& matchID, const std::string& stadiumID) {
        reportedEvents.push_back("MatchConfigured " + matchID + " " + stadiumID);
    }
    void WonMatchPrize(const std::string& matchID, const std::string& stadiumID,
                       const std::optional<CurrencyPrice>& prize) {
        reportedEvents.push_back("WonMatchPrize " + matchID + " " + stadiumID + Price(prize));
    }
    void CollectVictoryPack(const CardPack& cardPack, int32_t freeSlots) {
        reportedEvents.push_back("CollectVictoryPack " + cardPack.UID + " " + cardPack.SubType + " " +
                                 std::to_string(freeSlots));
    }
    // A pack opened on the pack-opening screen: whether the bonus video was watched, the duplicates it
    // exchanged, the free victory-pack slots and the piggy points before it.
    void CardPackOpened(const CardPack& cardPack, bool redeemedBonus, int32_t exchangedDuplicates,
                        int32_t freeSlots, int32_t piggyPointsPrev) {
        reportedEvents.push_back("CardPackOpened " + cardPack.UID + " " +
                                 (redeemedBonus ? "bonus" : "nobonus") + " " +
                                 std::to_string(exchangedDuplicates) + " " + std::to_string(freeSlots) + " " +
                                 std::to_string(piggyPointsPrev));
    }
    // The back end's count of the packs the player has opened.
    void PackOpened(int32_t packsOpened) {
        reportedEvents.push_back("PackOpened " + std::to_string(packsOpened));
    }
    void VictoryCardPackNotCollectable(const std::string& subType, const std::string& matchID) {
        reportedEvents.push_back("VictoryCardPackNotCollectable " + subType + " " + matchID);
    }
    void SeasonPointsFlow(const std::string& context, int32_t points, const std::string& refID) {
        reportedEvents.push_back("SeasonPointsFlow " + context + " " + std::to_string(points) + " " + refID);
    }
    void CommunityChallengeContributed(int32_t contribution, const std::string& matchID) {
        reportedEvents.push_back("CommunityChallengeContributed " + std::to_string(contribution) + " " +
                                 matchID);
    }
    void XpEarned(int32_t xp, const std::string& context, const std::string& refID) {
        reportedEvents.push_back("XpEarned " + std::to_string(xp) + " " + context + " " + refID);
    }
    // A finished slam-dunk attempt: golden or not, the set-up's description, the dunks landed, the table's
    // possible prize packs, the attempt's identity and whether the game started in the slam-dunk scene.
    void SlamDunkPlayed(bool isGolden, const std::string& levelID, int32_t resultLastShot,
                        const std::vector<CardPack>& cardPacks, const std::string& uid,
                        bool triggeredGameStart) {
        std::string packs;
        for (const CardPack& pack : cardPacks)
            packs += (packs.empty() ? "" : ",") + pack.SubType;
        reportedEvents.push_back(std::string("SlamDunkPlayed ") + (isGolden ? "golden " : "") + levelID +
                                 " " + std::to_string(resultLastShot) + " [" + packs + "] " + uid +
                                 (triggeredGameStart ? " at-start" : ""));
    }
    // A victory pack's timer started, sped up or skipped, with the free slots after it.
    void ModifyCardPackTimer(const CardPack& cardPack, CardPackTimerModification modification,
                             int32_t freeSlots) {
        static constexpr const char* kModifications[] = {"Start", "SpeedUp", "Skip"};
        reportedEvents.push_back(std::string("ModifyCardPackTimer ") + cardPack.UID + " " +
                                 kModifications[static_cast<int32_t>(modification)] + " " +
                                 std::to_string(freeSlots));
    }
    // Packs bought with coins or gems.
    void PurchasedWithVirtualCurrency(const std::vector<CardPack>& cardPacks) {
        std::string uids;
        for (const CardPack& pack : cardPacks)
            uids += (uids.empty() ? "" : ",") + pack.UID;
        reportedEvents.push_back("PurchasedWithVirtualCurrency [" + uids + "]");
    }
    // A stamina refill the back end accepted, with its cost in gems.
    void RefilledStamina(int32_t costs) {
        reportedEvents.push_back("RefilledStamina " + std::to_string(costs));
    }

    std::vector<std::string> reportedEvents;

private:
    static std::string Price(const std::optional<CurrencyPrice>& price) {
        return price ? " " + std::to_string(price->Amount) + " " + price->Currency : std::string();
    }
};

}  // namespace courtrover
