/*
 * Keeps a row of dot images in step with a page count and the current page. SetPage grows the row
 * through CopyFirstDot, then switches dots on or off and colours the visible ones. The first child
 * of content is the template, so at least one dot must exist beforehand.
 */
#include "ui/GameEngineScrollIndicators.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace courtrover {

void GameEngineScrollIndicators::Awake() {
    if (!content) content = &GetTransform();
}

// A dot is an image: its copy takes the first dot's rect, scale and image.
void GameEngineScrollIndicators::CopyFirstDot() {
    // Takes just the rect, scale and image; other components or children of the first dot are not
    // carried over.
    const engine::Transform& first = *content->Children().front();
    engine::SceneObject& copy = engine::SceneObject::CreateWithRect(first.Owner().Name());
    engine::RectTransform& rect = *copy.GetRectTransform();
    rect.SetParent(content.Get(), false);
    if (const auto* source = first.Owner().GetRectTransform()) {
        rect.SetAnchorMin(source->AnchorMin());
        rect.SetAnchorMax(source->AnchorMax());
        rect.SetPivot(source->Pivot());
        rect.SetSizeDelta(source->SizeDelta());
        rect.SetAnchoredPosition(source->AnchoredPosition());
    }
    rect.SetLocalScale(first.LocalScale());
    if (const auto* image = first.Owner().GetComponent<engine::Image>()) {
        auto& dot = copy.AddComponent<engine::Image>();
        dot.SetSprite(image->GetSprite());
        dot.SetType(image->GetType());
        dot.SetColor(image->GetColor());
        dot.SetRaycastTarget(image->RaycastTarget());
    }
}

void GameEngineScrollIndicators::SetPage(int page, int count) {
    // With no dot to copy from, the loop below could not make any.
    if (!content || content->Children().empty()) return;
    // Ends because each copy becomes a child of content. Dots are not removed when the count
    // drops; they are hidden below and reused later.
    while (static_cast<int>(content->Children().size()) < count)
        CopyFirstDot();
    const auto& dots = content->Children();
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        engine::SceneObject& dot = dots[i]->Owner();
        // With 5 dots and a count of 3, dots 0 to 2 show and 3 and 4 are hidden; a count of 1
        // hides them all. A page outside the count leaves no dot in the selected colour.
        const bool shown = count > 1 && i < count;
        dot.SetActive(shown);
        if (!shown) continue;
        if (auto* image = dot.GetComponent<engine::Image>())
            image->SetColor(i == page ? colorSelected : colorNotSelected);
    }
}

}  // namespace courtrover
