/*
 * On waking, moves its object once within its parent's children; fromEnd mirrors index, so among
 * five siblings index 1 becomes place 3.
 */
#include "ui/GameEngineSetSiblingIndex.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace courtrover {

void GameEngineSetSiblingIndex::Awake() {
    engine::Transform& transform = GetTransform();
    const engine::Transform* parent = transform.Parent();
    const int count = parent ? static_cast<int>(parent->Children().size()) : 1;
    transform.SetSiblingIndex(fromEnd ? count - 1 - index : index);
}

}  // namespace courtrover
