#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animation;
class Canvas;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

// The busy indicator's panel: a message whose trailing dots count 1, 2, 3 once a second, a frame-animated
// picture and a dimming background.
class GameEngineSpinnerPanel : public engine::Component {
public:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::Text> labelTextDots;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> imageBackground;
    // Played once the panel has been visible for more than 2 s.
    engine::Ref<engine::Animation> animation;
    std::vector<std::shared_ptr<engine::Sprite>> animationSprites;
    float animationFPS = 0;
    int animationSpriteIndex = 0;
    bool animateText = true;
    bool animateAssets = true;
    std::string text;
    int animationCount = 0;
    float timeAlive = 0;
    bool animationRunning = false;
    engine::Vector3 initialPosition;

    // The panel's layout under that name at that place: a dimming backdrop (optional), the animated picture
    // and the message with its dots below it.
    static layout::Node Layout(std::string name, const layout::Place& place, bool dims);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // An absent text shows the translated "UPDATING"; a trailing "..." gives way to the animated dots.
    void Set(std::optional<std::string> newText, bool animateTextFlag, bool animateAssetsFlag);
    void UpdateAssets();
    void UpdateAnimation();
    void SetVisibility(bool isVisible);
    void HideBackground();

    // How long after the panel is enabled the legacy animation starts.
    static constexpr float kAnimationStartSeconds = 2.0f;
};

}  // namespace courtrover
