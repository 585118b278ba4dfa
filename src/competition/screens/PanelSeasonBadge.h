#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// The season badge in the main menu's header.
class PanelSeasonBadge : public engine::Component {
public:
    void UpdateSeasonBadge() {}
    void ResetSeasonBadge() {}
};

}  // namespace courtrover
