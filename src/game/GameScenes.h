#pragma once

namespace courtrover::game {

inline constexpr const char* kMenuObjectName = "MenuScene";

// Registers the game's scenes and the scene switcher: every match scene of the build's scene table, the
// memory test's "EmptyScene" and "Menu" (MenuScene.h).
void RegisterScenes();

}  // namespace courtrover::game
