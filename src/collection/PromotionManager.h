#pragma once

#include <optional>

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
};

}  // namespace courtrover
