#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace courtrover {

// Turns its object about the world's vertical axis through it, `speed` turns a second.
class RotateOverTime : public engine::Component {
public:
    engine::Ref<engine::Transform> trans;
    float speed = 1;

    void Awake() override;
    void Update() override;
};

}  // namespace courtrover
