#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace courtrover {

// Turns a drag on a user-interface element into one of four directions, reported when the drag ends.
class GameEngineSwipe : public engine::Component,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    enum class DraggedDirection : int32_t { Up = 0, Down = 1, Right = 2, Left = 3 };

    std::function<void(DraggedDirection)> onSwipped;
    float threshold = 0;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // The direction of a drag from press to release.
    static DraggedDirection DirectionOf(engine::Vector2 drag, float threshold);
};

}  // namespace courtrover
