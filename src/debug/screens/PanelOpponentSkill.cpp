#include "debug/screens/PanelOpponentSkill.h"

#include "engine/text/NumberFormat.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace courtrover {

float PanelOpponentSkill::GetValue() const {
    return slider ? slider->Value() : 0.0f;
}

void PanelOpponentSkill::OnSliderValueChanged(float value) {
    if (labelValue) labelValue->SetText(engine::ToString(value, "0.00"));
    sliderValueChanged = true;
}

}  // namespace courtrover
