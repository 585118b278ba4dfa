/*
 * Places objects at points given as number lists: SceneChild passes its position through ToVector,
 * so an empty list lands on the parent's origin, {3, 4} at (3, 4, 0), and numbers past the third
 * are ignored.
 */
#include "match_presentation/ScenePoints.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace courtrover {

engine::Vector3 ToVector(const ScenePoint& point) {
    auto at = [&point](size_t i) { return i < point.size() ? point[i] : 0.0f; };
    return {at(0), at(1), at(2)};
}

engine::SceneObject& SceneChild(engine::Transform& parent, std::string name, const ScenePoint& position) {
    engine::SceneObject& child = engine::SceneObject::Create(std::move(name));
    child.GetTransform().SetParent(&parent, false);
    child.GetTransform().SetLocalPosition(ToVector(position));
    return child;
}

}  // namespace courtrover
