#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Space kept free inside a rect, in units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Where content sits in its area.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// The base of components that place their children. The children laid out are the active child rects not
// marked to ignore layout, in child order, collected at the start of each layout
// (CalculateLayoutInputHorizontal); the group reports its own sizes as a layout element from the totals it
// sets per axis.
// Children are placed from the top left: a placed child's anchors move to the parent's top left corner.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { SetProperty(padding_, padding); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { SetProperty(childAlignment_, alignment); }

    // Valid during a layout pass: the children being laid out.
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return GetTotalMinSize(0); }
    float PreferredWidth() const override { return GetTotalPreferredSize(0); }
    float FlexibleWidth() const override { return GetTotalFlexibleSize(0); }
    float MinHeight() const override { return GetTotalMinSize(1); }
    float PreferredHeight() const override { return GetTotalPreferredSize(1); }
    float FlexibleHeight() const override { return GetTotalFlexibleSize(1); }
    int LayoutPriority() const override { return 0; }

    // Marks the layout for rebuild when children were added, removed, reordered, shown or hidden since the
    // last layout (the engine reports no hierarchy changes, so the canvas update asks every frame).
    void CheckChildren();

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

protected:
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of that size (without padding) starts along the axis, after the leading padding and the
    // alignment's share of the free space. Vertical offsets run down from the top.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: the alignment's position along the axis (left to right, top to bottom).
    float GetAlignmentOnAxis(int axis) const;
    // Places a child at pos from the top left along the axis, keeping (or setting) its size.
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos);
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size);
    // The same for a child counted at a scale (its local scale when the group uses child scales).
    void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float scale);
    void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size, float scale);
    // No enabled layout group on the parent.
    bool IsRootLayoutGroup() const;
    void SetDirty();

    template <class T>
    void SetProperty(T& current, const T& value) {
        if (current == value) return;
        current = value;
        SetDirty();
    }

    DrivenRectTransformTracker tracker;

private:
    void RecordChildren();

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
    std::vector<std::pair<int64_t, bool>> childSignature_;
};

}  // namespace engine
