#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class Image;
class Selectable;
class Sprite;

// Tints of a selectable's target graphic per state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

// Sprites shown per state with the sprite-swap transition.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

// Where a move event takes the selection.
struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Navigation() = default;
    Navigation(Mode navigationMode) : mode(navigationMode) {}

    Mode mode = Mode::Automatic;
    // Automatic searches that find nothing start again from the far side.
    bool wrapAround = false;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

// The base of interactive controls: interactable flag (ANDed with the canvas groups above), a state
// (normal, highlighted, pressed, selected, disabled) shown on the target graphic, and navigation between
// controls by direction. Headless, colour transitions apply at once.
class Selectable : public UIBehaviour,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    // Every selectable that is enabled on an active object, in the order they became so.
    static std::vector<Selectable*> AllSelectables();

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Its own flag and what the canvas groups above allow.
    virtual bool IsInteractable() const;

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& GetSpriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& state);
    // The graphic tinted by the transitions; the graphic on the same object unless set.
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* GetImage() const;

    const Navigation& GetNavigation() const { return navigation_; }
    void SetNavigation(const Navigation& navigation) { navigation_ = navigation; }

    SelectionState CurrentSelectionState() const;
    // The tint the state gives (the state's colour times the multiplier).
    Color CurrentTransitionColor() const;
    Color ColorFor(SelectionState state) const;
    bool IsHighlighted() const;
    bool IsPressed() const;

    // The neighbour a move in that direction reaches: the explicit one, or the geometric search when the
    // navigation mode allows that direction.
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;
    // The interactable selectable (with navigation) best placed in the direction (world space): nearest to
    // the middle of this one's edge on that side, favouring those straight ahead. Only those the run's
    // navigation scope contains count (engine/ui/NavigationScope.h).
    Selectable* FindSelectable(Vector3 direction) const;

    // Makes this the event system's selected object.
    virtual void Select();

    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    // What the canvas groups above allow has changed.
    virtual void OnCanvasGroupChanged();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();
    bool IsPointerDown() const { return pointerDown_; }
    bool IsPointerInside() const { return pointerInside_; }
    bool HasSelection() const { return hasSelection_; }

private:
    void Navigate(AxisEventData& eventData, Selectable* target);
    Selectable* FindWrapped(Vector3 direction) const;

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Ref<Graphic> targetGraphic_;
    Navigation navigation_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
