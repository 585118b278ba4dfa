#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace courtrover {

// Debug builds only: the slider row with which a tester sets the coming opponent's skill by hand. Once the
// tester moved it, its value is the skill override the match-making screen hands to its debug panel.
class PanelOpponentSkill : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> labelValue;
    // The tester moved the slider.
    bool sliderValueChanged = false;

    // The slider's value; 0 without a slider.
    float GetValue() const;
    // The slider's change: the value with two decimals in the value text, and the change remembered.
    void OnSliderValueChanged(float value);
};

}  // namespace courtrover
