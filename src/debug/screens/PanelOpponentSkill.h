#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace courtrover {

class PanelMatchMakingDebugInfo;

// Debug builds only: the slider row with which a tester sets the coming opponent's skill by hand, and with
// which the match-making debug panel edits the value the tester selected there. Once the tester moved it
// while it tracks changes, its value is the skill override the match-making screen hands to its debug
// panel.
class PanelOpponentSkill : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> labelValue;
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Text> labelMin;
    engine::Ref<engine::Text> labelMax;
    // The debug panel the moves go to while it edits a value with the row.
    engine::Ref<PanelMatchMakingDebugInfo> debugPanel;
    // Moves count as the tester's skill override only while this is on.
    bool trackChanges = true;
    // The tester moved the slider while changes were tracked.
    bool sliderValueChanged = false;
    // Seconds since the slider last changed.
    float timeUnchanged = 0;

    // The slider's value; 0 without a slider.
    float GetValue() const;
    void SetValue(float value);
    // Any real value.
    void AllowMaxRange();
    // Whole numbers from min to max, the limits written into their texts and shown or hidden.
    void SetRange(int min, int max, bool show);
    // Reals from 0 to 1, the limits "0" and "1" shown.
    void SetRange01();
    void ShowMinMax(bool show);
    // The slider's change: the value with two decimals in the value text, the change remembered while
    // tracked, and the value handed to the debug panel.
    void OnSliderValueChanged(float value);
    void Update() override;
};

}  // namespace courtrover
