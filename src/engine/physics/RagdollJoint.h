#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Links the rigid body on its object to a connected body (or to a fixed point in the world when there is
// none) by keeping the distance between two anchor points: 0 makes a ball joint, where the two anchors stay
// together; a length keeps the two at that distance, as a rod. Ragdolls are built from such links. Linked
// bodies do not collide with each other unless asked to.
class RagdollJoint final : public Component {
public:
    Rigidbody* ConnectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body) { connectedBody_ = body; }
    // In the space of this object's body (its position and rotation, without scale).
    Vector3 Anchor() const { return anchor_; }
    void SetAnchor(Vector3 anchor) { anchor_ = anchor; }
    // In the space of the connected body, or in world space without one.
    Vector3 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector3 anchor) { connectedAnchor_ = anchor; }
    // When set, the connected anchor is placed on the first step where the anchor then is, so the link
    // holds the pose the bodies were built in.
    bool AutoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic) { autoConfigure_ = automatic; }
    // The distance kept between the anchors; a negative value is measured on the first step.
    float Distance() const { return distance_; }
    void SetDistance(float distance) { distance_ = distance; }
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable) { enableCollision_ = enable; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 connectedAnchor_;
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    float distance_ = 0;
    bool configured_ = false;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
