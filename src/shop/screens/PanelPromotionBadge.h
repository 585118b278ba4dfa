#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace courtrover {

struct Promotion;

// The main menu's badge of the promotion on offer, with its countdown.
class PanelPromotionBadge : public engine::Component {
public:
    std::function<void(const Promotion&)> onShowPromotion;

    void StartUpdating() { updating = true; }
    void StopUpdating() { updating = false; }

    bool updating = false;
};

}  // namespace courtrover
