#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A content rect moved inside a viewport by dragging and scrolling.
//
// Bounds are measured in the viewport's space; content smaller than the viewport counts as filling it
// (around the content's pivot), so it cannot scroll. The normalised position is 0..1 per axis: 0 shows the
// left or bottom end, 1 the right or top end. Movement past the ends: Unrestricted lets it go, Clamped stops
// at the ends, Elastic lets a drag stretch past them (less and less the further it goes) and springs back
// within about `elasticity` seconds. With inertia, the content keeps the velocity of the drag after release,
// multiplied by the deceleration rate every second. It runs on unscaled time after the frame's updates and
// raises onValueChanged with the normalised position when the position or the bounds changed.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The visible area; the scroll rect's own rect unless set. A scroll rect on an object without a rect
    // transform and without a viewport does nothing.
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    RectTransform* ViewRect() const;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Event<ScrollRect, Vector2> onValueChanged;

    Scrollbar* HorizontalScrollbar() const { return horizontalScrollbar_.Get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* VerticalScrollbar() const { return verticalScrollbar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    void SetNormalizedPosition(float value, int axis);

    // The bounds as last measured.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // Measures the bounds now.
    void UpdateBounds();

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    // Moves the content's anchored position (only on the axes that scroll).
    virtual void SetContentAnchoredPosition(Vector2 position);
    // How far the content must move (after moving by delta) to sit within the ends.
    Vector2 CalculateOffset(Vector2 delta) const;
    // Where the content was when the drag began (a scroll rect that grows its content moves it along).
    Vector2 ContentStartPosition() const { return contentStartPosition_; }
    void SetContentStartPosition(Vector2 position) { contentStartPosition_ = position; }

private:
    static float RubberDelta(float overStretching, float viewSize);
    void UpdatePrevious();
    void UpdateScrollbars();
    void OnScrollbarChanged(int axis, float value);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Rect viewBounds_;
    Rect contentBounds_;
    Rect previousViewBounds_;
    Rect previousContentBounds_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
    bool updatingScrollbars_ = false;
};

}  // namespace engine
