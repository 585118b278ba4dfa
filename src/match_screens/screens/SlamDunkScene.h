#pragma once

#include <string>

namespace courtrover {

class Global;
class HUD;

// Makes the slam-dunk game of a stadium scene from its data file (data/arenas/<file>.json): the game's
// component with its cameras (the start, the view before each dunk, the camera path of every dunk, the view
// after the press), its three labels over the HUD, its resettable props and the template of its popups.
// The match driver runs the game only in the slam-dunk game mode; the component is off otherwise.
class SlamDunkScene {
public:
    static constexpr const char* kPopupTemplate = "PopupSlamDunk";

    // The scene builder of the match scenes and the popups' template.
    static void Register();
    // Nothing (and an error line) for a missing or malformed file.
    static void Build(const std::string& file, Global& global, HUD& hud);
};

}  // namespace courtrover
