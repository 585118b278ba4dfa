#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/NavigationScope.h"

namespace engine {
class EventSystem;
class SceneObject;
class Selectable;
}  // namespace engine

namespace courtrover {

class GameEngineMenu;
class GameEngineMenuManager;

// The focus of keys and controllers over one menu manager's screens. Every menu manager adds one to its own
// object when it is created, so each scene with screens has it, and it installs itself as the run's
// navigation scope (engine/ui/NavigationScope.h) while enabled.
//
// The screen on top is the manager's current screen while it takes input (GameEngineMenu::IsInteractable:
// open, current, its canvas group interactable, no spinner); a screen under a popup, or still opening, is
// not. Keys and controllers reach only the screen on top:
// - automatic navigation (arrows, W A S D, the pad or the left stick) moves the focus among its controls
// only;
// - a move or a submit while the focus lies elsewhere (on a screen beneath, or nowhere, say after a click on
//   nothing) brings the focus onto the screen on top, and does nothing else;
// - in the frame a screen took input again (navigationJustEnabled: the submit that closed the popup over it)
//   keys do nothing;
// - while no screen is current at all, the controls outside every screen are reachable (as the back keys
//   act there then), but the focus is never put on one by itself.
//
// When a screen comes on top (opened, or uncovered when a popup over it closed or its spinner went), the
// focus goes, unless the screen has already put it on one of its own controls (in OnMenuOpened, say): to the
// control that last had it while the screen was on top, when the screen stayed open since and the control
// can still take it; else to the screen's default control (DefaultControl). A screen with no control that can
// take the focus leaves it where it is (out of reach, so it does nothing).
class GameEngineMenuFocus : public engine::Component, public engine::NavigationScope {
public:
    // The manager whose screens this focuses; set by the manager.
    engine::Ref<GameEngineMenuManager> manager;

    // The screen keys reach now, or none.
    GameEngineMenu* TopScreen() const;
    // Where the focus goes on a screen that has none remembered: its defaultSelectable when that can take the
    // focus and belongs to it, else its first control in reading order; none when no control can take it.
    static engine::Selectable* DefaultControl(const GameEngineMenu& screen);
    // The first control of the screen (not of a screen nested in it) that keys can focus, in reading order by
    // where it lies on the screen: the top row first (the controls whose top edge is above the middle of the
    // topmost one), and on it the leftmost; none when there is none.
    static engine::Selectable* FirstInReadingOrder(const GameEngineMenu& screen);
    // Whether keys can put the focus on the control: enabled on an active object, interactable, and with a
    // navigation mode other than None.
    static bool CanTakeFocus(const engine::Selectable& control);
    // The screen the object belongs to: the nearest one at or above it, or none.
    static GameEngineMenu* ScreenOf(const engine::SceneObject& object);

    bool Contains(const engine::SceneObject& object) const override;
    bool AcceptsKeys() const override;
    engine::SceneObject* Entry() override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Remembered {
        engine::Ref<GameEngineMenu> screen;
        engine::Ref<engine::SceneObject> focus;
    };

    // The control the screen last had focused, while it can still take the focus.
    engine::SceneObject* RememberedFocus(const GameEngineMenu& screen) const;
    // The remembered focus, else the default.
    engine::SceneObject* FocusFor(const GameEngineMenu& screen) const;
    void Remember(GameEngineMenu& screen, engine::SceneObject& focus);
    void ForgetClosedScreens();
    void RememberFocus(engine::SceneObject& selected, const GameEngineMenu* top);
    void FocusOnTop(engine::EventSystem& system, const GameEngineMenu& top,
                    const engine::SceneObject* selected);

    std::vector<Remembered> remembered_;
    // The screen on top at the end of the last frame.
    engine::Ref<GameEngineMenu> top_;
};

}  // namespace courtrover
