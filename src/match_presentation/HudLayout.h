#pragma once

namespace courtrover {

class HUD;

// The HUD's canvas with what it shows: the score bar with its animator, the banners, the pause and action
// buttons, the free-throw panel, the replay overlay and the fade, the two player panels with the names of
// the players in play, the debug label and the shot meter; and the HUD's dialog templates. Where each element
// stands and how its label is set come from the build data's "HudLayout" (HudElements), the dialogs' texts
// from its "HudDialogs"; the code wires the elements to the HUD.
class HudLayout {
public:
    static void Build(HUD& hud);
};

}  // namespace courtrover
