#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
// Bounds and Ray are shared with the render module; both really belong with the math types.
#include "engine/math/Bounds.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class PhysicsWorld;
struct Ray;
class Rigidbody;
struct RaycastHit;

namespace detail {
struct WorldShape;
}

// The base of every collider: a shape in the space of its object's transform, offset by a centre, solid or
// a trigger, with a surface material. A collider takes part in the physics world while it is enabled on an
// active object. It moves with the rigid body on its object or the nearest parent, and is static without one.
class Collider : public Component {
public:
    ~Collider() override;

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    // A trigger reports what enters and leaves it and stops nothing.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);

    // The material the collider shares with others; empty for the default surface.
    const std::shared_ptr<PhysicMaterial>& SharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
    // The collider's own material: on first use a copy of the shared one named "<name> (Instance)", which
    // then becomes the shared material of this collider alone.
    PhysicMaterial& Material();

    // The rigid body that carries the collider: on its object or the nearest parent; nothing when static.
    Rigidbody* AttachedRigidbody() const;
    // The axis-aligned box around the collider in world space.
    Bounds WorldBounds() const;
    // The nearest point on the collider to the position; the position itself when it lies inside.
    Vector3 ClosestPoint(Vector3 position) const;
    // A ray against this collider alone, whatever its layer or trigger flag.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    // The shape placed in the world by the transform as it stands now.
    virtual void DescribeShape(detail::WorldShape& shape) const = 0;
    // The local axis of a capsule (0 x, 1 y, 2 z); the other shapes have none.
    virtual int ShapeAxis() const { return 1; }
    // Tells the world that the size or placement changed outside a transform move.
    void ShapeChanged();

    // The transform's placement of the centre: position, rotation and the absolute world scale.
    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    Placement PlaceCenter() const;

private:
    friend class PhysicsWorld;

    void BuildShape(detail::WorldShape& shape) const;
    // A mark of the collider's own settings, new at every change of its size, centre or kind of surface
    // and unique among all colliders: with the transform's change stamp it tells whether a shape built
    // earlier still stands.
    uint64_t ShapeVersion() const { return shapeVersion_; }

    Vector3 center_;
    uint64_t shapeVersion_ = ++lastShapeVersion_;
    static inline uint64_t lastShapeVersion_ = 0;
    bool isTrigger_ = false;
    std::shared_ptr<PhysicMaterial> sharedMaterial_;
    bool ownsMaterialInstance_ = false;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
