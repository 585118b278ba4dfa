/*
 * Decides at the start of a drag whether this scroll view or its ancestors handle it, and keeps to
 * that choice until the drag ends. routeToParent holds the choice for OnDrag and OnEndDrag.
 */
#include "ui/GameEngineScrollRectNested.h"

#include <cmath>

#include "engine/ui/EventData.h"
#include "engine/ui/ExecuteEvents.h"

namespace courtrover {

namespace ev = engine::ExecuteEvents;

void GameEngineScrollRectNested::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // The direction is not known yet, so both the ancestors and this view are prepared.
    ev::ExecuteOnAncestors(Owner(), eventData, ev::initializePotentialDrag);
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void GameEngineScrollRectNested::OnBeginDrag(engine::PointerEventData& eventData) {
    const float dx = std::fabs(eventData.delta.x);
    const float dy = std::fabs(eventData.delta.y);
    // With horizontal scrolling off, a first delta of (8, 3) goes to the ancestors and (3, 8)
    // stays here. An exact diagonal stays here too, as both comparisons are strict.
    routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
    if (routeToParent) {
        ev::ExecuteOnAncestors(Owner(), eventData, ev::beginDragHandler);
    } else {
        ScrollRect::OnBeginDrag(eventData);
    }
}

void GameEngineScrollRectNested::OnDrag(engine::PointerEventData& eventData) {
    if (routeToParent) {
        ev::ExecuteOnAncestors(Owner(), eventData, ev::dragHandler);
    } else {
        ScrollRect::OnDrag(eventData);
    }
}

void GameEngineScrollRectNested::OnEndDrag(engine::PointerEventData& eventData) {
    if (routeToParent) {
        ev::ExecuteOnAncestors(Owner(), eventData, ev::endDragHandler);
    } else {
        ScrollRect::OnEndDrag(eventData);
    }
    // Cleared after the end event is sent, as the branch above still needs it.
    routeToParent = false;
}

}  // namespace courtrover
