#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class CanvasGroup;
class Text;
struct Template;
}  // namespace engine

namespace courtrover {

// The boot screen of the first scene: brings up the framework root and the watchdog, starts the menu music,
// downloads the asset pack "Menu" and loads the scene "Menu", where the loading screen takes over.
class MenuStartup : public Menu {
public:
    // Its layout, kept beside it.
    static const layout::Node& Layout();

    static constexpr const char* kLoadMenuScene = "LoadMenuScene";
    static constexpr float kLoadMenuSceneDelay = 0.1f;

    engine::Ref<engine::CanvasGroup> canvasStripes;
    engine::Ref<engine::Text> labelVersion;
    const engine::Template* templateDownloadPanel = nullptr;

    // In slot order.
    void Awake() override;
    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;

    void LoadMenuScene();
    void UpdateGameVersionString();
    void OnBackClicked();

    // The version label's text: the game version, "/", the bundle version code, the build type's suffix
    // ("/prod", "/stage", "/dev") and "/GPG" on a PC.
    static std::string GameVersionString();

private:
    engine::Routine LoadMenu();
};

}  // namespace courtrover
