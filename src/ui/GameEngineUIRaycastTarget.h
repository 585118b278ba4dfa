#pragma once

#include "engine/ui/Graphic.h"

namespace courtrover {

// A graphic that draws nothing but takes taps, to enlarge or make a tappable area.
class GameEngineUIRaycastTarget : public engine::Graphic {
protected:
    void OnPopulateMesh(engine::VertexHelper& vertices) override { vertices.Clear(); }
};

}  // namespace courtrover
