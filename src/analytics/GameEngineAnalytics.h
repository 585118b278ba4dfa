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

    // The match's business events: a tip-off of the match with that id, a decided match, the player's
    // first decided match. With no adapter to hand them to, the hub keeps them in the order reported.
    void MatchStarted(const std::string& matchID) { reportedEvents.push_back("MatchStarted " + matchID); }
    void MatchEnded() { reportedEvents.emplace_back("MatchEnded"); }
    void FirstMatchEnded() { reportedEvents.emplace_back("FirstMatchEnded"); }
    std::vector<std::string> reportedEvents;
};

}  // namespace courtrover
