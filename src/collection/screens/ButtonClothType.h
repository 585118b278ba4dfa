#pragma once

#include "collection/Cloth.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace courtrover {

class Badge;

// One tab of the outfit screen: a kind of cloth, its icon, and how many of its items are new.
class ButtonClothType : public engine::Component {
public:
    Cloth::ClothType clothType = Cloth::ClothType::None;
    engine::Ref<engine::SceneObject> imageSelected;
    engine::Ref<engine::SceneObject> imageNormal;
    engine::Ref<engine::SceneObject> icon;
    engine::Ref<Badge> badge;

    // The selected look, or the normal one.
    void SetSelected(bool selected);
};

}  // namespace courtrover
