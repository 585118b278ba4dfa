#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class LayoutElement;
class RectTransform;
}  // namespace engine

namespace courtrover {

// Copies its own rect's size (plus padding) into a layout element, usually on another object, whenever the
// rect changes size.
class GameEngineLayoutElementSameSize : public engine::UIBehaviour {
public:
    engine::Ref<engine::LayoutElement> layoutElement;
    bool fitHorizontal = false;
    bool fitVertical = false;
    float horizontalPadding = 0;
    float verticalPadding = 0;
    // With enlargeOnly the height never drops below this rect's preferred height.
    engine::Ref<engine::RectTransform> referenceTransform;
    bool enlargeOnly = false;

    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

    virtual void RebuildLayout();
    virtual void SetLayoutVertical() {}
};

}  // namespace courtrover
