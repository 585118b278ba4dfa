/*
 * Keeps a control's highlight in step with the interface focus and passes the focus on to other
 * controls. Select and deselect events set isSelected, UpdateSelectedState turns it into colours
 * and visible focus objects, and Update pulses their alpha through Flash. Moves try the explicit
 * list of the direction before the automatic search. A confirm press found in Update only records
 * its target in switchFocusOnLateTo, and LateUpdate then moves the focus. Awake resolves the
 * highlight lists that the other methods work on, so later changes to the configured lists have no
 * effect until ResolveHighlights runs again.
 */
#include "ui/GameEngineFocusable.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineInput.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuManager.h"

namespace courtrover {

namespace {

constexpr const char* kFocusObjectName = "Focus";

template <class T>
void SetColor(const std::vector<engine::Ref<T>>& graphics, engine::Color color) {
    for (const auto& graphic : graphics) {
        if (graphic) graphic->SetColor(color);
    }
}

// The given graphics; or, when asked to find them, the object's own, else every one below it.
template <class T>
std::vector<engine::Ref<T>> Resolve(const std::vector<engine::Ref<T>>& given, bool find,
                                    engine::SceneObject& owner) {
    // A filled list is used even when finding is off; an empty one with finding off stays empty,
    // and nothing is highlighted through it.
    if (!given.empty() || !find) return given;
    std::vector<engine::Ref<T>> found;
    if (T* own = owner.GetComponent<T>()) {
        found.emplace_back(own);
        return found;
    }
    for (T* graphic : owner.GetComponentsInChildren<T>(true))
        found.emplace_back(graphic);
    return found;
}

void SetList(GameEngineFocusable::Selectables& list, engine::Selectable* next) {
    list.clear();
    if (next) list.emplace_back(next);
}

}  // namespace

void GameEngineFocusable::Awake() {
    selectable = Owner().GetComponent<engine::Selectable>();
    menuManager = GameEngineMenuManager::menuManager.Get();
    if (menuManager) FindMenu();
    if (overideStandardNavigation && selectable) {
        // Only this component moves the focus from here.
        selectable->SetNavigation(engine::Navigation(engine::Navigation::Mode::Explicit));
    }
    ResolveHighlights();
}

void GameEngineFocusable::FindMenu() {
    menu = Owner().GetComponentInParent<GameEngineMenu>(true);
    menuCanvasGroup = menu ? menu->Owner().GetComponent<engine::CanvasGroup>() : nullptr;
}

void GameEngineFocusable::ResolveHighlights() {
    listTextObjects = Resolve(highlightTextObjects, highlightText, Owner());
    listImageObjects = Resolve(highlightImageObjects, highlightImage, Owner());
    listFocusObjects = activableObjects;
    // The search by name looks at direct children only, stops at the first match, and is skipped
    // when activableObjects has entries.
    if (listFocusObjects.empty() && activateFocusObject) {
        for (engine::Transform* child : Owner().GetTransform().Children()) {
            if (child->Owner().Name() == kFocusObjectName) {
                listFocusObjects.emplace_back(child->Owner());
                break;
            }
        }
    }
    // Focus objects can lie over the control, so their own image must not take its taps.
    for (const auto& object : listFocusObjects) {
        if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr)
            image->SetRaycastTarget(false);
    }
}

void GameEngineFocusable::Start() {
    FindMenu();
    switchFocusOnLateTo = nullptr;
}

void GameEngineFocusable::OnEnable() {
    // OnDisable clears isSelected without moving the interface focus, so a control that is enabled
    // again while it still holds the focus has to select itself here.
    if (!isSelected && GameEngineInput::selectedObject() == &Owner()) {
        Select();
    } else {
        UpdateSelectedState();
    }
}

void GameEngineFocusable::OnDisable() {
    isSelected = false;
    UpdateSelectedState();
}

void GameEngineFocusable::OnSelect(engine::BaseEventData& /*eventData*/) {
    Select();
}

void GameEngineFocusable::OnDeselect(engine::BaseEventData& /*eventData*/) {
    if (engine::Application::IsQuitting()) return;
    isSelected = false;
    UpdateSelectedState();
}

void GameEngineFocusable::OnUpdateSelected(engine::BaseEventData& /*eventData*/) {}

bool GameEngineFocusable::ControllerConnected() const {
    GameEngineInput* input = GameEngineInput::InstanceIfAwake();
    return input && input->IsControllerConnected();
}

// Without a controller isSelected is not set and onSelect is not raised; the control just gets its
// normal look. Flash runs before UpdateSelectedState, so text and listed images start in the full
// focus colour and begin to pulse with the next Update.
void GameEngineFocusable::Select() {
    if (ControllerConnected()) {
        isSelected = true;
        onSelect.Raise();
        flashTime = 1;
        Flash();
    }
    UpdateSelectedState();
}

void GameEngineFocusable::UpdateSelectedState() {
    // The controller is checked again here, so a control that is still selected is drawn as normal
    // if the controller is gone by the time of this call.
    const bool focused = isSelected && ControllerConnected();
    for (const auto& object : listFocusObjects) {
        if (object) object->SetActive(focused);
    }
    const engine::Color color = focused ? colorFocus : colorNormal;
    if (highlightText) SetColor(listTextObjects, color);
    SetColor(listImageObjects, color);
}

void GameEngineFocusable::Flash() {
    // The sine is mapped to 0 to 1 and raised by flashMin, then scaled. With flashMin 0.2 and
    // flashMultiplier 0.5 the alpha swings between 0.1 and 0.6.
    const float pulse = flashMin + (std::sin(flashTime * flashSpeed) + 1) * 0.5f;
    const float alpha = pulse * flashMultiplier;
    const engine::Color focus{colorFocus.r, colorFocus.g, colorFocus.b, alpha};
    if (flashFocusText) SetColor(listTextObjects, focus);
    if (flashFocusImage) SetColor(listImageObjects, focus);
    if (flashFocusObject) {
        for (const auto& object : listFocusObjects) {
            auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
            if (!image) continue;
            // Focus objects keep their own red, green and blue; only the alpha pulses.
            engine::Color kept = image->GetColor();
            kept.a = alpha;
            image->SetColor(kept);
        }
    }
}

void GameEngineFocusable::Update() {
    if (isSelected) {
        flashTime += engine::Time::DeltaTime();
        Flash();
    }
    // An empty confirm list ends here, so such a control plays no click and leaves the submit to
    // others.
    if (confirm.empty() || !ConfirmPressed()) return;
    GameEngineAudio::ClickIfAwake();
    // The switch waits for LateUpdate. If the focus moved now, the target's own Update could still
    // run in this frame, see the same press and confirm as well. Only the first entry is tried,
    // and the click sounds even if it cannot take the focus.
    if (IsSelectable(confirm.front().Get())) switchFocusOnLateTo = confirm.front()->Owner();
}

bool GameEngineFocusable::ConfirmPressed() const {
    GameEngineInput* input = GameEngineInput::InstanceIfAwake();
    if (!input || !input->IsAnyButtonDown(-1) || !input->GetButtonDown(kSubmitButton, -1)) return false;
    // Every focusable with a confirm list polls the button, so only the one holding the interface
    // focus may react.
    if (GameEngineInput::selectedObject() != &Owner()) return false;
    if (selectable && !selectable->IsInteractable()) return false;
    if (menuCanvasGroup && !menuCanvasGroup->Interactable()) return false;
    // The control must belong to the menu on top. A control outside any menu passes only while
    // there is no current menu.
    const GameEngineMenu* current = menuManager ? menuManager->CurrentMenu.Get() : nullptr;
    if (menu.Get() != current) return false;
    // The submit that opened or uncovered the screen does not act on it too.
    return !menu || !menu->navigationJustEnabled;
}

void GameEngineFocusable::LateUpdate() {
    // The request is cleared once applied, so it moves the focus a single time and does not pull
    // it back in later frames.
    if (!switchFocusOnLateTo) return;
    GameEngineInput::SetSelectedObject(switchFocusOnLateTo.Get());
    switchFocusOnLateTo = nullptr;
}

void GameEngineFocusable::OnMove(engine::AxisEventData& eventData) {
    if (disableNavigation || !overideStandardNavigation) return;
    const Selectables* list = nullptr;
    bool automatic = false;
    engine::Vector3 direction;
    switch (eventData.moveDir) {
        case engine::MoveDirection::Left:
            list = &left, automatic = leftAuto, direction = {-1, 0, 0};
            break;
        case engine::MoveDirection::Up:
            list = &up, automatic = upAuto, direction = {0, 1, 0};
            break;
        case engine::MoveDirection::Right:
            list = &right, automatic = rightAuto, direction = {1, 0, 0};
            break;
        case engine::MoveDirection::Down:
            list = &down, automatic = downAuto, direction = {0, -1, 0};
            break;
        case engine::MoveDirection::None:
            return;
    }
    // The automatic search runs only when no listed candidate could take the focus, an empty list
    // included. If both fail, the focus stays where it is.
    if (!FocusNextSelectable(*list) && automatic) FocusAutoSelectable(direction);
}

// A locked button that is not interactable is still accepted if its own GameEngineFocusable sets
// selectableIfNotInteractable; an inactive object is refused in either case.
bool GameEngineFocusable::IsSelectable(const engine::Selectable* candidate) {
    if (!candidate || !candidate->Owner().ActiveInHierarchy()) return false;
    if (candidate->IsInteractable()) return true;
    const auto* focusable = candidate->Owner().GetComponent<GameEngineFocusable>();
    return focusable && focusable->selectableIfNotInteractable;
}

void GameEngineFocusable::InvokeButtonClick(engine::Button& button) {
    engine::BaseEventData data(engine::EventSystem::Current());
    engine::ExecuteEvents::Execute(&button.Owner(), data, engine::ExecuteEvents::submitHandler);
}

void GameEngineFocusable::FocusSelectable(engine::Selectable& target) {
    GameEngineInput::SetSelectedObject(&target.Owner());
}

// Entries that cannot take the focus are passed over: with a hidden first entry and a usable
// second one, the second gets it. A null answer tells OnMove to try its fallback.
engine::Selectable* GameEngineFocusable::FocusNextSelectable(const Selectables& selectables) {
    for (const auto& candidate : selectables) {
        if (!IsSelectable(candidate.Get())) continue;
        FocusSelectable(*candidate);
        return candidate.Get();
    }
    return nullptr;
}

void GameEngineFocusable::FocusAutoSelectable(engine::Vector3 direction) {
    if (!selectable) return;
    engine::Selectable* nearest = selectable->FindSelectable(direction);
    // Only the one control found is tested; if it cannot take the focus, the search does not go on
    // to one further away.
    if (IsSelectable(nearest)) FocusSelectable(*nearest);
}

void GameEngineFocusable::SetNavigationUp(engine::Selectable* next) {
    SetList(up, next);
}
void GameEngineFocusable::SetNavigationDown(engine::Selectable* next) {
    SetList(down, next);
}
void GameEngineFocusable::SetNavigationLeft(engine::Selectable* next) {
    SetList(left, next);
}
void GameEngineFocusable::SetNavigationRight(engine::Selectable* next) {
    SetList(right, next);
}
void GameEngineFocusable::SetNavigationConfirm(engine::Selectable* next) {
    SetList(confirm, next);
}

engine::Selectable* GameEngineFocusableSelect::GetFocusable(bool ifActiveOnly) {
    auto* own = Owner().GetComponent<engine::Selectable>();
    // An inactive or disabled control is withheld only when ifActiveOnly is set. The answer is
    // also null when the object has no Selectable, so callers must check it.
    if (ifActiveOnly && own && !own->IsActiveAndEnabled()) return nullptr;
    return own;
}

}  // namespace courtrover
