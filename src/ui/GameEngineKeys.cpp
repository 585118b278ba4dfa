/*
 * Turns key presses and taps into button presses and events, and lifts canvases above their
 * screens. The back key and the configurable keys poll input each frame and act only when
 * KeyGatePasses() agrees, while ComponentClickHandler skips that gate. CloseablePanel works
 * through a second button that shares the click event of the one it stands for. CanvasOrder does
 * its work once per enabling and reads the screen's sorting order at that moment.
 */
#include "ui/GameEngineKeys.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/GameEngineUIRaycastTarget.h"

namespace courtrover {

namespace {

bool PointerHeld() {
    return engine::Input::TouchCount() > 0 || engine::Input::GetMouseButton(0);
}

void ClickButtonOn(const engine::SceneObject& object) {
    if (auto* button = object.GetComponent<engine::Button>()) button->Press();
}

}  // namespace

// Does not look at whether the component's own object is active; both callers here test that
// first.
bool KeyGatePasses(const engine::Component& component) {
    if (PointerHeld()) return false;
    const auto& manager = GameEngineMenuManager::menuManager;
    if (!manager) return false;
    if (auto* screen = component.Owner().GetComponentInParent<GameEngineMenu>(true)) {
        if (!screen->IsInteractable() || manager->FtueActive() > 0) return false;
        auto* group = screen->Owner().GetComponent<engine::CanvasGroup>();
        return !group || group->Interactable();
    }
    // Outside any screen, a key works only while no screen is current, so it cannot act behind an
    // open one.
    return !manager->CurrentMenu;
}

void GameEngineBackKey::Update() {
    if (!Owner().ActiveInHierarchy() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (!KeyGatePasses(*this)) return;
    ClickButtonOn(Owner());
    onKeyDown.Raise();
}

void GameEngineKeyHandler::Update() {
    if (!Owner().ActiveInHierarchy() || !KeyGatePasses(*this)) return;
    // A copy of the handles, so that a listener changing the list does not disturb this pass.
    const auto entries = keyHandling;
    // The gate was read once for the whole pass: two entries whose keys go down in the same frame
    // press the button twice, even if the first press opens a screen.
    for (const auto& entry : entries) {
        if (!engine::Input::GetKeyDown(entry.keyCode)) continue;
        ClickButtonOn(Owner());
        if (entry.onKeyDown) entry.onKeyDown->Raise();
    }
}

void ComponentClickHandler::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) onClicked.Raise();
}

void ComponentClickHandler::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    onClicked.Raise();
}

void CloseablePanel::Awake() {
    Relink(nullptr);
}

void CloseablePanel::Relink(engine::Button* reference) {
    // Null keeps the present reference, which is how Awake() links the one already set. A new
    // reference reuses the existing clone and only redirects it.
    if (reference) buttonReference = reference;
    if (!buttonClone && buttonReference) {
        buttonClone = Owner().GetOrAddComponent<engine::Button>();
        // A graphic of its own: the panel's picture (a backdrop, say) keeps its colour.
        auto& target = Owner().GetOrAddComponent<GameEngineUIRaycastTarget>();
        target.SetRaycastTarget(true);
        raycastTarget = target;
    }
    if (!buttonClone || !buttonReference) return;
    buttonClone->SetTargetGraphic(buttonReference->TargetGraphic());
    // A tap on the panel is a press of the reference: its click listeners, present and future, all hear it.
    buttonClone->ShareClickEventOf(*buttonReference);
    UpdateState();
}

void CloseablePanel::UpdateState() {
    // This state is copied, not shared: when the reference is enabled or disabled later, the panel
    // follows only after another call.
    if (buttonClone && buttonReference) buttonClone->SetInteractable(buttonReference->Interactable());
}

void CanvasOrder::OnEnable() {
    if (!moveOnTop) return;
    // -1 means that no screen canvas was found, and the canvas is then left alone.
    int order = -1;
    const auto& manager = GameEngineMenuManager::menuManager;
    if (relativeToCurrentMenu && manager && manager->CurrentMenu) {
        if (auto* canvas = manager->CurrentMenu->Owner().GetComponent<engine::Canvas>()) {
            order = canvas->SortingOrder() + additionalSortOrder;
        }
    }
    // Runs second, so the hosting screen wins over the current one when both are found: a host at
    // 5 with the default offset of 1 gives 6.
    if (relativeToHostingMenu) {
        const auto* parent = Owner().GetTransform().Parent();
        // The search starts at the parent, so a screen on this very object is not taken for its
        // host.
        auto* screen = parent ? parent->Owner().GetComponentInParent<GameEngineMenu>(true) : nullptr;
        if (auto* canvas = screen ? screen->Owner().GetComponent<engine::Canvas>() : nullptr) {
            order = canvas->SortingOrder() + additionalSortOrder;
        }
    }
    if (order == -1) return;
    if (auto* canvas = Owner().GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
    }
}

}  // namespace courtrover
