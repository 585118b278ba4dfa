#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

// One tab of a tab group, bound to its page in the group's scrolling content.
class GameEngineTabLayoutButton : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> imageDivider;
    engine::Ref<engine::Text> labelText;
    engine::Color colorSelected = engine::Color::White();
    engine::Color colorNormal = engine::Color::White();
    // The label's largest auto-size font size.
    float textSizeNormal = 0;
    float textSizeSelected = 0;
    engine::Ref<engine::Transform> panelBadge;
    engine::Ref<engine::Button> button;
    std::function<void(GameEngineTabLayoutButton&)> onSelected;
    // The page inside the scroll view's content.
    engine::Ref<engine::RectTransform> contentTab;

    void Awake() override;

    // In slot order.
    virtual void SetSelected(bool selected);
    virtual void ShowDivider(bool show);
    virtual void ShowBadge(bool show);
};

}  // namespace courtrover
