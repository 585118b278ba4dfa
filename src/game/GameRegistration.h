#pragma once

namespace courtrover::game {

// Registers what every run of the game needs, called as each engine run starts: each layer's templates and
// animation behaviours and the scenes, which the process keeps, and what the core layer gets from the layers
// above it, which the run keeps, so that every run starts without them — the services the framework root
// brings up, the game's update keys and the shop update a reply may ask for, the managers' title-data steps,
// the Facebook and game-service sign-ins, where the ads consent goes, the local player's team and belongings
// for the profile screen and the team built from another player's stats, the user's player cards, the
// strength of the user's team that opens the arenas, whether a screen shows a spinner, the weather a new
// match starts with, where the build's named pictures come from and how pictures shown by address are
// fetched, the match scenes' screens, slam-dunk game and menu manager, and the economy's part
// (game/GameEconomy.h). Calling it again in the same run changes nothing.
void RegisterGame();

}  // namespace courtrover::game
