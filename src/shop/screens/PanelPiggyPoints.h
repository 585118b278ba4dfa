#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Slider;
class Sprite;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

// The piggy bank's points in a screen's header: a bar that fills towards the points the bank needs (never
// below 7 %, so an empty bank still shows some), the pig the flying points land on, and a lock that turns
// into "FULL" and a pulsing gold bar once the bank is full.
class PanelPiggyPoints : public engine::Component {
public:
    static layout::Node Layout(std::string name, const layout::Place& place);

    // Points; the shown value climbs to the target at animateSpeed points a second.
    float currentValue = 0;
    float targetValue = 0;
    float animateSpeed = 60;
    engine::Ref<engine::Slider> sliderProgress;
    engine::Ref<engine::Image> imagePig;
    engine::Ref<engine::SceneObject> imageLock;
    engine::Ref<engine::SceneObject> labelFull;
    engine::Ref<engine::Image> imageProgressFill;
    std::shared_ptr<engine::Sprite> fillBarNormal;
    std::shared_ptr<engine::Sprite> fillBarGold;
    engine::Ref<engine::Animator> animator;

    static constexpr float kEmptyShare = 0.07f;

    // The new target, shown at once when the animation is omitted; the bar is redrawn either way.
    void SetValue(int32_t points, bool omitAnimation);
    void Update() override;

    // The bar's share for a shown value against the required points.
    static float Progress(float shown, int32_t required);

private:
    // Moves the shown value on by the frame's share (none when asked) and redraws.
    void Advance(float seconds);
    void Redraw(int32_t required);
};

}  // namespace courtrover
