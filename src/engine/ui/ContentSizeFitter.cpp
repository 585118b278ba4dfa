/*
 * Resizes the object's own rect to its layout size, one axis per layout pass, and records which
 * size properties it drives. Setting changes, enabling, disabling and outside resizes mark the
 * rect for a layout rebuild instead of resizing it at once.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (horizontalFit_ == mode) return;
    horizontalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (verticalFit_ == mode) return;
    verticalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetLayoutHorizontal() {
    // Only the horizontal pass clears the record, so it has to run before the vertical one, which
    // adds to it.
    tracker_.Clear();
    FitAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() {
    FitAlongAxis(1);
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    RectTransform* rect = GetRectTransform();
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (!rect || mode == FitMode::Unconstrained) return;
    tracker_.Add(*this, *rect,
                 axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    const float size =
        FittedSize(axis, mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                  : LayoutUtility::GetPreferredSize(*rect, axis));
    // Writing an unchanged size is avoided, because a dimension change leads back to SetDirty and
    // another rebuild request.
    if (rect->GetRect().Size()[axis] != size) rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::SetDirty() {
    if (!IsActive()) return;
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::OnEnable() {
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    tracker_.Clear();
    // Marks the rect directly, as SetDirty would drop the request once the component counts as
    // inactive.
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
    SetDirty();
}

}  // namespace engine
