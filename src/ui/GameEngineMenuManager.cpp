/*
 * Moves a scene between its screens in two ways: ShowMenu replaces the current screen and links
 * the new one back to it through previousMenu, while PushMenu lays a popup over it and keeps the
 * covered screen open in popMenus. Close and PopMenu are the ways back, the first along the links
 * and the second down the stack. CurrentMenu is the state they share, and it is set before the
 * incoming screen's opening callbacks run, so those already see the new screen as current. Screens
 * leave through CloseMenu, and each completed move ends by bringing the multi-touch setting in
 * line with CurrentMenu.
 */
#include "ui/GameEngineMenuManager.h"

#include <algorithm>
#include <unordered_set>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "framework/GameEngine.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuFocus.h"
#include "ui/MenuLog.h"
#include "ui/PanelDownloadAssets.h"

namespace courtrover {

namespace {

using MenuState = GameEngineMenu::MenuState;

// Gives the log lines a name to print when a step starts from or ends with no screen.
std::string NameOrNull(const GameEngineMenu* menu) {
    return menu ? menu->Owner().Name() : "<null>";
}

// The automated player's trace of one navigation step: "(Enter)" and "(Leave)" lines with the menu log on,
// or one line with only the general log on.
void LogStepEnter(const char* step, const GameEngineMenu* menu, const GameEngineMenu* current,
                  const char* generalJoin) {
    if (MenuLog::MenuEnabled()) {
        MenuLog::Write(std::string(step) + "(Enter) " + NameOrNull(menu) +
                       ", currentMenu: " + NameOrNull(current));
    } else if (MenuLog::GeneralEnabled()) {
        MenuLog::Write(std::string(step) + " " + NameOrNull(menu) + generalJoin + NameOrNull(current));
    }
}

void LogStepLeave(const char* leave, const GameEngineMenu* current) {
    if (MenuLog::MenuEnabled()) MenuLog::Write(std::string(leave) + NameOrNull(current));
}

}  // namespace

void GameEngineMenuManager::Awake() {
    // The newest manager takes over the static reference that AddMenuLocationData reads.
    menuManager = this;
    GameEngineMenu::ResetSpinnerCount();
    // Keys and controllers reach the screen on top, and the focus follows it.
    Owner().GetOrAddComponent<GameEngineMenuFocus>().manager = this;
    UpdateTouchProperties();
}

void GameEngineMenuManager::Start() {
    popMenus = std::make_unique<std::vector<engine::Ref<GameEngineMenu>>>();
    engine::QualitySettings::SetShadowDistance(isMainMenu ? kMainMenuShadowDistance : kShadowDistance);
    if (intialMenu) ShowMenu(intialMenu.Get(), nullptr);
}

void GameEngineMenuManager::Update() {}

void GameEngineMenuManager::CloseMenu(GameEngineMenu& menu) {
    menu.SetInteractable(false);
    // Relies on the numeric order of MenuState: Opened (2) and later close now, while Opening (0)
    // and Open (1) only leave a request behind, so a screen is not closed halfway through its
    // opening.
    if (menu.menuState > MenuState::Open) {
        // Set before OnMenuClosing so that the callback, and IsTopLevelAndOpen if asked from it,
        // already see the screen as closing.
        menu.IsClosing = true;
        menu.OnMenuClosing();
        menu.SetIsOpen(false);
    } else {
        menu.requestClosing = true;
    }
}

// A null menu is valid: the current screen closes and nothing is current afterwards. The popup
// stack is not touched here.
void GameEngineMenuManager::ShowMenu(GameEngineMenu* menu,
                                     std::shared_ptr<GameEngineMenuParameters> menuParameters) {
    // Showing the current screen again changes nothing, and its new parameters are dropped.
    if (menu == CurrentMenu.Get()) return;
    LogStepEnter("ShowMenu", menu, CurrentMenu.Get(), " from ");
    if (menu) lastShownMenu = menu->Owner().Name();
    if (CurrentMenu) CloseMenu(*CurrentMenu);
    GameEngineMenu* old = CurrentMenu.Get();
    CurrentMenu = menu;
    if (menu) {
        if (menu->IsClosing && menu->_animator) {
            // Its close animation still runs: finish the close steps now, each at most once.
            if (!menu->onMenuCloseCalled) menu->_OnMenuClose();
            if (!menu->onMenuClosedCalled) menu->_OnMenuClosed();
            menu->_animator->Rebind();
        }
        // Replaced only after the close steps above, so those still run against the parameters the
        // screen was last opened with.
        menu->menuParameters = std::move(menuParameters);
        menu->Owner().SetActive(true);
        menu->fromMenu = old;
        // A call without parameters links back to the old screen; leaving the link alone has to be
        // asked for with setPrevious false.
        const bool setPrevious = !menu->menuParameters || menu->menuParameters->setPrevious;
        const bool goingBack = old && old->previousMenu.Get() == menu;
        // The link is skipped when the shown screen is already behind the old one. With C leading
        // back to B and B to A, showing A from C must not set A's previous to C, or going back
        // would circle A, C, B, A.
        if (setPrevious && !goingBack && !MenuChainContains(old, menu)) menu->previousMenu = old;
        // The default fills in only where no link exists, so a link from an earlier visit is kept.
        if (!menu->previousMenu && menu->defaultPreviousMenu) menu->previousMenu = menu->defaultPreviousMenu;
        menu->GetTransform().SetAsLastSibling();
        // Comes before OnMenuOpening, so the opening callbacks find the sorting order already set
        // and can still change it.
        EnsureTopSortingOrder(menu, old);
        menu->OnMenuOpening();
        if (menu->menuParameters && menu->menuParameters->onOpening) menu->menuParameters->onOpening(*menu);
        menu->SetIsOpen(true);
    }
    UpdateTouchProperties();
    LogStepLeave("ShowMenu(Leave) , currentMenu: ", CurrentMenu.Get());
}

// Only the current screen can be closed this way; a request from another one is logged with the
// names needed to trace it and then ignored.
void GameEngineMenuManager::Close(GameEngineMenu* menu) {
    if (menu != CurrentMenu.Get()) {
        engine::Log::Warning("GameEngineMenuManager: Close requested on wrong CurrentMenu (last: " +
                             lastShownMenu + ", " + engine::SceneManager::ActiveScene().Name() +
                             ")Current: " + NameOrNull(CurrentMenu.Get()) + ", this: " + NameOrNull(menu));
        return;
    }
    if (MenuLog::MenuEnabled())
        MenuLog::Write("Close(Enter) , currentMenu: " + NameOrNull(CurrentMenu.Get()));
    auto parameters = std::make_shared<MenuParameters>();
    // Going back must not link the earlier screen to the one being left, or the next Close would
    // lead forward again.
    parameters->setPrevious = false;
    // Without a previous screen this passes null, which closes the current screen and leaves none
    // in its place.
    ShowMenu(CurrentMenu->previousMenu.Get(), std::move(parameters));
    if (MenuLog::MenuEnabled())
        MenuLog::Write("Close(Leave) , currentMenu: " + NameOrNull(CurrentMenu.Get()));
}

void GameEngineMenuManager::PushMenu(GameEngineMenu* menu,
                                     std::shared_ptr<GameEngineMenuParameters> menuParameters) {
    if (!menu || menu == CurrentMenu.Get()) return;
    LogStepEnter("PushMenu", menu, CurrentMenu.Get(), " from ");
    if (!popMenus) popMenus = std::make_unique<std::vector<engine::Ref<GameEngineMenu>>>();
    // A screen waiting in the stack is asked to pop itself first, so that it is not both current
    // and waiting. The current screen is read after this, as the pop may change it.
    if (PopMenuContains(menu)) menu->PopMenu();
    GameEngineMenu* previous = CurrentMenu.Get();
    if (previous) {
        // The covered screen is not closed: it stays open beneath, with navigation and input off
        // until PopMenu turns both on again.
        popMenus->push_back(previous);
        previous->DisableNavigation();
        previous->OnMenuPush();
        previous->SetInteractable(false);
    }
    CurrentMenu = menu;
    if (menu->IsClosing && menu->_animator) {
        menu->OnMenuClose();
        menu->OnMenuClosed();
        menu->_animator->Rebind();
        // IsTopLevelAndOpen refuses a closing screen, so the flag has to go before the screen
        // opens again.
        menu->IsClosing = false;
    }
    menu->menuParameters = std::move(menuParameters);
    // Runs while the object may still be inactive, ahead of activation; ShowMenu has no such step.
    menu->OnMenuPreOpen();
    menu->Owner().SetActive(true);
    // A popup is tied to the screen beneath it by owningMenu, so a link left from an earlier
    // ShowMenu is cleared and PreviousMenuChain ends at the popup.
    menu->previousMenu = nullptr;
    menu->owningMenu = previous;
    menu->GetTransform().SetAsLastSibling();
    EnsureTopSortingOrder(menu, previous);
    menu->OnMenuOpening();
    if (menu->menuParameters && menu->menuParameters->onOpening) menu->menuParameters->onOpening(*menu);
    menu->SetIsOpen(true);
    if (previous) previous->OnMenuPushed();
    UpdateTouchProperties();
    LogStepLeave("PushMenu(Leave), currentMenu: ", CurrentMenu.Get());
}

void GameEngineMenuManager::PopMenu(GameEngineMenu* popMenu, bool notifyOnPoped) {
    if (!popMenu) return;
    LogStepEnter("PopMenu", popMenu, CurrentMenu.Get(), ", current ");
    CloseMenu(*popMenu);
    // Done before the top of the stack is read, so the screen being popped can't come back as its
    // own successor.
    RemoveFromPopMenus(popMenu);
    // With A and B waiting under C, popping C makes B current and leaves A waiting. Popping B
    // instead closes it and takes it out of the stack, and C stays current.
    if (popMenu == CurrentMenu.Get()) {
        if (!popMenus || popMenus->empty()) {
            CurrentMenu = nullptr;
        } else {
            GameEngineMenu* under = popMenus->back().Get();
            popMenus->pop_back();
            CurrentMenu = under;
            if (under) {
                under->SetInteractable(true);
                under->EnableNavigation();
                // Called last, when the uncovered screen is current and takes input again, so the
                // callback may itself start another move.
                if (notifyOnPoped) under->OnMenuPoped(popMenu);
            }
        }
    }
    UpdateTouchProperties();
    LogStepLeave("PopMenu(Leave), currentMenu: ", CurrentMenu.Get());
}

void GameEngineMenuManager::RemoveFromPopMenus(const GameEngineMenu* menu) {
    if (!popMenus) return;
    std::erase_if(*popMenus,
                  [menu](const engine::Ref<GameEngineMenu>& entry) { return entry.Get() == menu; });
}

void GameEngineMenuManager::RequestPushMenu(GameEngineMenu* menu, std::function<void()> onPush,
                                            std::function<void()> onDenied) {
    // An empty function stands in for a missing callback, so denying needs no further test.
    if (!onDenied) onDenied = [] {};
    if (!menu || menu == CurrentMenu.Get()) {
        onDenied();
        return;
    }
    if (CurrentMenu) {
        // The current screen decides whether it may be covered, and takes over both callbacks.
        // With no current screen the push is granted at once.
        CurrentMenu->OnRequestPushMenu(menu, std::move(onPush), std::move(onDenied));
        return;
    }
    if (onPush) onPush();
}

void GameEngineMenuManager::MoveToFront(int offset) {
    if (!CurrentMenu) return;
    if (auto* canvas = CurrentMenu->Owner().GetComponent<engine::Canvas>()) {
        // The offset adds to the present order, so repeated calls accumulate and a negative one
        // moves the screen back.
        canvas->SetSortingOrder(canvas->SortingOrder() + offset);
    }
}

bool GameEngineMenuManager::IsTopLevelAndOpen(const GameEngineMenu* menu) const {
    return menu && menu->IsOpen() && menu->Owner().ActiveInHierarchy() && menu == CurrentMenu.Get() &&
           !menu->IsClosing;
}

bool GameEngineMenuManager::PopMenuContains(const GameEngineMenu* menu) const {
    if (!popMenus || !menu) return false;
    return std::any_of(popMenus->begin(), popMenus->end(),
                       [menu](const engine::Ref<GameEngineMenu>& entry) { return entry.Get() == menu; });
}

void GameEngineMenuManager::UpdateTouchProperties() {
    if (!multitouchEnableHandleAutomatically) return;
    engine::Input::SetMultiTouchEnabled(CurrentMenu ? multitouchEnableForMenu : multitouchEnableForNoMenu);
}

void GameEngineMenuManager::AddMenuLocationData(std::map<std::string, std::string>& dictionary) {
    if (menuManager && menuManager->CurrentMenu && !menuManager->CurrentMenu->Owner().Name().empty()) {
        // emplace keeps a value the caller has already stored under the key; the same holds for
        // "Location" below.
        dictionary.emplace("CurrentMenu", menuManager->CurrentMenu->Owner().Name());
    }
    dictionary.emplace(
        "Location", GameEngine::IsAwake() ? GameEngine::Instance()->location() : GameEngineMenu::location());
}

std::vector<GameEngineMenu*> GameEngineMenuManager::PreviousMenuChain(const GameEngineMenu* menu) {
    std::vector<GameEngineMenu*> chain;
    std::unordered_set<const GameEngineMenu*> seen;
    // The insert fails on a screen met before, which ends a looping chain: A to B to A gives A, B.
    // A null start gives an empty chain.
    for (auto* screen = const_cast<GameEngineMenu*>(menu); screen && seen.insert(screen).second;
         screen = screen->previousMenu.Get()) {
        chain.push_back(screen);
    }
    return chain;
}

bool GameEngineMenuManager::MenuChainContains(const GameEngineMenu* menuChain, const GameEngineMenu* menu) {
    if (!menuChain) return false;
    const auto chain = PreviousMenuChain(menuChain);
    return std::find(chain.begin(), chain.end(), menu) != chain.end();
}

void GameEngineMenuManager::EnsureTopSortingOrder(GameEngineMenu* currentMenu, GameEngineMenu* previousMenu) {
    if (!currentMenu || currentMenu->useStaticCanvasSortOrder || !previousMenu) return;
    auto* canvas = currentMenu->Owner().GetComponent<engine::Canvas>();
    if (!canvas || !previousMenu->Owner().GetComponent<engine::Canvas>()) return;
    // Starting from the screen's own order means it is never lowered. With an own order of 3 over
    // canvases at 5 and 8 it becomes 9; with an own order of 10 it becomes 11.
    int order = canvas->SortingOrder();
    for (const auto* other : previousMenu->Owner().GetComponentsInChildren<engine::Canvas>(false)) {
        if (other->Owner().ActiveInHierarchy() && other->IsActiveAndEnabled()) {
            order = std::max(order, other->SortingOrder());
        }
    }
    canvas->SetSortingOrder(order + 1);
}

void GameEngineMenuManager::PushDownloadMenu(
    const engine::Template& menuTemplate, std::vector<std::shared_ptr<GameEngineAddressableAssetPack>> packs,
    std::function<void()> onDownloaded) {
    auto* menu = engine::Instantiate(menuTemplate).GetComponent<PanelDownloadAssets>();
    if (!menu) {
        // Nothing is pushed in this case, and onDownloaded is not called.
        engine::Log::Error("GameEngineMenuManager: the download menu template has no PanelDownloadAssets");
        return;
    }
    menu->packs = std::move(packs);
    engine::Ref<PanelDownloadAssets> self(menu);
    engine::Ref<GameEngineMenuManager> manager(this);
    // The download may end after the popup or the manager is gone, so both are held as references
    // and tested; onDownloaded still runs then. The pop comes first, so the callback doesn't find
    // the download popup still on top.
    menu->onDownloadSuccess = [manager, self, onDownloaded = std::move(onDownloaded)] {
        if (manager && self) manager->PopMenu(self.Get(), true);
        if (onDownloaded) onDownloaded();
    };
    PushMenu(menu);
}

}  // namespace courtrover
