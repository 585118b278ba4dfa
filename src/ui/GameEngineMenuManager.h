#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/IGameEngineDownloadMenuHost.h"
#include "ui/GameEngineMenuParameters.h"

namespace engine {
class SceneObject;
}

namespace courtrover {

class GameEngineMenu;

// The one navigator of a scene's screens: the current screen, the popup stack under it and the
// previous-menu chain that Close walks back along. It also keeps the count of first-time hints shown,
// which the keys read, and pushes the download menu of the content checks. The game's manager, which knows
// every screen, derives from it (ui/screens/MenuManager.h); the toolkit itself never sees the game's
// screens. At creation it adds a GameEngineMenuFocus to its object: keys and controllers reach only the
// screen on top, and the focus follows the screens as they open and close (ui/GameEngineMenuFocus.h).
class GameEngineMenuManager : public engine::Component, public IGameEngineDownloadMenuHost {
public:
    bool isMainMenu = false;
    engine::Ref<GameEngineMenu> CurrentMenu;
    engine::Ref<GameEngineMenu> intialMenu;
    engine::Ref<engine::SceneObject> lastSelectedObject;
    bool multitouchEnableHandleAutomatically = false;
    bool multitouchEnableForMenu = false;
    bool multitouchEnableForNoMenu = false;
    std::string lastShownMenu;
    // The screens under the current popup, oldest first; made at the first frame.
    std::unique_ptr<std::vector<engine::Ref<GameEngineMenu>>> popMenus;
    // The manager of the loaded screen scene: the newest one made.
    static inline engine::Ref<GameEngineMenuManager> menuManager;

    // The render pipeline's shadow distance that the manager sets at its first frame: one for the menu
    // scene, one for every other scene.
    static constexpr float kMainMenuShadowDistance = 7.0f;
    static constexpr float kShadowDistance = 50.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowMenu(GameEngineMenu* menu, std::shared_ptr<GameEngineMenuParameters> menuParameters = nullptr);
    void Close(GameEngineMenu* menu);
    void PushMenu(GameEngineMenu* menu, std::shared_ptr<GameEngineMenuParameters> menuParameters = nullptr);
    void PopMenu(GameEngineMenu* popMenu, bool notifyOnPoped);
    // Answers through exactly one of the callbacks; pushing is the caller's onPush.
    void RequestPushMenu(GameEngineMenu* menu, std::function<void()> onPush, std::function<void()> onDenied);
    void MoveToFront(int offset);
    bool IsTopLevelAndOpen(const GameEngineMenu* menu) const;
    // Whether the screen waits under a popup.
    bool PopMenuContains(const GameEngineMenu* menu) const;
    void UpdateTouchProperties();

    // Above 0 while first-time-user overlays are shown; keys do nothing then.
    int FtueActive() const { return ftueActive_; }
    void SetFtueActive(int value) { ftueActive_ = value; }

    // Pushes a copy of the download menu for the packs; once they are there it pops it and calls
    // onDownloaded.
    void PushDownloadMenu(const engine::Template& menuTemplate,
                          std::vector<std::shared_ptr<GameEngineAddressableAssetPack>> packs,
                          std::function<void()> onDownloaded) override;

    static void AddMenuLocationData(std::map<std::string, std::string>& dictionary);
    // Whether menu is menuChain or reached from it along previousMenu. A chain that loops back (possible
    // through defaultPreviousMenu) ends at the first screen met twice.
    static bool MenuChainContains(const GameEngineMenu* menuChain, const GameEngineMenu* menu);
    // The chain itself, each screen once, starting with menu.
    static std::vector<GameEngineMenu*> PreviousMenuChain(const GameEngineMenu* menu);
    static void EnsureTopSortingOrder(GameEngineMenu* currentMenu, GameEngineMenu* previousMenu);

private:
    // Makes a screen non-interactable and closes it: at once when it has opened, else once it has.
    static void CloseMenu(GameEngineMenu& menu);
    void RemoveFromPopMenus(const GameEngineMenu* menu);

    int ftueActive_ = 0;
};

}  // namespace courtrover
