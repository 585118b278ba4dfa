/*
 * Turns a scroll view into pages that the content snaps to. LateUpdate watches the item count,
 * viewport size and layout flag, and RebuildContent then measures the item size, page count and
 * resting position of each page. Scroll calls, buttons and drag ends choose a page; ScrollToIntern
 * either jumps there or sets lerpTarget, towards which StepGlide moves the content frame by frame.
 * PageChanged is the one place that stores selectedPage and tells listeners and indicators. Until
 * the first rebuild pages is 0, and scroll requests do nothing.
 */
#include "ui/GameEngineSnapScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "framework/GameEngineInput.h"
#include "ui/GameEngineScrollIndicators.h"
#include "ui/IGameEngineSnapScrollViewSelection.h"

namespace courtrover {

void GameEngineSnapScrollView::Awake() {
    scrollRect = Owner().GetComponent<engine::ScrollRect>();
    scrollRectTransform = Owner().GetRectTransform();
    contentRectTransform = scrollRect ? scrollRect->Content() : nullptr;
    // The flags are worked out once here, so a button name filled in after Awake is not polled
    // unless its flag is set too.
    buttonAxisScrollLeftEnabled = !buttonAxisScrollLeft.empty();
    buttonAxisScrollRightEnabled = !buttonAxisScrollRight.empty();
    buttonAxisSelectLeftEnabled = !buttonAxisSelectLeft.empty();
    buttonAxisSelectRightEnabled = !buttonAxisSelectRight.empty();
}

int GameEngineSnapScrollView::ActiveChildCount() const {
    if (!contentRectTransform) return 0;
    int count = 0;
    for (const engine::Transform* child : contentRectTransform->Children()) {
        if (child->Owner().ActiveSelf()) ++count;
    }
    return count;
}

engine::Vector2 GameEngineSnapScrollView::ViewportSize() const {
    return scrollRectTransform ? scrollRectTransform->GetRect().Size() : engine::Vector2{};
}

// Counts index down over the active children only: with A, a hidden B and C, index 1 gives C.
engine::Transform* GameEngineSnapScrollView::GetActiveChild(int index) const {
    if (!contentRectTransform || index < 0) return nullptr;
    for (engine::Transform* child : contentRectTransform->Children()) {
        if (!child->Owner().ActiveSelf()) continue;
        if (index-- == 0) return child;
    }
    return nullptr;
}

// Recomputes everything that depends on the viewport and the items. The steps build on each other:
// the item size sets the content's length, and the length sets the travel that the page positions
// are measured from.
void GameEngineSnapScrollView::RebuildContent() {
    if (!scrollRect || !contentRectTransform) return;
    horizontal = scrollRect->horizontal;
    cachedScrollRectSize = ViewportSize();
    countItems = ActiveChildCount();
    cachedAutoLayoutChildren = autoLayoutChildren;
    const int axis = Axis();
    // A viewport 900 wide showing 3 items gives items of 300; ten of them, one per page, make the
    // content 3000 long.
    itemSize = cachedScrollRectSize[axis] / static_cast<float>(itemsVisibleAtOnce);
    if (autoLayoutChildren && countItems > 0) {
        for (engine::Transform* child : contentRectTransform->Children()) {
            if (!child->Owner().ActiveSelf()) continue;
            auto& element = child->Owner().GetOrAddComponent<engine::LayoutElement>();
            element.SetMinWidth(horizontal ? itemSize : 0);
            element.SetMinHeight(horizontal ? 0 : itemSize);
        }
    }
    contentRectTransform->SetSizeWithCurrentAnchors(
        axis, itemSize * static_cast<float>(countItems) / static_cast<float>(itemsPerPage));
    pagesAnchorPosition.assign(countItems, engine::Vector3{});
    pages = 0;
    if (countItems == 0) return;
    // The last page is the one whose window ends at the last item: ten items with 3 visible and
    // one per page give 8 pages, and page 7 shows items 7 to 9. Fewer items than fit would give
    // zero or less, hence the floor of one page.
    pages = itemsVisibleAtOnce == 1 ? countItems : countItems / itemsPerPage - itemsVisibleAtOnce + 1;
    pages = std::max(pages, 1);

    // The travel of the content: where it is at either end of the axis.
    const engine::Vector2 normalized = scrollRect->NormalizedPosition();
    // The ends are found by moving the content to each of them and reading its local position; the
    // saved scroll position is put back afterwards. Position 0 gives the larger coordinate, so
    // later pages lie at smaller ones.
    scrollRect->SetNormalizedPosition(engine::Vector2{0, 0});
    contentMaxPosition = contentRectTransform->LocalPosition()[axis] / static_cast<float>(itemsPerPage);
    scrollRect->SetNormalizedPosition(1, axis);
    contentMinPosition = contentRectTransform->LocalPosition()[axis];
    scrollRect->SetNormalizedPosition(normalized);
    contentSize = contentMaxPosition - contentMinPosition;

    for (int page = 0; page < pages; ++page) {
        engine::Vector3 anchor = contentRectTransform->LocalPosition();
        anchor[axis] = contentMaxPosition - itemSize * static_cast<float>(page);
        pagesAnchorPosition[page] = anchor;
    }
    // Goes through ScrollToIntern and not ScrollTo, so a rebuild drops a running glide and
    // realigns the content without raising onPageChange.
    ScrollToIntern(selectedPage, true);
    ShowPageOnIndicators(selectedPage);
}

// Moves the content only; storing the page and raising the event are left to the caller. A glide
// is merely set up here and carried out by StepGlide.
void GameEngineSnapScrollView::ScrollToIntern(int page, bool immediate) {
    if (!scrollRect) return;
    const int axis = Axis();
    if (pages == 0) {
        lerp = false;
        scrollRect->SetNormalizedPosition(0, axis);
        return;
    }
    page = std::clamp(page, 0, pages - 1);
    if (immediate) {
        lerp = false;
        // Pages are spread evenly over 0 to 1: page 2 of 5 lies at 0.5. A single page is handled
        // apart because it would divide by zero.
        scrollRect->SetNormalizedPosition(
            pages == 1 ? 0.0f : static_cast<float>(page) / static_cast<float>(pages - 1), axis);
    } else {
        lerp = true;
        lerpTarget = pagesAnchorPosition[page];
    }
}

void GameEngineSnapScrollView::ShowPageOnIndicators(int page) {
    if (!scrollIndicators) return;
    // Vertical pages count from the bottom, so they are mirrored for the indicators: page 1 of 5
    // is shown as 3.
    scrollIndicators->SetPage(horizontal ? page : pages - 1 - page, pages);
}

void GameEngineSnapScrollView::PageChanged(int page) {
    // Stored before the event is raised, so a listener that reads selectedPage sees the new page.
    // The event is raised even when the page is the same as before.
    selectedPage = page;
    onPageChange.Raise(page, page < countItems ? GetActiveChild(page) : nullptr);
    ShowPageOnIndicators(page);
}

// Announces the target page at once, even when the content still has to glide there; StepGlide
// announces the page again on arrival.
void GameEngineSnapScrollView::ScrollTo(int page, bool immediate) {
    if (pages == 0) return;
    page = std::clamp(page, 0, pages - 1);
    ScrollToIntern(page, immediate);
    PageChanged(page);
}

void GameEngineSnapScrollView::ScrollTo(GameEngineScrollView::ScrollTo scrollTo, bool immediate) {
    // With no pages the second case asks for page -1, which the overload above ignores.
    ScrollTo(scrollTo == GameEngineScrollView::ScrollTo::Beginning ? 0 : pages - 1, immediate);
}

void GameEngineSnapScrollView::ScrollNext(bool immediate) {
    // Steps from the stored page, not from where the content is, so repeated calls during a glide
    // add up. The clamp in ScrollTo keeps the result in range at either end.
    ScrollTo(selectedPage + 1, immediate);
}

void GameEngineSnapScrollView::ScrollPrev(bool immediate) {
    ScrollTo(selectedPage - 1, immediate);
}

// The node's page is the number of active children before it, so hidden siblings do not shift it.
// A node that is not a direct child of the content is ignored.
void GameEngineSnapScrollView::ScrollToNode(const engine::Transform& node, bool immediate) {
    if (!contentRectTransform) return;
    int activeBefore = 0;
    for (const engine::Transform* child : contentRectTransform->Children()) {
        if (child == &node) {
            ScrollTo(activeBefore, immediate);
            return;
        }
        if (child->Owner().ActiveSelf()) ++activeBefore;
    }
}

void GameEngineSnapScrollView::EnsureFirstVisible(const engine::Transform& node, bool immediate) {
    if (!contentRectTransform) return;
    const auto& children = contentRectTransform->Children();
    const auto found = std::find(children.begin(), children.end(), &node);
    if (found == children.end()) return;
    const int position = static_cast<int>(found - children.begin()) + 1;
    // With 3 items visible, places 0 to 2 already show on page 0, while place 5 scrolls to page 5
    // or to the last page if that comes sooner.
    ScrollTo(position - 1 < itemsVisibleAtOnce ? 0 : position - 1, immediate);
}

void GameEngineSnapScrollView::EnsureVisible(const engine::Transform& node, bool immediately,
                                             bool scrollEntirePage) {
    const auto* rect = node.Owner().GetRectTransform();
    const int size = static_cast<int>(itemSize);
    // Before the first rebuild there is no item size to count pages in.
    if (!rect || size <= 0) return;
    const engine::Vector2 anchored = rect->AnchoredPosition();
    // Pages count from the left of a horizontal view and from the bottom of a vertical one, where the
    // node's y runs down from the content's top edge.
    const int nodePage = horizontal ? static_cast<int>(anchored.x) / size
                                    : (countItems - 1) - static_cast<int>(-anchored.y) / size;
    // The node shows on pages firstPage to nodePage, and nothing moves when the selected page is
    // among them. With 3 visible and the node at page 7 these are pages 5 to 7: from page 2 the
    // view goes to 5, from page 9 to 7. scrollEntirePage swaps the two targets, which puts the
    // node at the far side of the viewport.
    const int firstPage = std::max(nodePage - itemsVisibleAtOnce + 1, 0);
    if (selectedPage < firstPage) {
        ScrollTo(scrollEntirePage ? nodePage : firstPage, immediately);
    } else if (nodePage < selectedPage) {
        ScrollTo(scrollEntirePage ? firstPage : nodePage, immediately);
    }
}

int GameEngineSnapScrollView::CurrentPage() const {
    if (!contentRectTransform || itemSize <= 0) return 0;
    const float position = contentRectTransform->LocalPosition()[Axis()];
    // The outer maximum keeps the upper bound from falling below zero, which std::clamp does not
    // allow. With items of 300, a distance of 450 is 1.5 items and one of 750 is 2.5; both round
    // to page 2.
    const float distance = std::clamp(contentMaxPosition - position, 0.0f, std::max(contentSize, 0.0f));
    const int page = static_cast<int>(engine::RoundHalfToEven(distance / itemSize));
    return std::clamp(page, 0, std::max(pages - 1, 0));
}

void GameEngineSnapScrollView::OnBeginDrag(engine::PointerEventData& eventData) {
    fastSwipeCounter = 0;
    fastSwipeTimer = true;
    positionOnDragStart = {eventData.position.x, eventData.position.y, 0};
    pageOnDragStart = CurrentPage();
}

void GameEngineSnapScrollView::OnDrag(engine::PointerEventData& eventData) {
    lerp = false;
    // The first drag event after a finished drag runs OnBeginDrag again, so the flick's start
    // point, start page and frame count are taken from that event.
    if (startDrag) {
        OnBeginDrag(eventData);
        startDrag = false;
    }
}

void GameEngineSnapScrollView::OnEndDrag(engine::PointerEventData& eventData) {
    startDrag = true;
    const float start = positionOnDragStart[Axis()];
    const float end = eventData.position[Axis()];
    if (useFastSwipe) {
        fastSwipeTimer = false;
        // By default a flick lasts at most 10 frames, as counted in LateUpdate, and covers more
        // than 10 pixels along the scroll axis.
        if (fastSwipeCounter <= fastSwipeTarget &&
            std::fabs(start - end) > static_cast<float>(fastSwipeThreshold)) {
            // The content follows the pointer, so a move towards smaller coordinates, such as from
            // 500 to 400, brings up later pages.
            if (start - end > 0) {
                ScrollRight();
            } else {
                ScrollLeft();
            }
            return;
        }
    }
    // A slower drag settles on the page nearest to the content. selectedPage keeps its old value
    // until StepGlide arrives.
    if (pages > 0) {
        lerp = true;
        lerpTarget = pagesAnchorPosition[CurrentPage()];
    }
}

// PageChanged gets the page as it is, so callers must pass one within range.
void GameEngineSnapScrollView::GlideTo(int page) {
    ScrollToIntern(page, false);
    PageChanged(page);
}

// Counts from the page where the drag began, so the distance dragged does not add to the jump.
// With 3 items visible and 8 pages, page 0 goes to 3 and page 6 stops at 7.
void GameEngineSnapScrollView::ScrollRight() {
    if (pages > 0 && pageOnDragStart < pages - 1)
        GlideTo(std::min(pages - 1, pageOnDragStart + itemsVisibleAtOnce));
}

void GameEngineSnapScrollView::ScrollLeft() {
    if (pages > 0 && pageOnDragStart > 0) GlideTo(std::max(0, pageOnDragStart - itemsVisibleAtOnce));
}

void GameEngineSnapScrollView::Update() {
    // Buttons are polled only while this object is the selected one, so several carousels on a
    // screen do not all react to one press.
    if (!GameEngineInput::IsAwake() || !GameEngineInput::IsObjectSelected(&Owner(), false)) return;
    GameEngineInput* input = GameEngineInput::Instance();
    if (buttonAxisScrollLeftEnabled && input->GetButtonDown(buttonAxisScrollLeft, -1))
        ScrollTo(selectedPage - 1, false);
    if (buttonAxisScrollRightEnabled && input->GetButtonDown(buttonAxisScrollRight, -1))
        ScrollTo(selectedPage + 1, false);
    if (buttonAxisSelectRightEnabled && input->GetButtonDown(buttonAxisSelectRight, -1)) SelectNeighbour(1);
    if (buttonAxisSelectLeftEnabled && input->GetButtonDown(buttonAxisSelectLeft, -1)) SelectNeighbour(-1);
}

void GameEngineSnapScrollView::SelectNeighbour(int step) {
    // The cast gives null both for an unset reference and for a component without the interface,
    // and either ends the step.
    auto* selection = dynamic_cast<IGameEngineSnapScrollViewSelection*>(selectionInterface.Get());
    if (!selection || !contentRectTransform) return;
    const int index = selection->GameEngineSnapScrollViewGetSelectedIndex(*this);
    const auto& children = contentRectTransform->Children();
    const int childCount = static_cast<int>(children.size());
    // An index that names no item (-1 is none) has no neighbour; nor has the first item on the left or the
    // last on the right.
    if (index < 0 || index >= childCount) return;
    const int neighbour = index + step;
    if (neighbour < 0 || neighbour >= childCount) return;
    engine::Transform& child = *children[static_cast<size_t>(neighbour)];
    // Brings the neighbour into view before its button is submitted. The selected index is not
    // stored here; it is asked for anew at each step.
    EnsureVisible(child, false, false);
    if (child.Owner().GetComponent<engine::Button>()) {
        engine::PointerEventData data(engine::EventSystem::Current());
        engine::ExecuteEvents::Execute(&child.Owner(), data, engine::ExecuteEvents::submitHandler);
    }
}

void GameEngineSnapScrollView::StepGlide() {
    const engine::Vector3 position = contentRectTransform->LocalPosition();
    // Covers a share of the remaining distance each frame: at 60 frames a second and speed 15 the
    // share is 0.25, so 400 units left shrink to 300. The time cap keeps a slow frame from
    // leaping, and unscaled time keeps the glide running while the game's time is stopped.
    const float step =
        std::clamp(std::min(engine::Time::UnscaledDeltaTime(), kMaxGlideStepSeconds) * lerpSpeed, 0.0f, 1.0f);
    const engine::Vector3 moved = position + (lerpTarget - position) * step;
    const float before = (lerpTarget - position).Magnitude();
    const float after = (lerpTarget - moved).Magnitude();
    // Easing alone would never quite arrive, so the last unit is snapped. lerp is cleared before
    // PageChanged so that a new glide started by a listener is not cancelled.
    if (after < 1 || after > before) {
        contentRectTransform->SetLocalPosition(lerpTarget);
        lerp = false;
        PageChanged(CurrentPage());
        return;
    }
    contentRectTransform->SetLocalPosition(moved);
}

void GameEngineSnapScrollView::LateUpdate() {
    engine::Transform& transform = GetTransform();
    // Rebuilding comes before the glide step, so page positions match the current layout. The
    // changed flag is cleared afterwards, or the rebuild would run again every frame.
    if (ActiveChildCount() != countItems || ViewportSize() != cachedScrollRectSize ||
        autoLayoutChildren != cachedAutoLayoutChildren || transform.HasChanged()) {
        RebuildContent();
        transform.SetHasChanged(false);
    }
    if (lerp && contentRectTransform) StepGlide();
    if (fastSwipeTimer) ++fastSwipeCounter;
    if (!autoscrollToFocusNode || !contentRectTransform || !GameEngineInput::IsAwake()) return;
    engine::SceneObject* focused = GameEngineInput::Instance()->justSelectedObject.Get();
    // This is checked every frame while the focused object lies under the content; EnsureVisible
    // does nothing once it is in view.
    if (focused && focused->GetTransform().IsChildOf(*contentRectTransform))
        EnsureVisible(focused->GetTransform(), false, false);
}

}  // namespace courtrover
