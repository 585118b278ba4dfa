/*
 * Places a collider's shape in the world and answers queries on it. WorldBounds, ClosestPoint and
 * Raycast build a new shape on each call, so they follow the transform as it stands. Enabling
 * joins the current physics world and remembers it in world_, which the later notices and the
 * removal go to; disabling clears it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shape.h"

namespace engine {

Collider::~Collider() {
    // Still set only when no OnDisable came after the last OnEnable.
    if (world_) world_->Remove(*this);
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    ShapeChanged();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    sharedMaterial_ = std::move(material);
    // Makes the next Material() copy this material, so edits there do not reach other colliders
    // sharing it.
    ownsMaterialInstance_ = false;
}

PhysicMaterial& Collider::Material() {
    if (!ownsMaterialInstance_) {
        auto instance = std::make_shared<PhysicMaterial>(sharedMaterial_ ? *sharedMaterial_
                                                                         : PhysicMaterial::DefaultMaterial());
        instance->name += " (Instance)";
        sharedMaterial_ = std::move(instance);
        ownsMaterialInstance_ = true;
    }
    return *sharedMaterial_;
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        Rigidbody* body = t->Owner().GetComponent<Rigidbody>();
        // A disabled body is passed over and the search goes on to the parents.
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

void Collider::ShapeChanged() {
    // The counter is shared by all colliders, so no two get the same version.
    shapeVersion_ = ++lastShapeVersion_;
    if (world_) world_->ColliderChanged(*this);
}

Collider::Placement Collider::PlaceCenter() const {
    const Transform& t = GetTransform();
    const Vector3 scale = t.LossyScale();
    // The centre follows the signed scale, but sizes need its magnitude: a mirrored scale of -2
    // counts as 2.
    return {t.TransformPoint(center_),
            t.Rotation(),
            {Mathf::Abs(scale.x), Mathf::Abs(scale.y), Mathf::Abs(scale.z)}};
}

void Collider::BuildShape(detail::WorldShape& shape) const {
    DescribeShape(shape);
    detail::FinishShape(shape, ShapeAxis());
}

Bounds Collider::WorldBounds() const {
    detail::WorldShape shape;
    BuildShape(shape);
    return shape.bounds;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    detail::WorldShape shape;
    BuildShape(shape);
    const detail::SurfacePoint surface = detail::NearestSurface(shape, position);
    // For a mesh, a distance of zero or less does not mean inside a solid, so the surface point is
    // returned instead.
    if (shape.kind != detail::ShapeKind::Mesh && surface.distance <= 0) return position;
    return surface.point;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    detail::WorldShape shape;
    BuildShape(shape);
    // Like a miss, a ray without direction leaves hit untouched.
    if (ray.direction.SqrMagnitude() == 0) return false;
    const bool backfaces = world_ ? world_->queriesHitBackfaces : false;
    detail::ShapeHit result;
    if (!detail::RaycastShape(shape, ray.origin, ray.direction, maxDistance, backfaces, result)) return false;
    hit.point = result.point;
    hit.normal = result.normal;
    hit.distance = result.distance;
    hit.triangleIndex = result.triangle;
    hit.collider = const_cast<Collider*>(this);
    return true;
}

void Collider::OnEnable() {
    world_ = &PhysicsWorld::Current();
    world_->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

}  // namespace engine
