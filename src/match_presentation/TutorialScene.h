#pragma once

#include <string>

namespace courtrover {

class Game;
class HUD;

// Makes the tutorial of a stadium scene from its data file (data/arenas/<name>.json): the drills with their
// markers and trigger zones, the race's checkpoints, the scripted players, the progress bar and the hint
// fingers over the HUD, the line-up panel and the stadium preview of the end. The match driver switches the
// tutorial on only in the tutorial's game mode.
class TutorialScene {
public:
    // Nothing (and an error line) for a missing or malformed file.
    static void Build(const std::string& name, Game& game, HUD& hud);
};

}  // namespace courtrover
