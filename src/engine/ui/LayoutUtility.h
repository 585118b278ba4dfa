#pragma once

namespace engine {

class ILayoutElement;
class RectTransform;

// The layout sizes of a rect, from the enabled layout elements on its object: for each size the element of
// the highest priority that has a value (0 or more) wins, the largest value on a tie; with none, 0. The
// preferred size is never below the smallest. Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    using Property = float (*)(const ILayoutElement&);
    // The winning value of one property, or the fallback when no element has one.
    static float GetLayoutProperty(const RectTransform& rect, Property property, float fallback);
};

}  // namespace engine
