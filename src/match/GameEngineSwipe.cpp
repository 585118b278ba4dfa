/*
 * When a drag ends, scales the vector from press to release to length one, lets its longer axis
 * choose the direction and hands that to onSwipped if one is set.
 */
#include "match/GameEngineSwipe.h"

#include <cmath>

#include "engine/ui/EventData.h"

namespace courtrover {

void GameEngineSwipe::OnDrag(engine::PointerEventData& /*eventData*/) {}

void GameEngineSwipe::OnEndDrag(engine::PointerEventData& eventData) {
    const DraggedDirection direction = DirectionOf(eventData.position - eventData.pressPosition, threshold);
    if (onSwipped) onSwipped(direction);
}

GameEngineSwipe::DraggedDirection GameEngineSwipe::DirectionOf(engine::Vector2 drag, float threshold) {
    const float length = std::sqrt(drag.x * drag.x + drag.y * drag.y);
    const engine::Vector2 v =
        length > 0.00001f ? engine::Vector2(drag.x / length, drag.y / length) : engine::Vector2(0, 0);
    // A drag of (30, -40) becomes (0.6, -0.8), so the vertical axis decides and gives Down. Equal
    // lengths also go to the vertical axis.
    if (std::fabs(v.x) > std::fabs(v.y))
        return v.x > threshold ? DraggedDirection::Right : DraggedDirection::Left;
    return v.y > threshold ? DraggedDirection::Up : DraggedDirection::Down;
}

}  // namespace courtrover
