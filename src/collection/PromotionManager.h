#pragma once

#include <optional>
#include <string>

#include "collection/Promotions.h"
#include "engine/core/Event.h"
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

    // Raised when a promotion's pictures are ready to be shown.
    static inline engine::Event<PromotionManager> onPromotionReady;

    // Fetches the active promotions' pictures again once they were let go.
    void LoadResources() {
        if (!promotions || resourcesValid) return;
        resourcesValid = true;
        onPromotionReady.Raise();
    }
    // The active promotion sold through that store, or none.
    Promotion* GetPromotionWithStore(const std::string& store) {
        if (!promotions) return nullptr;
        for (Promotion& promotion : promotions->PromotionsActive)
            if (promotion.Store == store) return &promotion;
        return nullptr;
    }
    // The first active promotion due to pop up on its own, or none.
    const Promotion* GetAutoPopupPromotion() const {
        if (!promotions) return nullptr;
        for (const Promotion& promotion : promotions->PromotionsActive)
            if (!promotion.DidPopup) return &promotion;
        return nullptr;
    }
};

}  // namespace courtrover
