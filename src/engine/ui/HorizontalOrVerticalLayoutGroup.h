#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column. Along the group's axis children follow one another with the spacing;
// across it each takes the inner size (within its smallest and preferred size, up to the whole size when
// flexible) placed by the alignment. Along the axis, sizes run from the children's smallest to preferred
// sizes as the room allows, and room beyond the preferred total goes to flexible children (force expand
// makes every child flexible), or shifts the children by the alignment when none is. Without child size
// control a child keeps its size and the group only moves it.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }
    bool ChildForceExpandWidth() const { return forceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) { SetProperty(forceExpandWidth_, value); }
    bool ChildForceExpandHeight() const { return forceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) { SetProperty(forceExpandHeight_, value); }
    bool ChildControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool value) { SetProperty(controlWidth_, value); }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool value) { SetProperty(controlHeight_, value); }
    // Children count with their local scale.
    bool ChildScaleWidth() const { return scaleWidth_; }
    void SetChildScaleWidth(bool value) { SetProperty(scaleWidth_, value); }
    bool ChildScaleHeight() const { return scaleHeight_; }
    void SetChildScaleHeight(bool value) { SetProperty(scaleHeight_, value); }
    // Children run from the last to the first.
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool value) { SetProperty(reverse_, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand) const;
    float ScaleOf(const RectTransform& child, int axis) const;

    float spacing_ = 0;
    bool forceExpandWidth_ = true;
    bool forceExpandHeight_ = true;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool scaleWidth_ = false;
    bool scaleHeight_ = false;
    bool reverse_ = false;
};

}  // namespace engine
