#pragma once

#include <cstdint>

#include "engine/data/EnumNames.h"

namespace courtrover {

enum class GameModeType : int32_t { Tutorial = 0, SlamDunk = 1, OneVsOne = 2, Tournament = 3, Spectate = 4 };
ENGINE_ENUM_NAMES(GameModeType, Tutorial, SlamDunk, OneVsOne, Tournament, Spectate);

// What kind of session the match being entered or played is; the scene switcher sets it.
struct GameMode {
    GameModeType gameModeType = GameModeType::Tutorial;
    // The slam-dunk game was started by the start-up flow rather than chosen from a menu.
    bool slamDunkAtGameStart = false;
    // The tutorial was started from the options screen rather than as the first match.
    bool tutorialExplicit = false;
};

}  // namespace courtrover
