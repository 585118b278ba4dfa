#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// The main menu's entry to the video-reward ladder, refreshed every half second while the menu is open.
class PanelProgressiveRewards : public engine::Component {
public:
    void StartUpdating() { updating = true; }
    void StopUpdating() { updating = false; }
    void OnShopUpdated() {}

    bool updating = false;
};

}  // namespace courtrover
