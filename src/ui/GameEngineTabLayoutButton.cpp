/*
 * Applies the group's decisions to one tab's label, divider and badge; the tab does not know by
 * itself whether it is selected. Each setter skips a part that is not assigned, so tabs may lack
 * some of them.
 */
#include "ui/GameEngineTabLayoutButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace courtrover {

void GameEngineTabLayoutButton::Awake() {
    rectTransform = Owner().GetRectTransform();
}

void GameEngineTabLayoutButton::SetSelected(bool selected) {
    if (!labelText) return;
    labelText->SetColor(selected ? colorSelected : colorNormal);
    labelText->SetFontSizeMax(selected ? textSizeSelected : textSizeNormal);
}

void GameEngineTabLayoutButton::ShowDivider(bool show) {
    if (imageDivider) imageDivider->Owner().SetActive(show);
}

void GameEngineTabLayoutButton::ShowBadge(bool show) {
    if (panelBadge) panelBadge->Owner().SetActive(show);
}

}  // namespace courtrover
