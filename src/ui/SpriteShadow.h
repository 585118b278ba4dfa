#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace courtrover {

// A floor shadow that follows its owner (the object of this component), lying flat on the floor under it.
class SpriteShadow : public engine::Component {
public:
    engine::Ref<engine::Transform> spriteShadow;

    void Update() override;
};

}  // namespace courtrover
