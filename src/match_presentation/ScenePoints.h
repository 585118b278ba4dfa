#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace courtrover {

// A point of an arena file: up to three numbers, the missing ones 0.
using ScenePoint = std::vector<float>;

engine::Vector3 ToVector(const ScenePoint& point);
// A new object under the parent at the local point.
engine::SceneObject& SceneChild(engine::Transform& parent, std::string name, const ScenePoint& position = {});

}  // namespace courtrover
