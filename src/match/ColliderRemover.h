#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// Strips the mesh colliders of its object at its first frame (the scene's simpler colliders stay).
class ColliderRemover : public engine::Component {
public:
    void Start() override;
};

}  // namespace courtrover
