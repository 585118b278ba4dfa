/*
 * Keeps one slider and its texts in step for whoever edits a number with it. A caller first picks
 * a range, which also decides between whole and real numbers, and then sets the value; moves come
 * back through the change handler, which passes them to the debug panel if one is set. Each widget
 * is optional and skipped when unbound.
 */
#include "debug/screens/PanelOpponentSkill.h"

#include <limits>
#include <string>

#include "debug/screens/PanelMatchMakingDebugInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace courtrover {

float PanelOpponentSkill::GetValue() const {
    return slider ? slider->Value() : 0.0f;
}

void PanelOpponentSkill::SetValue(float value) {
    if (slider) slider->SetValue(value);
}

// The lower limit is the negated maximum because numeric_limits<float>::min() is the smallest
// positive normal number. The limit texts keep what they last showed.
void PanelOpponentSkill::AllowMaxRange() {
    if (!slider) return;
    slider->SetWholeNumbers(false);
    slider->SetMinValue(-std::numeric_limits<float>::max());
    slider->SetMaxValue(std::numeric_limits<float>::max());
}

void PanelOpponentSkill::SetRange(int min, int max, bool show) {
    if (slider) {
        slider->SetWholeNumbers(true);
        slider->SetMinValue(static_cast<float>(min));
        slider->SetMaxValue(static_cast<float>(max));
    }
    if (labelMin) labelMin->SetText(std::to_string(min));
    if (labelMax) labelMax->SetText(std::to_string(max));
    ShowMinMax(show);
}

void PanelOpponentSkill::SetRange01() {
    if (slider) {
        slider->SetWholeNumbers(false);
        slider->SetMinValue(0);
        slider->SetMaxValue(1);
    }
    if (labelMin) labelMin->SetText("0");
    if (labelMax) labelMax->SetText("1");
    ShowMinMax(true);
}

void PanelOpponentSkill::ShowMinMax(bool show) {
    if (labelMin) labelMin->Owner().SetActive(show);
    if (labelMax) labelMax->Owner().SetActive(show);
}

// The override flag is set before the panel is called, so the panel already sees it. Nothing here
// clears it again.
void PanelOpponentSkill::OnSliderValueChanged(float value) {
    timeUnchanged = 0;
    if (labelValue) labelValue->SetText(engine::ToString(value, "0.00"));
    if (trackChanges) sliderValueChanged = true;
    if (debugPanel) debugPanel->OnSliderValueChanged(value);
}

void PanelOpponentSkill::Update() {
    timeUnchanged += engine::Time::DeltaTime();
}

}  // namespace courtrover
