#pragma once

#include <string>
#include <vector>

#include "collection/Promotion.h"
#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The analytics hub; a manager without state, brought up fourth at start-up.
class GameEngineAnalytics : public GameEngineSingleton<GameEngineAnalytics> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Reports that a promotion was shown to the analytics adapters; there are none here.
    void ShowPromotion(const Promotion& /*promo*/, PromotionContext /*promotionContext*/,
                       PromotionImpression /*promotionImpression*/) {}
    // Reports that the player linked an identity of that sign-in method ("Facebook", "Google", "Apple").
    void LinkedAccount(const std::string& /*method*/) {}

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
    std::vector<std::string> reportedEvents;
};

}  // namespace courtrover
