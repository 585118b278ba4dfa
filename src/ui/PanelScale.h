#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace courtrover {

// Fits a panel designed at one size into its parent: the child is scaled uniformly by the smaller of the
// parent's width and height over the design size, every frame and again after every frame.
class PanelScale : public engine::Component {
public:
    // The rect to fit into.
    engine::Ref<engine::RectTransform> _rectTransformParent;
    // The child's design size; a component of 0 or less is not set and does not limit the scale.
    engine::Vector2 _sizeChild;
    // The last width and height ratios.
    engine::Vector2 _scaleFactor;

    engine::RectTransform* RectTransformChild() const { return child_.Get(); }
    void SetRectTransformChild(engine::RectTransform* child) { child_ = child; }
    bool IsSizeChildSet() const { return _sizeChild.x > 0 || _sizeChild.y > 0; }
    void SetVisibility(bool isVisible);
    void DestroyChildren();

    void Update() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();

    engine::Ref<engine::RectTransform> child_;
};

}  // namespace courtrover
