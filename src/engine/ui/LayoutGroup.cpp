/*
 * Collects the children to lay out, places them from the top left and decides when a new layout is
 * needed. Each pass starts in CalculateLayoutInputHorizontal, which fills rectChildren_ and a
 * signature of all children; CheckChildren later compares that signature with the current
 * children. Setters, enabling and size changes lead to SetDirty, which marks the rect for rebuild
 * or, during a rebuild, queues it in the shared UiState.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiState.h"

namespace engine {

namespace {
// Only components that are alive, active and enabled count, so disabling one that asks to be
// ignored brings the child back into the layout.
bool IgnoresLayout(const SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!component.IsAlive() || !component.IsActiveAndEnabled()) continue;
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(&component);
        if (ignorer && ignorer->IgnoreLayout()) return true;
    }
    return false;
}

bool HasEnabledGroup(const SceneObject& object) {
    for (const ILayoutGroup* group : object.GetComponents<ILayoutGroup>()) {
        const auto* component = dynamic_cast<const Component*>(group);
        if (component && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

void SetAnchorsTopLeft(RectTransform& rect) {
    const Vector2 topLeft{0, 1};
    if (rect.AnchorMin() != topLeft || rect.AnchorMax() != topLeft) {
        rect.SetAnchorMin(topLeft);
        rect.SetAnchorMax(topLeft);
    }
}

// Exact comparisons: a layout that lands where it was leaves the rect untouched, so that it sends no
// change notices.
void SetAnchoredAlong(RectTransform& rect, int axis, float value) {
    Vector2 anchored = rect.AnchoredPosition();
    if (anchored[axis] == value) return;
    anchored[axis] = value;
    rect.SetAnchoredPosition(anchored);
}

void SetSizeAlong(RectTransform& rect, int axis, float size) {
    Vector2 sizeDelta = rect.SizeDelta();
    if (sizeDelta[axis] == size) return;
    sizeDelta[axis] = size;
    rect.SetSizeDelta(sizeDelta);
}
}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
    RecordChildren();
    // Driven properties are recorded afresh by the placements of this pass.
    tracker.Clear();
}

void LayoutGroup::RecordChildren() {
    rectChildren_.clear();
    childSignature_.clear();
    RectTransform* own = GetRectTransform();
    if (!own) return;
    for (Transform* child : own->Children()) {
        SceneObject& object = child->Owner();
        // Recorded before the filters below, so that hidden and ignored children count too:
        // showing, hiding or moving one changes the signature.
        childSignature_.emplace_back(object.InstanceId(), object.ActiveSelf());
        if (!object.ActiveInHierarchy()) continue;
        RectTransform* rect = object.GetRectTransform();
        if (!rect || IgnoresLayout(object)) continue;
        rectChildren_.push_back(rect);
    }
}

void LayoutGroup::CheckChildren() {
    const RectTransform* own = GetRectTransform();
    if (!own || !IsActive()) return;
    const auto& children = own->Children();
    // Compares position by position, so a mere swap of two children counts as a change.
    bool same = children.size() == childSignature_.size();
    for (size_t i = 0; same && i < children.size(); ++i) {
        const SceneObject& object = children[i]->Owner();
        same = childSignature_[i].first == object.InstanceId() &&
               childSignature_[i].second == object.ActiveSelf();
    }
    if (!same) SetDirty();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// TextAnchor numbers run row by row in threes, so the remainder gives the column and the quotient
// the row: MiddleRight is 5, giving 5 % 3 = 2 and 1.0 across, 5 / 3 = 1 and 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int alignment = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

// With width 200, left and right padding 10 and content 100, the surplus is 80, and centred
// content starts at 10 + 40 = 50. Content too large gives a negative surplus, which moves centred
// or far-aligned content back past the leading padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const RectTransform* own = GetRectTransform();
    const float available = own ? own->GetRect().Size()[axis] : 0;
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    const float leading = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    return leading + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos) {
    SetChildAlongAxisWithScale(rect, axis, pos, 1);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float scale) {
    tracker.Add(*this, rect,
                axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                          : DrivenTransformProperties::AnchoredPositionY);
    SetAnchorsTopLeft(rect);
    // With both anchors on one point, the size delta is the child's own size.
    const float size = rect.SizeDelta()[axis];
    const float pivot = rect.Pivot()[axis];
    // The anchored position locates the pivot, so the pivot's share of the scaled size is added to
    // pos. For pos 10, size 40, pivot 0.5 and scale 1, x becomes 30. On the vertical axis y
    // becomes -30: y grows upwards while pos runs down, and the pivot is measured from the bottom,
    // hence 1 - pivot.
    SetAnchoredAlong(rect, axis, axis == 0 ? pos + size * pivot * scale : -pos - size * (1 - pivot) * scale);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size,
                                             float scale) {
    tracker.Add(*this, rect,
                axis == 0
                    ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                    : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY);
    SetAnchorsTopLeft(rect);
    SetSizeAlong(rect, axis, size);
    const float pivot = rect.Pivot()[axis];
    SetAnchoredAlong(rect, axis, axis == 0 ? pos + size * pivot * scale : -pos - size * (1 - pivot) * scale);
}

bool LayoutGroup::IsRootLayoutGroup() const {
    const RectTransform* own = GetRectTransform();
    const Transform* parent = own ? own->Parent() : nullptr;
    return !parent || !HasEnabledGroup(parent->Owner());
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    RectTransform* own = GetRectTransform();
    if (!own) return;
    // A change made by a rebuild in progress is laid out at the next update.
    if (LayoutRebuilder::IsRebuilding()) {
        detail::UiState::Get().deferredLayout.emplace_back(own);
        return;
    }
    LayoutRebuilder::MarkLayoutForRebuild(*own);
}

void LayoutGroup::OnEnable() {
    detail::AddOnce(detail::UiState::Get().layoutGroups, static_cast<LayoutGroup*>(this));
    SetDirty();
}

void LayoutGroup::OnDisable() {
    detail::RemoveItem(detail::UiState::Get().layoutGroups, static_cast<const LayoutGroup*>(this));
    tracker.Clear();
    // Marks directly, because SetDirty returns early for an inactive component.
    if (RectTransform* own = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*own);
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A nested group is placed by the group above it, which runs again anyway.
    if (IsRootLayoutGroup()) SetDirty();
}

}  // namespace engine
