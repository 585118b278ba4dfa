#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {
class RectTransform;
}

namespace courtrover {

// Draws nothing and swallows taps, except those through its hole (imageMask): taps inside the hole reach what
// lies below, unless the hole's own image takes taps or, with a mask root, the tap is outside the root.
class GameEngineUIRaycastMask : public engine::Graphic {
public:
    engine::Ref<engine::RectTransform> imageMask;
    engine::Ref<engine::RectTransform> rectTransformMaskRoot;

    void SetMaskRoot(engine::RectTransform* rectTransform) { rectTransformMaskRoot = rectTransform; }
    bool Raycast(engine::Vector2 screenPoint) const override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vertices) override { vertices.Clear(); }
};

}  // namespace courtrover
