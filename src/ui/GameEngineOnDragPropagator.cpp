/*
 * Forwards drag events to a list of targets, holding them back until the pointer has moved far
 * enough from the press. A begin that comes too early is dropped and made up for by the first drag
 * past the thresholds. beginCalled carries that state between the three handlers, so targets get
 * an end only after a begin.
 */
#include "ui/GameEngineOnDragPropagator.h"

#include <cmath>

#include "engine/ui/EventData.h"

namespace courtrover {

template <class Handler, class Call>
void GameEngineOnDragPropagator::ForTargets(Call call) {
    // Walks a copy, so a handler may change targets during the call. Empty entries and components
    // without the wanted interface fail the cast and are skipped.
    for (const auto& target : std::vector<engine::Ref<engine::Component>>(targets)) {
        if (auto* handler = dynamic_cast<Handler*>(target.Get())) call(*handler);
    }
}

// The thresholds that are set must be met together. With thresholdHorizonal 10, a move of (6, 30)
// is refused however far it went vertically.
bool GameEngineOnDragPropagator::IsThresholdReached(const engine::PointerEventData& eventData) const {
    const engine::Vector2 moved = eventData.position - eventData.pressPosition;
    if (thresholdHorizonal > 0 && std::fabs(moved.x) < thresholdHorizonal) return false;
    if (thresholdVertical > 0 && std::fabs(moved.y) < thresholdVertical) return false;
    if (threshold > 0 && moved.Magnitude() < threshold) return false;
    return true;
}

void GameEngineOnDragPropagator::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!IsThresholdReached(eventData)) return;
    beginCalled = true;
    ForTargets<engine::IBeginDragHandler>([&](auto& handler) { handler.OnBeginDrag(eventData); });
}

void GameEngineOnDragPropagator::OnDrag(engine::PointerEventData& eventData) {
    // Distance is measured from the press each time, so moving back inside the threshold pauses
    // the forwarding without ending the drag.
    if (!IsThresholdReached(eventData)) return;
    if (!beginCalled) OnBeginDrag(eventData);
    ForTargets<engine::IDragHandler>([&](auto& handler) { handler.OnDrag(eventData); });
}

void GameEngineOnDragPropagator::OnEndDrag(engine::PointerEventData& eventData) {
    if (beginCalled)
        ForTargets<engine::IEndDragHandler>([&](auto& handler) { handler.OnEndDrag(eventData); });
    beginCalled = false;
}

}  // namespace courtrover
