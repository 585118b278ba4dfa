#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace courtrover {

// Pins parts of an object's local placement after every frame, whatever moved it.
class RestrictMotion : public engine::Component {
public:
    enum Motion : int32_t {
        X = 1,
        Y = 2,
        Z = 4,
        ScaleX = 8,
        ScaleY = 16,
        ScaleZ = 32,
        RotationX = 64,
        RotationY = 128,
        RotationZ = 256,
        Position = 7,
        Scale = 56,
        Rotation = 448,
    };

    engine::Vector3 positionRestricted;
    engine::Quaternion rotationRestricted = engine::Quaternion::Identity();
    engine::Vector3 scaleRestricted = engine::Vector3::One();
    int32_t motions = 0;

    void LateUpdate() override;
};

}  // namespace courtrover
