/*
 * Stores hand-set layout sizes and asks for a new layout when one of them really changes. Each
 * setter goes through Change and, on a difference, SetDirty, which marks the rect for rebuild only
 * while the component is active; OnEnable therefore marks it again, to bring in values set while
 * inactive.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {
template <class T>
bool Change(T& current, T value) {
    if (current == value) return false;
    current = value;
    return true;
}
}  // namespace

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (Change(ignoreLayout_, ignore)) SetDirty();
}
void LayoutElement::SetMinWidth(float value) {
    if (Change(minWidth_, value)) SetDirty();
}
void LayoutElement::SetMinHeight(float value) {
    if (Change(minHeight_, value)) SetDirty();
}
void LayoutElement::SetPreferredWidth(float value) {
    if (Change(preferredWidth_, value)) SetDirty();
}
void LayoutElement::SetPreferredHeight(float value) {
    if (Change(preferredHeight_, value)) SetDirty();
}
void LayoutElement::SetFlexibleWidth(float value) {
    if (Change(flexibleWidth_, value)) SetDirty();
}
void LayoutElement::SetFlexibleHeight(float value) {
    if (Change(flexibleHeight_, value)) SetDirty();
}
void LayoutElement::SetLayoutPriority(int priority) {
    if (Change(priority_, priority)) SetDirty();
}

void LayoutElement::OnEnable() {
    SetDirty();
}

void LayoutElement::OnDisable() {
    // Marks directly, since SetDirty does nothing once the component counts as inactive, and the
    // layout must still drop these sizes.
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutElement::SetDirty() {
    if (!IsActive()) return;
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace engine
