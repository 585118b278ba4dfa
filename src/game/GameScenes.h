#pragma once

namespace courtrover::game {

inline constexpr const char* kMenuObjectName = "MenuScene";

// Registers the game's scenes and the scene switcher: every match scene of the build's scene table, the
// memory test's "EmptyScene" and "Menu". Until the start-up screens exist, "Menu" holds one empty object.
void RegisterScenes();

}  // namespace courtrover::game
