#pragma once

#include <optional>
#include <string>

#include "collection/Promotions.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The player's active promotions.
class PromotionManager : public GameEngineSingleton<PromotionManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    std::optional<Promotions> promotions;

    // The record is the whole set of active promotions.
    void UpdatePromotions(const Promotions& update) { promotions = update; }
    // Whether the promotions' pictures may still be shown; FreeResources lets them go.
    bool resourcesValid = true;
    // With active promotions, marks their resources invalid. The promotions hold no loaded pictures.
    void FreeResources() {
        if (promotions) resourcesValid = false;
    }

    // Tells the back end that a promotion was seen ("PromotionEvent"), when the title data's game settings
    // ask for promotion events; nobody waits for the answer.
    void SendPromotionEvent(const std::string& action, const Promotion& promo, const std::string& context,
                            const std::string& impression);
};

}  // namespace courtrover
