#pragma once

#include "engine/core/Transform.h"

namespace Tallpine::Core {

// Set one component of an object's local scale and keep the other two.
class TransformExtensions {
public:
    static void SetLocalScaleX(engine::Transform& transform, float x) {
        engine::Vector3 scale = transform.LocalScale();
        scale.x = x;
        transform.SetLocalScale(scale);
    }
    static void SetLocalScaleY(engine::Transform& transform, float y) {
        engine::Vector3 scale = transform.LocalScale();
        scale.y = y;
        transform.SetLocalScale(scale);
    }
};

}  // namespace Tallpine::Core
