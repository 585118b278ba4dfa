#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a scene object relative to its parent, and the hierarchy itself.
// Left-handed, y up, degrees; Euler angles apply z, then x, then y.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // A rect transform works its local position out from its anchors; any other transform holds it.
    Vector3 LocalPosition() const { return isRect_ ? DerivedLocalPosition() : localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    // Position().y, bit for bit, without working out the parents' whole world placements where they are
    // stale: only their second rows, which are all the height needs.
    float PositionY() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // World scale, exact when no rotated parent scales unevenly.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    // Turns the object so that its forward axis points along the direction.
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    // Worked out once per change of this object or a parent.
    const Matrix4x4& LocalToWorldMatrix() const;
    const Matrix4x4& WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const {
        return WorldToLocalMatrix().MultiplyPoint3x4(point);
    }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(Vector3 vector) const {
        return WorldToLocalMatrix().MultiplyVector(vector);
    }

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerAngles, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());

    Transform* Parent() const { return parent_; }
    // Moves the object under a new parent (nothing: to the root of its scene). With worldPositionStays the
    // world placement is kept, otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Set whenever the placement of this object or of a parent changes; cleared by its readers.
    bool HasChanged() const { return hasChanged_; }
    void SetHasChanged(bool changed);

    // A mark in the sequence of placement changes: each later change of any transform (its values, a
    // parent's, the parent itself, a parent's rectangle) is after it.
    static uint64_t ChangeStamp() { return lastChange_; }
    // Whether the world placement still is what it was at the stamp: neither this object nor any parent
    // changed since, so setting the same world values again would change nothing.
    bool UnchangedSince(uint64_t stamp) const;
    // A mark in the sequence of hierarchy changes: it moves on whenever any transform takes another parent,
    // so an answer worked out from the chain of parents stands while it stays the same.
    static uint64_t HierarchyStamp() { return lastHierarchyChange_; }

protected:
    friend class SceneObject;
    friend class RectTransform;
    // Rect transforms keep their anchored position as the truth and derive the local position from it.
    virtual Vector3 DerivedLocalPosition() const { return localPosition_; }
    virtual void StoreLocalPosition(Vector3 position) { localPosition_ = position; }
    // Called when the placement or the parent's size changed.
    void MarkChanged();
    virtual void OnParentRectChanged() {}

    Vector3 localPosition_;
    bool isRect_ = false;

private:
    // The placement in the parent's space.
    const Matrix4x4& LocalMatrix() const;
    // The world matrix's second row (the one that gives heights), worked out as the world placement's
    // product would work it out.
    Vector4 WorldRowY() const;

    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool hasChanged_ = true;
    // When this object's placement last changed, in the sequence of ChangeStamp.
    uint64_t changedAt_ = ++lastChange_;
    static inline uint64_t lastChange_ = 0;
    static inline uint64_t lastHierarchyChange_ = 0;
    // The world placement, worked out once per change of this object or a parent.
    mutable Matrix4x4 worldMatrix_;
    mutable Quaternion worldRotation_;
    mutable Matrix4x4 worldInverse_;
    // The placement in the parent's space, until the local values change.
    mutable Matrix4x4 localMatrix_;
    mutable bool localMatrixValid_ = false;
    mutable bool worldMatrixValid_ = false;
    mutable bool worldInverseValid_ = false;
    mutable bool worldRotationValid_ = false;
    // This object and everything below it are marked changed and hold no world placement, so a further
    // change above has nothing left to mark here.
    mutable bool subtreeMarked_ = false;
};

// A transform for user interfaces: a rectangle placed by anchors within the parent's rectangle.
class RectTransform final : public Transform {
public:
    RectTransform() { isRect_ = true; }

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    // The pivot's position relative to the anchors' reference point.
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value);
    // The size beyond the distance between the anchors.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    // The lower-left corner relative to the lower-left anchor, and the upper-right one to its anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);
    // The rectangle in local space, around the pivot.
    Rect GetRect() const;
    void SetSizeWithCurrentAnchors(int axis, float size);
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;

protected:
    Vector3 DerivedLocalPosition() const override;
    void StoreLocalPosition(Vector3 position) override;
    void OnParentRectChanged() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void RectChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    float localZ_ = 0;
};

}  // namespace engine
