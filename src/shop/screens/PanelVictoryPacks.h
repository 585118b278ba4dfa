#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace courtrover {

class PanelAnimation;
class PanelVictoryPackSlot;

// The main menu's row of victory-pack slots.
class PanelVictoryPacks : public engine::Component {
public:
    // Played by the main menu when it opens.
    engine::Ref<PanelAnimation> panelAnimation;
    // In slot order.
    std::vector<engine::Ref<PanelVictoryPackSlot>> slots;

    void UpdateSlots();
    void HideSpeechBubbles();
    void PlayAppearAnimation();
    // The first slot holds a free, locked pack and no other pack is unlocking.
    bool IsFirstVictoryPackFree() const;
};

}  // namespace courtrover
