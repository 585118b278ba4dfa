#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace courtrover {

// Shrinks an element the farther it is from the horizontal middle of a reference rect: scale 1 at the
// middle, down to scaleMin at scaleMinDistance and beyond.
class ScaleByDistance : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> rectTransformRoot;
    float scaleMin = 0.8f;
    float scaleMinDistance = 100;

    void Update() override;
};

}  // namespace courtrover
