#pragma once

namespace engine {
class Scene;
struct Template;
}  // namespace engine

namespace courtrover::game {

inline constexpr const char* kDialogTemplate = "Dialog";
inline constexpr const char* kDownloadPanelTemplate = "PanelDownloadAssets";

// The menu scene: the game's menu manager and its screens, the loading screen first.
void BuildMenuScene(engine::Scene& scene);
// The templates its screens make copies of: the generic dialog, the download menu, the flying coin.
void RegisterMenuSceneTemplates();
// The download menu that the start-up screens hand to the content checks, so that a pack that fails shows
// its retry rather than leaving the screen waiting.
const engine::Template* DownloadPanelTemplate();

}  // namespace courtrover::game
