#pragma once

#include "engine/ui/LayoutGroup.h"

namespace courtrover {

// Side-by-side pages: a horizontal group whose children each take the full size of the group's parent.
class GameEngineFullWidthLayoutGroup : public engine::LayoutGroup {
public:
    float spacing() const { return m_Spacing; }
    void setSpacing(float value) { SetProperty(m_Spacing, value); }
    bool childForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void setChildForceExpandWidth(bool value) { SetProperty(m_ChildForceExpandWidth, value); }
    bool childForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void setChildForceExpandHeight(bool value) { SetProperty(m_ChildForceExpandHeight, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // The size of the group's parent on the axis; 0 without one.
    float ParentSize(int axis) const;
    void CalculateAlongAxis(int axis);

    float m_Spacing = 0;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
};

}  // namespace courtrover
