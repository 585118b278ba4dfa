#pragma once

namespace engine {
class Scene;
}

namespace courtrover::game {

inline constexpr const char* kDialogTemplate = "Dialog";
inline constexpr const char* kDownloadPanelTemplate = "PanelDownloadAssets";

// The menu scene: the game's menu manager and its screens, the loading screen first.
void BuildMenuScene(engine::Scene& scene);
// The templates its screens make copies of: the generic dialog, the download menu, the flying coin.
void RegisterMenuSceneTemplates();

}  // namespace courtrover::game
