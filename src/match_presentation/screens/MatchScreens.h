#pragma once

namespace courtrover {

class Global;
class HUD;

// The screens of a match scene: the pause menu, the line-up and the replay viewer, built from their layouts
// under a canvas of their own, handed to the HUD and tied to the scene's menu manager.
class MatchScreens {
public:
    static void Build(Global& global, HUD& hud);
};

}  // namespace courtrover
