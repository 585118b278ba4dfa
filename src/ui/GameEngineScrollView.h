#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/GameEngineNavigatableContent.h"

namespace engine {
class RectTransform;
class ScrollRect;
class SceneObject;
}  // namespace engine

namespace courtrover {

// Eased scrolling over the toolkit's scroll view on the same object: it glides the content to a target,
// snaps to the node nearest the middle once a drag has slowed down, bounces back from an over-scroll, and
// keeps a focused node in view. The content is centred in the viewport by its anchors and pivot; on the
// scroll axis (vertical when the view scrolls vertically) with D the content's length less the
// viewport's, an anchored position of -D/2 shows the top (or right) end and D/2 the bottom (or left) end.
class GameEngineScrollView : public GameEngineNavigatableContent,
                             public engine::IBeginDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IDragHandler {
public:
    enum class ScrollTo : int32_t { Beginning = 0, End = 1 };

    bool snapToCenter = true;
    float scrollSpeedOnFocusSelect = 10;
    float scrollSpeedOnSnap = 2;
    // Pixels per second.
    float minVelocityBeforeSnap = 20;
    // Share of the remaining distance per second.
    float scrollSpeed = 10;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> rectTransformViewport;
    engine::Ref<engine::RectTransform> rectTransformScrollRect;
    engine::Ref<engine::RectTransform> contentRectTransform;
    engine::Ref<engine::RectTransform> selectedRectTransform;
    engine::Vector3 selectedDifference;
    float contentDifference = 0;
    float selectedPosition = 0;
    float currentScrollRectPosition = 0;
    float above = 0;
    float below = 0;
    engine::Vector3 positionSelected;
    engine::Vector3 positionRect;
    bool scrollDone = false;
    bool drag = false;
    bool dragEnd = false;
    bool lerp = false;
    // The content's anchored position to glide to.
    engine::Vector2 lerpTarget;
    bool reachedMin = false;
    bool reachedMax = false;
    engine::Ref<engine::SceneObject> nodeSelected;
    // Told the node a snap went to.
    std::function<void(engine::RectTransform&)> onSelected;
    bool useUnscaledDeltaTime = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Reads 0 whatever the position.
    float verticalNormalizedPosition() const { return 0; }
    // Glides to the position on the scroll axis (1 the top or right end, 0 the other).
    void setVerticalNormalizedPosition(float value);
    void Reset();
    void Scroll(ScrollTo scrollTo, bool animated);
    void EnsureVisible(engine::RectTransform& child);
    void SelectNode(engine::RectTransform& child);
    void SnapToNode(engine::RectTransform& child);
    void SnapToCenterNode();
    // The node's rect from the content's top left: x to the right, y down.
    static engine::Rect GetNodeRect(const engine::RectTransform& child);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

private:
    int Axis() const;
    // The content's and the viewport's lengths on the scroll axis.
    float ContentLength() const;
    float ViewportLength() const;
};

}  // namespace courtrover
