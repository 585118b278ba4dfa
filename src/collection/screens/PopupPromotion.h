#pragma once

#include <optional>
#include <string>

#include "collection/Promotion.h"
#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "ui/GameEngineMenu.h"
#include "ui/ISkipMenu.h"

namespace courtrover {

// The promotion offers.
class PopupPromotion : public Menu, public ISkipMenu {
public:
    // Nothing leads the player away from a promotion.
    bool CanSkip(const std::string&) const override { return false; }

    // Read when the popup opens: the promotion to show first and how it was opened.
    std::optional<Promotion> initialPromotion;
    PromotionContext context = PromotionContext::MainMenu;
    PromotionImpression impression = PromotionImpression::Click;
};

}  // namespace courtrover
