/*
 * Scales a child rect uniformly so that its design size fits the parent's rect; nothing happens
 * until both rects and a design size are set.
 */
#include "ui/PanelScale.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/GameEngineMisc.h"

namespace courtrover {

void PanelScale::SetVisibility(bool isVisible) {
    Owner().SetActive(isVisible);
}

void PanelScale::DestroyChildren() {
    GameEngineMisc::DestroyChildObjects(GetTransform(), false, false);
}

void PanelScale::Fit() {
    const engine::RectTransform* parent = _rectTransformParent.Get();
    engine::RectTransform* child = child_.Get();
    if (!parent || !child || !IsSizeChildSet()) return;
    const engine::Rect area = parent->GetRect();
    _scaleFactor = {_sizeChild.x > 0 ? area.width / _sizeChild.x : 0,
                    _sizeChild.y > 0 ? area.height / _sizeChild.y : 0};
    float scale = 0;
    if (_sizeChild.x > 0 && _sizeChild.y > 0) {
        scale = std::min(_scaleFactor.x, _scaleFactor.y);
    } else {
        // The unset side's ratio is 0 and would win a minimum, shrinking the child to nothing, so
        // the set side decides alone.
        scale = _sizeChild.x > 0 ? _scaleFactor.x : _scaleFactor.y;
    }
    if (scale != child->LocalScale().x) child->SetLocalScale({scale, scale, scale});
}

}  // namespace courtrover
