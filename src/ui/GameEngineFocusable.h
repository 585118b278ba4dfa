#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "framework/Defs.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

class GameEngineMenu;
class GameEngineMenuManager;

// Moves the controller focus between a screen's controls by explicit neighbour lists per direction (with
// the toolkit's nearest-control search as a fallback), highlights the focused control (colours, focus
// objects, a pulsing flash) and moves the focus on submit. With touch input only it highlights nothing.
class GameEngineFocusable : public engine::Component,
                            public engine::ISelectHandler,
                            public engine::IDeselectHandler,
                            public engine::IUpdateSelectedHandler,
                            public engine::IMoveHandler {
public:
    using Selectables = std::vector<engine::Ref<engine::Selectable>>;

    bool disableNavigation = false;
    // This component's lists replace the toolkit's own navigation of the control.
    bool overideStandardNavigation = false;
    bool selectableIfNotInteractable = false;
    // Candidates per direction, in priority order.
    Selectables up, down, left, right;
    // The first entry takes the focus on submit.
    Selectables confirm;
    bool upAuto = false, downAuto = false, leftAuto = false, rightAuto = false;
    engine::Ref<engine::Selectable> selectable;
    bool highlightText = true;
    std::vector<engine::Ref<engine::Text>> highlightTextObjects;
    bool highlightImage = false;
    std::vector<engine::Ref<engine::Image>> highlightImageObjects;
    bool activateFocusObject = false;
    std::vector<engine::Ref<engine::SceneObject>> activableObjects;
    engine::Color colorNormal = Defs::kGameEngineFocusDefaultColorNormal;
    engine::Color colorFocus = Defs::kGameEngineFocusDefaultColorFocus;
    bool flashFocusText = true, flashFocusImage = true, flashFocusObject = true;
    float flashMin = Defs::kGameEngineFocusDefaultFlashMin;
    // Radians per second.
    float flashSpeed = Defs::kGameEngineFocusDefaultFlashSpeed;
    float flashMultiplier = Defs::kGameEngineFocusDefaultFlashMultiplier;
    // The control has the focus (only with a controller).
    bool isSelected = false;
    engine::Navigation::Mode savedNavigation = engine::Navigation::Mode::Automatic;
    // Raised when the control gains the focus with a controller connected.
    engine::Event<GameEngineFocusable> onSelect;
    std::vector<engine::Ref<engine::Text>> listTextObjects;
    std::vector<engine::Ref<engine::Image>> listImageObjects;
    std::vector<engine::Ref<engine::SceneObject>> listFocusObjects;
    float flashTime = 0;
    engine::Ref<GameEngineMenu> menu;
    engine::Ref<engine::CanvasGroup> menuCanvasGroup;
    engine::Ref<GameEngineMenuManager> menuManager;
    // Takes the focus after this frame.
    engine::Ref<engine::SceneObject> switchFocusOnLateTo;

    static constexpr const char* kSubmitButton = "UISubmit";

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;
    void OnUpdateSelected(engine::BaseEventData& eventData) override;
    void OnMove(engine::AxisEventData& eventData) override;

    void Select();
    void UpdateSelectedState();
    void Flash();

    // Present, active in the hierarchy, and interactable (or marked as focusable without it).
    static bool IsSelectable(const engine::Selectable* candidate);
    // A submit sent to the button's object, as the submit key would.
    static void InvokeButtonClick(engine::Button& button);
    static void FocusSelectable(engine::Selectable& target);
    // Focuses the first entry that can take the focus and answers it.
    static engine::Selectable* FocusNextSelectable(const Selectables& selectables);
    // The toolkit's nearest control from this one in the direction, when it can take the focus.
    void FocusAutoSelectable(engine::Vector3 direction);

    // The list becomes the one control, or empty for none.
    void SetNavigationUp(engine::Selectable* next);
    void SetNavigationDown(engine::Selectable* next);
    void SetNavigationLeft(engine::Selectable* next);
    void SetNavigationRight(engine::Selectable* next);
    void SetNavigationConfirm(engine::Selectable* next);

private:
    void FindMenu();
    void ResolveHighlights();
    bool ControllerConnected() const;
    bool ConfirmPressed() const;
};

// Names the control of a list node that takes the focus.
class GameEngineFocusableSelect : public engine::Component {
public:
    virtual engine::Selectable* GetFocusable(bool ifActiveOnly);
};

}  // namespace courtrover
