#pragma once

#include "engine/core/Component.h"

namespace engine {
struct Collision;
}

namespace courtrover {

// A component that hears the collisions of the objects below it that carry a CollisionForwarder.
class IChildCollisionReceiver {
public:
    virtual ~IChildCollisionReceiver() = default;
    virtual void OnChildCollision(const engine::Collision& collision) = 0;
};

// Passes its object's collisions up the hierarchy: to its own object and every parent, as "OnChildCollision".
class CollisionForwarder : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace courtrover
