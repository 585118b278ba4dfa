#pragma once

#include <optional>

#include "collection/Promotion.h"
#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

// The promotion offers.
class PopupPromotion : public Menu {
public:
    // Read when the popup opens: the promotion to show first and how it was opened.
    std::optional<Promotion> initialPromotion;
    PromotionContext context = PromotionContext::MainMenu;
    PromotionImpression impression = PromotionImpression::Click;
};

}  // namespace courtrover
