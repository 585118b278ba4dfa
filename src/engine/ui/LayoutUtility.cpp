/*
 * Answers size queries for a rect by polling the layout elements on its object. The size getters
 * choose the width or height property for the axis and pass it as a plain function to
 * GetLayoutProperty, which settles competing answers by priority. Nothing is cached, so a query
 * reflects what the elements report at that moment.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {
float MinOf(const ILayoutElement& e, int axis) {
    return axis == 0 ? e.MinWidth() : e.MinHeight();
}
}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property, float fallback) {
    float value = fallback;
    // Starts at the lowest int so that an element of any higher priority replaces the fallback,
    // even with a smaller value.
    int best = std::numeric_limits<int>::min();
    const SceneObject& object = rect.Owner();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!component.IsAlive() || !component.IsActiveAndEnabled()) continue;
        const auto* element = dynamic_cast<const ILayoutElement*>(&component);
        if (!element) continue;
        const int priority = element->LayoutPriority();
        if (priority < best) continue;
        const float candidate = property(*element);
        // A negative answer leaves best untouched, so lower priorities still count: priority 1
        // giving -1 and two elements of priority 0 giving 30 and 50 yield 50.
        if (candidate < 0) continue;
        if (priority > best) {
            value = candidate;
            best = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (axis == 0)
        return GetLayoutProperty(
            rect, [](const ILayoutElement& e) { return MinOf(e, 0); }, 0);
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return MinOf(e, 1); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0
                                ? GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                : GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // A minimum of 80 with a preferred size of 50 gives 80; without a preferred size the minimum
    // alone decides.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (axis == 0)
        return GetLayoutProperty(
            rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0);
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

}  // namespace engine
