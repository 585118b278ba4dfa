#pragma once

namespace courtrover {

class HUD;

// The HUD's canvas with what the match presentation shows on it: the score bar's clock labels, the user
// team's logo, the two player panels with the names of the players in play, the debug label and the shot
// meter.
class HudLayout {
public:
    static void Build(HUD& hud);
};

}  // namespace courtrover
