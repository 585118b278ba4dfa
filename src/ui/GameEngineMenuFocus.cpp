/*
 * Steers keyboard and controller focus over one manager's screens, as the navigation scope that
 * stays installed while the component is enabled. The navigation side asks Contains, AcceptsKeys
 * and Entry, and all three work from TopScreen, which is looked up afresh on each call. LateUpdate
 * does the rest once a frame: it drops stale memories, records where the focus lies, and moves the
 * focus when the screen on top differs from the one noted in top_ a frame earlier. A remembered
 * focus wins over the screen's default control, and both are checked for usability when they are
 * needed, not when they are stored.
 */
#include "ui/GameEngineMenuFocus.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuManager.h"

namespace courtrover {

namespace {

// Where the control lies on the screen; a control without a rect is a point at its position.
engine::Rect ScreenBoundsOf(const engine::Selectable& control) {
    if (const engine::RectTransform* rect = control.GetRectTransform())
        return engine::RectTransformUtility::ScreenBounds(*rect);
    const engine::Vector3 position = control.GetTransform().Position();
    return {position.x, position.y, 0, 0};
}

}  // namespace

GameEngineMenu* GameEngineMenuFocus::ScreenOf(const engine::SceneObject& object) {
    return object.GetComponentInParent<GameEngineMenu>(true);
}

bool GameEngineMenuFocus::CanTakeFocus(const engine::Selectable& control) {
    return control.IsActiveAndEnabled() && control.IsInteractable() &&
           control.GetNavigation().mode != engine::Navigation::Mode::None;
}

engine::Selectable* GameEngineMenuFocus::FirstInReadingOrder(const GameEngineMenu& screen) {
    struct Placed {
        engine::Selectable* control;
        engine::Rect bounds;
    };
    std::vector<Placed> placed;
    for (engine::Selectable* control : screen.Owner().GetComponentsInChildren<engine::Selectable>(false)) {
        if (CanTakeFocus(*control) && ScreenOf(control->Owner()) == &screen)
            placed.push_back({control, ScreenBoundsOf(*control)});
    }
    if (placed.empty()) return nullptr;
    // Screen y grows upwards here, so the greatest YMax is the highest control; the strict
    // comparison keeps the first in hierarchy order when two are level.
    const Placed* topmost = &placed.front();
    for (const Placed& candidate : placed) {
        if (candidate.bounds.YMax() > topmost->bounds.YMax()) topmost = &candidate;
    }
    // The first row: what starts above the middle of the topmost control (a taller or shorter neighbour
    // beside it included); on it, the leftmost, the first in hierarchy order on a tie.
    const float rowLine = topmost->bounds.Center().y;
    // Say the topmost control spans y 300 to 340 at x 400, which puts the row line at 320. A
    // neighbour at x 100 with its top at 330 is in the row and wins as the leftmost; one at x 50
    // with its top at 310 belongs to a lower row and is passed over.
    const Placed* first = topmost;
    for (const Placed& candidate : placed) {
        if (candidate.bounds.YMax() > rowLine && candidate.bounds.XMin() < first->bounds.XMin())
            first = &candidate;
    }
    return first->control;
}

engine::Selectable* GameEngineMenuFocus::DefaultControl(const GameEngineMenu& screen) {
    engine::Selectable* named = screen.defaultSelectable.Get();
    if (named && CanTakeFocus(*named) && ScreenOf(named->Owner()) == &screen) return named;
    return FirstInReadingOrder(screen);
}

GameEngineMenu* GameEngineMenuFocus::TopScreen() const {
    GameEngineMenu* current = manager ? manager->CurrentMenu.Get() : nullptr;
    return current && current->IsInteractable() ? current : nullptr;
}

bool GameEngineMenuFocus::Contains(const engine::SceneObject& object) const {
    // Without a manager there are no screens to confine the focus to, so nothing is ruled out.
    if (!manager) return true;
    const GameEngineMenu* screen = ScreenOf(object);
    // Tests CurrentMenu and not TopScreen: a current screen that takes no input yet must make
    // everything unreachable, while no current screen at all opens up the controls outside the
    // screens.
    if (!manager->CurrentMenu) return !screen;
    const GameEngineMenu* top = TopScreen();
    return top && screen == top;
}

bool GameEngineMenuFocus::AcceptsKeys() const {
    const GameEngineMenu* top = TopScreen();
    // With no screen on top the keys are let through; what they may reach is then settled by
    // Contains.
    return !top || !top->navigationJustEnabled;
}

engine::SceneObject* GameEngineMenuFocus::Entry() {
    const GameEngineMenu* top = TopScreen();
    return top ? FocusFor(*top) : nullptr;
}

engine::SceneObject* GameEngineMenuFocus::RememberedFocus(const GameEngineMenu& screen) const {
    const auto found =
        std::find_if(remembered_.begin(), remembered_.end(),
                     [&screen](const Remembered& entry) { return entry.screen.Get() == &screen; });
    if (found == remembered_.end()) return nullptr;
    engine::SceneObject* focus = found->focus.Get();
    // The object may have been destroyed, hidden or moved under another screen since it was
    // stored, so the entry is checked again at each use.
    if (!focus || !focus->ActiveInHierarchy() || ScreenOf(*focus) != &screen) return nullptr;
    const auto* control = focus->GetComponent<engine::Selectable>();
    // A selected object that has no Selectable passes, since there is no control state that could
    // refuse the focus.
    return !control || CanTakeFocus(*control) ? focus : nullptr;
}

engine::SceneObject* GameEngineMenuFocus::FocusFor(const GameEngineMenu& screen) const {
    if (engine::SceneObject* focus = RememberedFocus(screen)) return focus;
    engine::Selectable* control = DefaultControl(screen);
    return control ? &control->Owner() : nullptr;
}

void GameEngineMenuFocus::Remember(GameEngineMenu& screen, engine::SceneObject& focus) {
    // Keeps one entry per screen by overwriting, so the lookup in RememberedFocus can stop at its
    // first match.
    for (Remembered& entry : remembered_) {
        if (entry.screen.Get() == &screen) {
            entry.focus = focus;
            return;
        }
    }
    remembered_.push_back({engine::Ref<GameEngineMenu>(screen), engine::Ref<engine::SceneObject>(focus)});
}

void GameEngineMenuFocus::OnEnable() {
    NavigationScope::Install(*this);
}

void GameEngineMenuFocus::OnDisable() {
    NavigationScope::Uninstall(*this);
}

void GameEngineMenuFocus::LateUpdate() {
    ForgetClosedScreens();
    engine::EventSystem* system = engine::EventSystem::Current();
    engine::SceneObject* selected = system ? system->CurrentSelectedGameObject() : nullptr;
    GameEngineMenu* top = TopScreen();
    // Must run before top_ is replaced below, because RememberFocus still needs last frame's
    // screen to recognise the one that has just been covered.
    if (selected) RememberFocus(*selected, top);
    // With the same screen on top the focus is left alone, so a selection the player cleared is
    // not put back here.
    if (top == top_.Get()) return;
    top_ = top;
    if (top && system) FocusOnTop(*system, *top, selected);
}

void GameEngineMenuFocus::ForgetClosedScreens() {
    // Opened again, a screen starts from its default.
    std::erase_if(remembered_, [](const Remembered& entry) {
        // Closing, Close and Closed are the states from 3 up. The references are tested first, so
        // a destroyed screen is never dereferenced.
        return !entry.screen || !entry.focus || entry.screen->menuState >= GameEngineMenu::MenuState::Closing;
    });
}

void GameEngineMenuFocus::RememberFocus(engine::SceneObject& selected, const GameEngineMenu* top) {
    // Up to the frame a screen leaves the top (a popup covers it), its focus is what it gets back.
    GameEngineMenu* owner = ScreenOf(selected);
    // When a popup covers screen A, top is already the popup or null while top_ is still A, so a
    // focus lying on A is stored in that frame. A selection on some other screen is ignored.
    if (owner && (owner == top || owner == top_.Get())) Remember(*owner, selected);
}

void GameEngineMenuFocus::FocusOnTop(engine::EventSystem& system, const GameEngineMenu& top,
                                     const engine::SceneObject* selected) {
    if (system.AlreadySelecting()) return;
    // A screen that focused one of its controls itself (while it opened) keeps it.
    if (selected && selected->ActiveInHierarchy() && ScreenOf(*selected) == &top) return;
    if (engine::SceneObject* focus = FocusFor(top)) system.SetSelectedGameObject(focus);
}

}  // namespace courtrover
