#pragma once

#include <algorithm>

#include "engine/core/Component.h"

namespace courtrover {

// A carousel that snaps to one panel: the panels that may be selected, the one it starts on and the one it
// heads for.
class SimpleScrollSnap : public engine::Component {
public:
    int minPanel = 0;
    int maxPanel = 0;
    int startingPanel = 0;
    int targetPanel = 0;

    // The panels min to max may be selected; the starting and target panels move into that range.
    void SetSelectableRange(int min, int max) {
        minPanel = min;
        maxPanel = std::max(min, max);
        startingPanel = Clamp(startingPanel);
        targetPanel = Clamp(targetPanel);
    }
    int Clamp(int panel) const { return std::clamp(panel, minPanel, maxPanel); }
    // Heads for the starting panel; a forced panel replaces it first.
    void Setup(int forcedPanel = -1) {
        if (forcedPanel >= 0) startingPanel = Clamp(forcedPanel);
        targetPanel = startingPanel;
    }
    void GoToPanel(int panel) { targetPanel = Clamp(panel); }
};

}  // namespace courtrover
