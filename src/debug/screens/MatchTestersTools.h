#pragma once

namespace courtrover {

class Global;
class HUD;

// The testers' tools of a match scene in non-production builds: the debug overlay's cheats act on the
// scene's match, and the match's test windows and possession line are drawn (they remove themselves
// outside development builds).
void AddMatchTestersTools(Global& global, HUD& hud);

}  // namespace courtrover
