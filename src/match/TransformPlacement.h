#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace courtrover {

// Moves or turns a transform only when that changes it, so that the world placement worked out for the
// objects below it stays: the court's characters are placed every step, and most of them stand still.
inline void PlaceAt(engine::Transform& transform, engine::Vector3 position) {
    if ((transform.Position() - position).SqrMagnitude() > 1e-12f) transform.SetPosition(position);
}

inline void TurnTo(engine::Transform& transform, engine::Quaternion rotation) {
    if (engine::Mathf::Abs(engine::Quaternion::Dot(transform.Rotation(), rotation)) < 1 - 1e-7f)
        transform.SetRotation(rotation);
}

inline void TurnLocallyTo(engine::Transform& transform, engine::Quaternion rotation) {
    if (engine::Mathf::Abs(engine::Quaternion::Dot(transform.LocalRotation(), rotation)) < 1 - 1e-7f)
        transform.SetLocalRotation(rotation);
}

inline void PlaceLocallyAt(engine::Transform& transform, engine::Vector3 position) {
    if ((transform.LocalPosition() - position).SqrMagnitude() > 1e-12f) transform.SetLocalPosition(position);
}

}  // namespace courtrover
