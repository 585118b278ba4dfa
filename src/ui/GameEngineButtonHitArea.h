#pragma once

#include "engine/ui/Graphic.h"

namespace courtrover {

// A button's tappable area: a graphic that draws nothing but takes taps.
class GameEngineButtonHitArea : public engine::Graphic {
protected:
    void OnPopulateMesh(engine::VertexHelper& vertices) override { vertices.Clear(); }
};

}  // namespace courtrover
