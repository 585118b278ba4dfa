#pragma once

#include "collection/Promotion.h"
#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The analytics hub. It comes up fourth at start-up; its adapters and the events it follows join it with the
// analytics subsystem.
class GameEngineAnalytics : public GameEngineSingleton<GameEngineAnalytics> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Reports that a promotion was shown to the analytics adapters; there are none here.
    void ShowPromotion(const Promotion& /*promo*/, PromotionContext /*promotionContext*/,
                       PromotionImpression /*promotionImpression*/) {}
};

}  // namespace courtrover
