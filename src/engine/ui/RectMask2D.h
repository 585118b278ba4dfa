#pragma once

#include "engine/math/Vector4.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips its children to its rect (shrunk by the padding: left, bottom, right, top); pointer hits outside it
// do not reach them.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    Vector4 Padding() const { return padding_; }
    void SetPadding(Vector4 padding) { padding_ = padding; }

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

private:
    Vector4 padding_;
};

}  // namespace engine
