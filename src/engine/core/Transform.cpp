/*
 * Places objects in a tree and works out their world placement only when it is read. Setters store
 * local values, drop cached results and mark everything below as changed; readers climb through
 * the parents and fill the caches again. World setters convert to local values through the parent
 * first. Reparenting keeps the child lists, the scene's root list and the active state in step.
 * Rect transforms derive position and size from anchors and the parent's rectangle, so a new size
 * is also passed down to the children.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform::~Transform() = default;

// ---- local placement
// ------------------------------------------------------------------------------------------

void Transform::SetLocalPosition(Vector3 position) {
    StoreLocalPosition(position);
    localMatrixValid_ = false;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalising here also stops rounding errors from building up when Rotate multiplies the
    // stored rotation over and over.
    localRotation_ = rotation.Normalized();
    localMatrixValid_ = false;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    localMatrixValid_ = false;
    MarkChanged();
}

// A marked subtree holds no valid world cache, so it is skipped: moving an object twice with no
// read between visits only its direct children the second time. Any path that fills a world cache
// must therefore clear the mark, or later changes would not reach that cache.
void Transform::MarkChanged() {
    hasChanged_ = true;
    changedAt_ = ++lastChange_;
    worldMatrixValid_ = worldRotationValid_ = worldInverseValid_ = false;
    subtreeMarked_ = true;
    for (Transform* child : children_) {
        if (!child->subtreeMarked_) child->MarkChanged();
    }
}

void Transform::SetHasChanged(bool changed) {
    hasChanged_ = changed;
    if (changed) return;
    // This object waits for its next change again, so the objects above it no longer stand for it.
    for (Transform* up = this; up; up = up->parent_)
        up->subtreeMarked_ = false;
}

// MarkChanged skips subtrees already marked, leaving their stamps old, so the ancestors' stamps
// must be checked too. An equal stamp counts as unchanged: for stamp 7, a change at 7 passes and
// one at 8 does not.
bool Transform::UnchangedSince(uint64_t stamp) const {
    for (const Transform* up = this; up; up = up->parent_) {
        if (up->changedAt_ > stamp) return false;
    }
    return true;
}

// ---- world placement
// ------------------------------------------------------------------------------------------

const Matrix4x4& Transform::LocalMatrix() const {
    // A rect transform's local position follows its parent's rectangle, so it is worked out afresh.
    if (!localMatrixValid_ || isRect_) {
        // The local rotation was normalised when it was set.
        localMatrix_ = Matrix4x4::TRSOfUnitRotation(LocalPosition(), localRotation_, localScale_);
        localMatrixValid_ = true;
    }
    return localMatrix_;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (!worldMatrixValid_) {
        const Matrix4x4& local = LocalMatrix();
        worldMatrix_ = parent_ ? Matrix4x4::PlacementProduct(parent_->LocalToWorldMatrix(), local) : local;
        worldMatrixValid_ = true;
        // This cache can go stale again, so the next change above must reach it. The parent's own
        // call has already cleared the marks further up.
        subtreeMarked_ = false;
    }
    return worldMatrix_;
}

// Gives the one matrix row that a height needs. It fills no world cache, so marked subtrees stay
// marked and later moves stay cheap. For a parent row (0, 1, 0, 5) and a local offset of y 2, the
// last value is 2 + 5 = 7.
Vector4 Transform::WorldRowY() const {
    if (worldMatrixValid_) return worldMatrix_.GetRow(1);
    const Matrix4x4& b = LocalMatrix();
    if (!parent_) return b.GetRow(1);
    // The second row of PlacementProduct(parent's world matrix, local matrix), with the same sums.
    const Vector4 a = parent_->WorldRowY();
    return {a.x * b.m00 + a.y * b.m10 + a.z * b.m20, a.x * b.m01 + a.y * b.m11 + a.z * b.m21,
            a.x * b.m02 + a.y * b.m12 + a.z * b.m22, a.x * b.m03 + a.y * b.m13 + a.z * b.m23 + a.w};
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    if (!worldInverseValid_) {
        worldInverse_ = LocalToWorldMatrix().Inverse();
        worldInverseValid_ = true;
    }
    return worldInverse_;
}

Vector3 Transform::Position() const {
    // Goes through the parent's matrix, so this object's own world matrix need not be built just
    // to read its position.
    return parent_ ? parent_->TransformPoint(LocalPosition()) : LocalPosition();
}

float Transform::PositionY() const {
    const Vector3 local = LocalPosition();
    if (!parent_) return local.y;
    // The second line of the parent's MultiplyPoint3x4.
    const Vector4 row = parent_->WorldRowY();
    return row.x * local.x + row.y * local.y + row.z * local.z + row.w;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    if (!worldRotationValid_) {
        worldRotation_ = parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
        worldRotationValid_ = true;
        subtreeMarked_ = false;
    }
    return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // World is parent times local, so local is the parent's inverse times world, in that order.
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Multiplies the scales axis by axis and ignores rotations between the levels, so with turned
// children under uneven scales it is only an approximation of what the matrix does.
Vector3 Transform::LossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->LossyScale(), localScale_);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerAngles, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerAngles);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the point, then turns the object by the same amount: around x 1, an
    // object at x 3 turned 180 degrees about y lands at x -1.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - Position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation is
    // kept.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

// ---- hierarchy
// --------------------------------------------------------------------------------------------------

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so an object cannot become its own parent either. A cycle
    // would make each upward walk here endless.
    for (const Transform* up = parent; up; up = up->parent_) {
        if (up == this) {
            Log::Error("Transform: '" + Owner().Name() + "' cannot become a child of its own child");
            return;
        }
    }
    // World placement and scene are read before the links change; afterwards they would be worked
    // out through the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    SceneObject& object = Owner();
    Scene* scene = object.GetScene();
    if (parent_) {
        // An object is listed either among its parent's children or among the scene's roots, so it
        // leaves the old list before joining the new one.
        std::erase(parent_->children_, this);
    } else if (object.scene_) {
        object.scene_->RemoveRoot(object);
    }
    parent_ = parent;
    ++lastHierarchyChange_;
    if (parent_) {
        parent_->children_.push_back(this);
    } else if (scene && !object.destroyed_) {
        scene->AddRoot(object);
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
        // An axis on which the parent's scale is 0 keeps the world value: a world scale of 6
        // becomes 3 under a parent of 2, and stays 6 under 0.
        const auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
        localScale_ = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                       divide(scale.z, parentScale.z)};
        localMatrixValid_ = false;
    }
    OnParentRectChanged();
    // Needed even when the local values were kept, since the cached world results belong to the
    // old parent.
    MarkChanged();
    if (!object.destroyed_) object.PropagateActive(parent_ ? parent_->Owner().ActiveInHierarchy() : true);
}

Transform& Transform::Root() {
    Transform* root = this;
    while (root->parent_)
        root = root->parent_;
    return *root;
}

// An object counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* up = this; up; up = up->parent_) {
        if (up == &ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Matches direct children one path part at a time, inactive ones included. When "Body/Arm" fails
// under one child named "Body", the next child of that name is tried.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->Owner().Name() != name) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::DetachChildren() {
    // SetParent removes the child from this list, which would break a plain walk over it; taking
    // the last until none is left does not depend on iterators.
    while (!children_.empty())
        children_.back()->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const Scene* scene = Owner().scene_;
        if (!scene) return 0;
        const auto& roots = scene->RootObjects();
        return static_cast<int>(std::find(roots.begin(), roots.end(), &Owner()) - roots.begin());
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index applies to the list without this object: A in [A, B, C] moved to 1 gives [B, A, C].
// Clamping turns negative indices into first place and large ones into last, which
// SetAsLastSibling relies on.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        Scene* scene = Owner().scene_;
        if (!scene) return;
        auto& roots = scene->roots_;
        std::erase(roots, &Owner());
        roots.insert(roots.begin() + std::clamp(index, 0, static_cast<int>(roots.size())), &Owner());
        return;
    }
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// ---- rect transforms
// -------------------------------------------------------------------------------------------

Rect RectTransform::ParentRect() const {
    // Without a rect parent the rectangle is zero, so anchors add nothing and the size is
    // sizeDelta_ alone.
    const auto* parentRect = dynamic_cast<const RectTransform*>(Parent());
    return parentRect ? parentRect->GetRect() : Rect{0, 0, 0, 0};
}

// The point in the parent's space that anchoredPosition_ is measured from: the pivot's place
// between the two anchors. With a parent from x -50, 100 wide, both anchors at 0.25 give -50 + 25
// = -25.
Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const auto at = [](float min, float size, float anchorMin, float anchorMax, float pivot) {
        return min + size * (anchorMin + (anchorMax - anchorMin) * pivot);
    };
    return {at(parent.x, parent.width, anchorMin_.x, anchorMax_.x, pivot_.x),
            at(parent.y, parent.height, anchorMin_.y, anchorMax_.y, pivot_.y)};
}

Vector3 RectTransform::DerivedLocalPosition() const {
    if (!dynamic_cast<const RectTransform*>(Parent()))
        return {anchoredPosition_.x, anchoredPosition_.y, localZ_};
    const Vector2 reference = AnchorReference();
    return {reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, localZ_};
}

// The inverse of DerivedLocalPosition: with a reference of -25, a local x of 10 is kept as 35 and
// read back as 10. Later changes to the parent's rectangle then move the object.
void RectTransform::StoreLocalPosition(Vector3 position) {
    const Vector2 reference =
        dynamic_cast<const RectTransform*>(Parent()) ? AnchorReference() : Vector2{0, 0};
    anchoredPosition_ = {position.x - reference.x, position.y - reference.y};
    localZ_ = position.z;
}

// The rectangle is relative to the pivot, which lies at 0, 0. With a parent 200 wide, anchors 0 to
// 1, sizeDelta_ -20 and pivot 0.5, the width is 180 and x is -90. Nothing is cached; each call
// climbs the rect parents.
Rect RectTransform::GetRect() const {
    const Rect parent = ParentRect();
    const Vector2 size{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin_ = value;
    RectChanged();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax_ = value;
    RectChanged();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot_ = value;
    RectChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition_ = value;
    // The size stays the same, so components get no dimension callback. The local matrix needs no
    // flag cleared, as LocalMatrix recomputes it for rects anyway.
    MarkChanged();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta_ = value;
    RectChanged();
}

// The lower corner's distance from the lower anchor; the parent's size cancels out of the sum.
Vector2 RectTransform::OffsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::OffsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower edges and leaves the upper ones in place. With pivot 0.5, position 0 and
// sizeDelta_ 100, moving the minimum from -50 to -30 gives sizeDelta_ 80 and position 10, so the
// maximum is still 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - OffsetMin();
    sizeDelta_ = sizeDelta_ - change;
    anchoredPosition_ = anchoredPosition_ + Vector2{change.x * (1 - pivot_.x), change.y * (1 - pivot_.y)};
    RectChanged();
}

// The mirror case: the lower edges stay, so the position moves by the pivot's share of the change.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - OffsetMax();
    sizeDelta_ = sizeDelta_ + change;
    anchoredPosition_ = anchoredPosition_ + Vector2{change.x * pivot_.x, change.y * pivot_.y};
    RectChanged();
}

// Axis 0 is the width, any other value the height. The anchors' share is taken off: a width of 150
// in a parent of 200 with anchors 0 to 1 stores -50.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    if (axis == 0) {
        sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    }
    RectChanged();
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect rect = GetRect();
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    // The corners run from minimum x and y, through maximum y, round to maximum x.
    corners[0] = toWorld.MultiplyPoint3x4({rect.x, rect.y, 0});
    corners[1] = toWorld.MultiplyPoint3x4({rect.x, rect.y + rect.height, 0});
    corners[2] = toWorld.MultiplyPoint3x4({rect.x + rect.width, rect.y + rect.height, 0});
    corners[3] = toWorld.MultiplyPoint3x4({rect.x + rect.width, rect.y, 0});
}

void RectTransform::RectChanged() {
    // Marked first, so callbacks that read the placement get new values. GetComponents returns a
    // separate list, so a callback that adds a component does not disturb the loop.
    MarkChanged();
    for (Component* component : Owner().GetComponents<Component>()) {
        if (component->IsActiveAndEnabled()) component->OnRectTransformDimensionsChange();
    }
    for (Transform* child : Children())
        child->OnParentRectChanged();
}

// With equal anchors the parent's size is multiplied by 0, so this rectangle keeps its size and
// the walk down stops here. Its position still follows, through the caller's MarkChanged.
void RectTransform::OnParentRectChanged() {
    // Stretching anchors follow the parent's size.
    if (anchorMin_ != anchorMax_) RectChanged();
}

}  // namespace engine
