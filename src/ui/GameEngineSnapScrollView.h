#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/GameEngineScrollView.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace courtrover {

class GameEngineScrollIndicators;

// A paged carousel over the scroll view on the same object: the active children of the content are its
// items, a drag glides to the nearest page when it ends, a short quick flick jumps a whole viewport of
// items, and controller buttons page or move the selection. Page 0 lies at normalised position 0 of the
// scroll axis: the left end of a horizontal view, the bottom end of a vertical one.
class GameEngineSnapScrollView : public engine::Component,
                                 public engine::IBeginDragHandler,
                                 public engine::IDragHandler,
                                 public engine::IEndDragHandler {
public:
    // Raised with the page and the item shown at it (none past the items) whenever the page is set.
    using PageSnapChange = engine::Event<GameEngineSnapScrollView, int, engine::Transform*>;

    // An IGameEngineSnapScrollViewSelection that names the selected item; optional.
    engine::Ref<engine::Component> selectionInterface;
    PageSnapChange onPageChange;
    int itemsVisibleAtOnce = 1;
    int itemsPerPage = 1;
    // Every active item gets the item size as its smallest length.
    bool autoLayoutChildren = false;
    bool cachedAutoLayoutChildren = false;
    bool useFastSwipe = true;
    // Screen pixels a flick must pass.
    int fastSwipeThreshold = 10;
    float lerpSpeed = 15;
    int selectedPage = 0;
    engine::Ref<GameEngineScrollIndicators> scrollIndicators;
    int countItems = 0;
    int pages = 0;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollRectTransform;
    engine::Ref<engine::RectTransform> contentRectTransform;
    engine::Vector2 cachedScrollRectSize;
    bool lerp = false;
    // The content's local position to glide to.
    engine::Vector3 lerpTarget;
    bool startDrag = true;
    engine::Vector3 positionOnDragStart;
    int pageOnDragStart = 0;
    bool fastSwipeTimer = false;
    int fastSwipeCounter = 0;
    // A flick ends within this many frames.
    int fastSwipeTarget = 10;
    std::vector<engine::Vector3> pagesAnchorPosition;
    float contentMinPosition = 0;
    float contentMaxPosition = 0;
    float contentSize = 0;
    float itemSize = 0;
    bool horizontal = false;
    std::string buttonAxisScrollLeft, buttonAxisScrollRight;
    bool buttonAxisScrollLeftEnabled = false, buttonAxisScrollRightEnabled = false;
    std::string buttonAxisSelectLeft, buttonAxisSelectRight;
    bool buttonAxisSelectLeftEnabled = false, buttonAxisSelectRightEnabled = false;
    bool autoscrollToFocusNode = false;

    // The fastest a glide steps: one 60th of a second.
    static constexpr float kMaxGlideStepSeconds = 0.016666668f;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    engine::RectTransform* content() const { return contentRectTransform.Get(); }
    void ScrollTo(int page, bool immediate);
    void ScrollTo(GameEngineScrollView::ScrollTo scrollTo, bool immediate);
    void ScrollNext(bool immediate);
    void ScrollPrev(bool immediate);
    void ScrollToNode(const engine::Transform& node, bool immediate);
    void EnsureFirstVisible(const engine::Transform& node, bool immediate);
    // Makes the node's page visible with the least movement.
    void EnsureVisible(const engine::Transform& node, bool immediately, bool scrollEntirePage);
    void EnsureVisibleOnSelect(const engine::Transform& node) { EnsureVisible(node, false, false); }
    // The index-th active child of the content, or nothing.
    engine::Transform* GetActiveChild(int index) const;
    // The page nearest to the content's position (a half goes to the even page).
    int CurrentPage() const;
    void PageChanged(int page);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    int ActiveChildCount() const;
    engine::Vector2 ViewportSize() const;
    void RebuildContent();
    void ScrollToIntern(int page, bool immediate);
    void ShowPageOnIndicators(int page);
    void ScrollRight();
    void ScrollLeft();
    void GlideTo(int page);
    void StepGlide();
    void SelectNeighbour(int step);
};

}  // namespace courtrover
