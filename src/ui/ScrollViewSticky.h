#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Canvas;
class RectTransform;
class ScrollRect;
class Transform;
class VerticalLayoutGroup;
}  // namespace engine

namespace courtrover {

// A vertical list in which one row, the player's own, never leaves the view: a floating copy of the row (the
// overlay) lies over its placeholder while that is in view and is pinned to the top or bottom edge when it
// scrolls out. It also plays the climb of the own row to a new place, and centres a row in the view.
class ScrollViewSticky : public engine::Component {
public:
    // The placeholder's local position in the content after the last rebuild.
    engine::Vector3 initialPosition;
    // The placeholder row, laid out with the others.
    engine::Ref<engine::RectTransform> transformSticky;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;
    // The scroll view's own rect; its pivot is on its top edge, so rows in view have y from 0 down to minus
    // its height.
    engine::Ref<engine::RectTransform> rectTransformScrollRect;
    // The floating copy; a child of the content that the layout leaves alone.
    engine::Ref<engine::RectTransform> transformStickyOverlay;
    int paddingTop = 0;
    int paddingBottom = 0;
    // Above 0, overlay moves are tweened over this many seconds.
    float timeAnimate = 0;
    // While not zero the overlay is held at this world position.
    engine::Vector3 forcePosition;
    engine::RoutineHandle routineChangePosition;
    engine::RoutineHandle routineProgress;
    // How far above its surroundings the lifted row is drawn.
    int relativeSortingOrder = 1;

    static constexpr float kLiftSeconds = 0.3f;
    static constexpr float kClimbScrollSeconds = 1.0f;
    static constexpr float kProgressSeconds = 1.3f;
    static constexpr float kFitScrollSeconds = 1.0f;

    void Awake() override;
    void Start() override;

    void Rebuild();
    void ReLayout();
    void OnScrollChanged() { ReLayout(); }
    void OnContentChanged() { Rebuild(); }
    void Clear();
    // The row at the index (the last one past the end) centred in the view.
    void ScrollTo(int index, float time);
    // The node centred in the view, shifted up by offset; a list that fits goes to its top over a second.
    void ScrollTo(engine::RectTransform* node, float time, float offset);
    // The climb of the own row to the sibling index, with progress in seconds when asked.
    void ChangePositionToSiblingIndex(int siblingIndex, std::function<void(float)> onProgress);
    // Stops the climb; the overlay lets go and is hidden (scale 0).
    void StopChangePositionToSiblingIndexAnimation();

private:
    engine::Routine AnimateToNewPosition(int siblingIndex);
    engine::Routine AnimateToNewPositionProgress(std::function<void(float)> onProgress);
    void PlaceOverlay(engine::Vector3 localPosition);
};

}  // namespace courtrover
