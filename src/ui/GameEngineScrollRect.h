#pragma once

#include "engine/ui/ScrollRect.h"

namespace courtrover {

// A scroll view that keeps its place when its content grows: record the height before the change, apply it
// after.
class GameEngineScrollRect : public engine::ScrollRect {
public:
    float RecordScroll() const;
    // Moves the content (and a drag's start) by how much it grew, when it is taller than the view.
    void ApplyScroll(float height);
};

}  // namespace courtrover
