/*
 * Arranges children in a row or a column, handling one axis per call. CalcAlongAxis folds the
 * children's sizes into smallest, preferred and flexible totals, and SetChildrenAlongAxis reads
 * those totals back to share out the real size. The totals of an axis must therefore be calculated
 * before its children are set, and again after a setting or child size changes. Both steps take
 * sizes and scales from the same two helpers, which keeps the totals in line with the placement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis, bool controlSize, bool forceExpand) const {
    ChildSizes sizes;
    if (controlSize) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size is not controlled has no range: its size delta serves as both
        // smallest and preferred, and it is flexible only through force expand.
        sizes.min = child.SizeDelta()[axis];
        sizes.preferred = sizes.min;
    }
    // Force expand raises a flexible size to at least 1 but leaves a larger one alone, so a child
    // with 3 still gets three times the share of one with 1.
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
    const bool useScale = axis == 0 ? scaleWidth_ : scaleHeight_;
    return useScale ? child.LocalScale()[axis] : 1;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    const bool forceExpand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    // True for a row's height and a column's width, where children lie side by side and the
    // largest counts instead of the sum.
    const bool acrossTheGroup = isVertical != (axis == 1);

    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    const auto& children = RectChildren();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        const float scale = ScaleOf(*child, axis);
        if (acrossTheGroup) {
            totalMin = std::max(sizes.min * scale + padding, totalMin);
            totalPreferred = std::max(sizes.preferred * scale + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min * scale + spacing_;
            totalPreferred += sizes.preferred * scale + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    if (!acrossTheGroup && !children.empty()) {
        // Each child added a spacing after itself, and the last one has no neighbour. Children of
        // 50 and 80 with spacing 10 and padding 20 total 20 + 60 + 90 - 10 = 160.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* own = GetRectTransform();
    if (!own) return;
    const float size = own->GetRect().Size()[axis];
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    const bool forceExpand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool acrossTheGroup = isVertical != (axis == 1);
    const float innerSize = size - padding;
    const auto& children = RectChildren();
    const size_t count = children.size();

    if (acrossTheGroup) {
        for (RectTransform* child : children) {
            const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
            const float scale = ScaleOf(*child, axis);
            // The child takes the inner size within its limits. With size 200, padding 20,
            // smallest 50 and preferred 120, it gets 120, or 180 when flexible. A smallest size
            // above the inner size wins, and the child then reaches past the padding.
            const float required =
                Mathf::Clamp(innerSize, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(*child, axis, start, required, scale);
            } else {
                // The child keeps its size and is shifted within the room worked out for it: a
                // child of 100 in 180, aligned at 0.5, moves by 40.
                const float inCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(*child, axis, start + inCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleShare = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            // With no flexible child to take the surplus, the children move as one block. The
            // padding is taken off because the offset is asked for the children's extent alone, as
            // in the branch across the group.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        } else if (GetTotalFlexibleSize(axis) > 0) {
            // Surplus per unit of flexible size: 90 left over for flexible sizes 1 and 2 is 30 a
            // unit, so the children grow by 30 and 60.
            flexibleShare = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // Between the smallest and the preferred total, sizes run between each child's smallest and preferred.
    float minToPreferred = 0;
    // Equal totals would divide by zero. Otherwise a size of 150 between totals of 100 and 200
    // gives 0.5, and a child running from 40 to 60 gets 50. Below the smallest total the clamp
    // holds 0, so children stay at their smallest and overflow the group.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minToPreferred = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                        (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (size_t i = 0; i < count; ++i) {
        RectTransform* child = children[reverse_ ? count - 1 - i : i];
        const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        const float scale = ScaleOf(*child, axis);
        const float childSize =
            Mathf::Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleShare;
        if (controlSize) {
            SetChildAlongAxisWithScale(*child, axis, pos, childSize, scale);
        } else {
            const float inCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(*child, axis, pos + inCell, scale);
        }
        // The next child starts after the scaled room given to this one, even if an uncontrolled
        // child fills less or more of it.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace engine
