#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace courtrover {

// The counting card of the pack-opening card counter: turns, fades and scales up through its animator.
class CountCard : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> imageCard;
    engine::Ref<engine::Text> labelCount;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Rotate() { Trigger("Rotate"); }
    void RotateAndFadeOut() { Trigger("RotateAndFadeOut"); }
    void FadeOut() { Trigger("FadeOut"); }
    void ScaleUpWithCount(int32_t count);
    void SetCount(int32_t count);
    void SetCount(const std::string& text);
    void Reset(float alpha, engine::Vector3 rotation, int32_t count);
    // Its animator's event at the end of a fade: the card goes.
    void OnFadedOut();

private:
    void Trigger(const char* name);
};

// A card-pack entry of a menu that scales out when pressed.
class CardPackMenuItem : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    void OnClicked();
};

}  // namespace courtrover
