/*
 * Lays the children out in one row, each as wide as the parent of this group. The two Calculate
 * passes report the space the group asks for on each axis, and the two SetLayout passes place the
 * children. Both horizontal passes take the page width from ParentSize(0), so the reported total
 * matches the row that is placed. Heights are settled child by child from the group's own rect
 * instead.
 */
#include "ui/GameEngineFullWidthLayoutGroup.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutUtility.h"

namespace courtrover {

float GameEngineFullWidthLayoutGroup::ParentSize(int axis) const {
    const engine::RectTransform* own = GetRectTransform();
    const engine::Transform* parent = own ? own->Parent() : nullptr;
    const engine::RectTransform* parentRect = parent ? parent->Owner().GetRectTransform() : nullptr;
    return parentRect ? parentRect->GetRect().Size()[axis] : 0;
}

void GameEngineFullWidthLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0);
}

void GameEngineFullWidthLayoutGroup::CalculateLayoutInputVertical() {
    CalculateAlongAxis(1);
}

void GameEngineFullWidthLayoutGroup::CalculateAlongAxis(int axis) {
    const float childSize = ParentSize(axis);
    const float flexible = (axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight) ? 1.0f : 0.0f;
    const size_t count = RectChildren().size();
    float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
    if (axis == 0) {
        totalMin = totalPreferred = static_cast<float>(Padding().Horizontal());
        for (size_t i = 0; i < count; ++i) {
            totalMin += childSize + m_Spacing;
            totalPreferred += childSize + m_Spacing;
            totalFlexible += flexible;
        }
        // The loop adds a gap after each child, so the last gap comes off again. With padding 20,
        // a parent 400 wide, spacing 20 and three children the total is 20 + 3 * 420 - 20 = 1260.
        // Without children no gap was added.
        if (count > 0) {
            totalMin -= m_Spacing;
            totalPreferred -= m_Spacing;
        }
    } else {
        const float padding = static_cast<float>(Padding().Vertical());
        // The pages share one row, so the height of a single page is enough for the whole group.
        totalMin = totalPreferred = padding + (count > 0 ? childSize : 0);
        totalFlexible = count > 0 ? flexible : 0;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void GameEngineFullWidthLayoutGroup::SetLayoutHorizontal() {
    const float width = ParentSize(0);
    float x = static_cast<float>(Padding().left);
    for (engine::RectTransform* child : RectChildren()) {
        SetChildAlongAxis(*child, 0, x, width);
        x += width + m_Spacing;
    }
}

void GameEngineFullWidthLayoutGroup::SetLayoutVertical() {
    const engine::RectTransform* own = GetRectTransform();
    const float height = own ? own->GetRect().height : 0;
    const float innerHeight = height - static_cast<float>(Padding().Vertical());
    for (engine::RectTransform* child : RectChildren()) {
        const float smallest = engine::LayoutUtility::GetMinSize(*child, 1);
        float preferred = engine::LayoutUtility::GetPreferredSize(*child, 1);
        float flexible = engine::LayoutUtility::GetFlexibleSize(*child, 1);
        if (m_ChildForceExpandHeight) flexible = std::max(flexible, 1.0f);
        if (flexible > 0) preferred = height;
        // std::clamp needs a lower bound no higher than the upper one, hence the max. With height
        // 100, vertical padding 10 and a minimum of 30, a fixed child preferring 50 gets 50 and an
        // expanding one gets 90; a minimum of 120 wins over both.
        const float size = std::clamp(innerHeight, smallest, std::max(smallest, preferred));
        SetChildAlongAxis(*child, 1, GetStartOffset(1, size), size);
    }
}

}  // namespace courtrover
