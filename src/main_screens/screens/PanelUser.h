#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// The player's card in the main menu's header.
class PanelUser : public engine::Component {
public:
    void UpdateBadge() {}
    void UpdateDebugOptions() {}
};

}  // namespace courtrover
