#pragma once

#include "collection/Promotion.h"
#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "framework/GameEngineSingleton.h"

#include <string>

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
};

}  // namespace courtrover
