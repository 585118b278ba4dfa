#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class SphereCollider;
class CapsuleCollider;

// Two spheres a cloth keeps out of it: one alone, or the ends of a cone between them.
struct ClothSphereColliderPair {
    Ref<SphereCollider> first;
    Ref<SphereCollider> second;
};

// The settings the game gives a cloth (the basket nets): pushes and the colliders it should keep out.
// There is no cloth simulation here: headless, nothing draws a net, so its mesh never moves and these
// values are only kept for whoever reads them.
class Cloth final : public Component {
public:
    // An acceleration on every cloth particle, in world space.
    Vector3 ExternalAcceleration() const { return externalAcceleration_; }
    void SetExternalAcceleration(Vector3 acceleration) { externalAcceleration_ = acceleration; }
    // The largest random acceleration added to every particle.
    Vector3 RandomAcceleration() const { return randomAcceleration_; }
    void SetRandomAcceleration(Vector3 acceleration) { randomAcceleration_ = acceleration; }
    const std::vector<ClothSphereColliderPair>& SphereColliders() const { return sphereColliders_; }
    void SetSphereColliders(std::vector<ClothSphereColliderPair> colliders) {
        sphereColliders_ = std::move(colliders);
    }
    const std::vector<Ref<CapsuleCollider>>& CapsuleColliders() const { return capsuleColliders_; }
    void SetCapsuleColliders(std::vector<Ref<CapsuleCollider>> colliders) {
        capsuleColliders_ = std::move(colliders);
    }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    float Damping() const { return damping_; }
    void SetDamping(float damping) { damping_ = damping; }

private:
    Vector3 externalAcceleration_;
    Vector3 randomAcceleration_;
    std::vector<ClothSphereColliderPair> sphereColliders_;
    std::vector<Ref<CapsuleCollider>> capsuleColliders_;
    bool useGravity_ = true;
    float damping_ = 0;
};

}  // namespace engine
