#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace courtrover {

class HUD;

// The match's pause menu, which also shows the statistics at the end of a period and of the match. Opening
// it does not stop the match; its back-to-menu step resumes play after a period, asks before giving up a
// running match, and leaves a finished one.
class MenuPause : public engine::Component {
public:
    engine::Ref<HUD> hud;
    // The menu shows the statistics of a period's end.
    bool periodEndStats = false;
    std::string labelTab;
    bool isOpen = false;

    void Open(const std::string& title, bool periodEnd);
    // Closes the menu; play goes on.
    void Resume();
    void OnResumeClicked();
    void OnBackToMenuClicked();
};

}  // namespace courtrover
