/*
 * Offsets the content by its change in height so that additions do not move what is being read.
 * RecordScroll must run before the change, and ApplyScroll once the new height is in the content's
 * rect.
 */
#include "ui/GameEngineScrollRect.h"

#include "engine/core/Transform.h"

namespace courtrover {

float GameEngineScrollRect::RecordScroll() const {
    const engine::RectTransform* content = Content();
    return content ? content->GetRect().height : 0;
}

void GameEngineScrollRect::ApplyScroll(float height) {
    engine::RectTransform* content = Content();
    const engine::RectTransform* view = GetRectTransform();
    if (!content || !view) return;
    const float contentHeight = content->GetRect().height;
    if (contentHeight <= view->GetRect().height) return;
    // Recorded at 500 and now 620, the content moves by 120.
    const float grown = contentHeight - height;
    engine::Vector2 anchored = content->AnchoredPosition();
    anchored.y += grown;
    content->SetAnchoredPosition(anchored);
    // A drag in progress works from this start position; without the same shift, its next move
    // would undo the correction.
    engine::Vector2 start = ContentStartPosition();
    start.y += grown;
    SetContentStartPosition(start);
}

}  // namespace courtrover
