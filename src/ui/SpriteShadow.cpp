/*
 * Copies the owner's x, z and yaw to the shadow each frame, with the height held at 0.05 and the
 * pitch at 90 degrees.
 */
#include "ui/SpriteShadow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace courtrover {

void SpriteShadow::Update() {
    engine::Transform* shadow = spriteShadow.Get();
    if (!shadow) return;
    const engine::Transform& owner = GetTransform();
    const engine::Vector3 position = owner.Position();
    shadow->SetPosition({position.x, 0.05f, position.z});
    shadow->SetEulerAngles({90, owner.EulerAngles().y + 90, 0});
}

}  // namespace courtrover
