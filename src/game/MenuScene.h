#pragma once

namespace engine {
class Scene;
}

namespace courtrover::game {

inline constexpr const char* kDialogTemplate = "Dialog";

// The menu scene: the game's menu manager and its screens, the loading screen first.
void BuildMenuScene(engine::Scene& scene);
// The templates its screens make copies of: the generic dialog.
void RegisterMenuSceneTemplates();

}  // namespace courtrover::game
