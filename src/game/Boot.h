#pragma once

namespace courtrover::game {

// Registers the boot scene: the first scene of a run, whose boot screen (MenuStartup) brings the managers
// up, downloads the asset pack "Menu" and loads the menu scene.
void RegisterBootScene();

inline constexpr const char* kBootSceneName = "Boot";

}  // namespace courtrover::game
