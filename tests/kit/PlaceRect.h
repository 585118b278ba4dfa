#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace testkit {

// A new object with a rect transform under the parent, placed by its bottom-left corner in the parent's
// space (anchors and pivot at the bottom left): under a root canvas, at screen pixels.
inline engine::RectTransform& PlaceRect(engine::Transform& parent, const std::string& name,
                                        engine::Rect rect) {
    engine::SceneObject& object = engine::SceneObject::CreateWithRect(name);
    engine::RectTransform& transform = *object.GetRectTransform();
    transform.SetParent(&parent, false);
    transform.SetAnchorMin({0, 0});
    transform.SetAnchorMax({0, 0});
    transform.SetPivot({0, 0});
    transform.SetAnchoredPosition(rect.Position());
    transform.SetSizeDelta(rect.Size());
    return transform;
}

}  // namespace testkit
