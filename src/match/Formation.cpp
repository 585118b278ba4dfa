/*
 * Reads a formation's layout: a slot number becomes a child of the layout object, and that child's
 * marker gives the card position.
 */
#include "match/Formation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace courtrover {

FormationPlayer* Formation::GetFormationPlayer(int32_t index) const {
    engine::Transform& layout = Owner().GetTransform();
    if (index < 0 || index >= layout.ChildCount()) return nullptr;
    return layout.GetChild(index)->Owner().GetComponent<FormationPlayer>();
}

engine::Vector2 Formation::GetPlayerCardPosition(int32_t index, bool smallPreview) const {
    const FormationPlayer* marker = GetFormationPlayer(index);
    if (!marker) return {0, 0};
    const engine::Vector3 at = marker->GetTransform().LocalPosition();
    if (smallPreview) return {at.x, at.z};
    // A marker at (2, 4) with offsets 10 and -20 gives x = 1.05 * 2.1 = 2.205 and y = 2 * (4 - 0.2
    // - 0.51) = 6.58.
    return {1.05f * (at.x + 0.01f * static_cast<float>(marker->cardOffsetX)),
            2.0f * (at.z + 0.01f * static_cast<float>(marker->cardOffsetY) - 0.51f)};
}

}  // namespace courtrover
