/*
 * Writes this rect's size plus padding into a layout element as both minimum and preferred size,
 * on enabling and on each size change while active.
 */
#include "ui/GameEngineLayoutElementSameSize.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"

namespace courtrover {

void GameEngineLayoutElementSameSize::OnEnable() {
    RebuildLayout();
}

void GameEngineLayoutElementSameSize::OnRectTransformDimensionsChange() {
    // Size changes while inactive are skipped; OnEnable() catches up on them.
    if (IsActive()) RebuildLayout();
}

void GameEngineLayoutElementSameSize::RebuildLayout() {
    engine::LayoutElement* element = layoutElement.Get();
    const engine::RectTransform* own = GetRectTransform();
    if (!element || !own) return;
    const engine::Vector2 size = own->GetRect().Size();
    if (fitHorizontal) {
        element->SetMinWidth(size.x + horizontalPadding);
        element->SetPreferredWidth(size.x + horizontalPadding);
    }
    if (fitVertical) {
        float height = size.y + verticalPadding;
        // A reference counts only together with enlargeOnly. With a rect 80 high and padding 10, a
        // reference preferring 120 gives 120 and one preferring 60 gives 90.
        if (referenceTransform && enlargeOnly) {
            // Unset first, so that a reference that reads this element does not hold its last height.
            element->SetMinHeight(-1);
            element->SetPreferredHeight(-1);
            height = std::max(height, engine::LayoutUtility::GetPreferredHeight(*referenceTransform));
        }
        element->SetMinHeight(height);
        element->SetPreferredHeight(height);
    }
}

}  // namespace courtrover
