/*
 * Counts a label from the last settled number to a new target, a step per frame. SetValue either
 * settles at once or starts the timer that Update runs down, and both ways end in UpdateValue,
 * which makes the target the new base.
 */
#include "ui/CountingValue.h"

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineMath.h"
#include "ui/Layout.h"

namespace courtrover {

layout::Node CountingValue::Layout(std::string name, const layout::Place& place,
                                   const layout::TextStyle& style) {
    return layout::Label(std::move(name), place, "0", style)
        .With<CountingValue>()
        .Bind(&CountingValue::labelValue);
}

void CountingValue::Show(int value) {
    if (labelValue) labelValue->SetText(engine::ToString(value, _format));
}

void CountingValue::SetValue(int value, bool animated) {
    targetValue = value;
    // The operands become floats before the subtraction, so two distant ints cannot overflow. With
    // the default threshold of 100, a change from 0 to 99 shows at once and one to 100 counts.
    if (!animated ||
        std::abs(static_cast<float>(value) - static_cast<float>(baseValue)) < animationThreshold) {
        UpdateValue();
        return;
    }
    if (value > baseValue && playCountingAudio && audioSource) audioSource->Play();
    updateTimeRemaining = updateTime;
}

void CountingValue::SetBaseValue(int value) {
    targetValue = value;
    UpdateValue();
}

void CountingValue::SetUpdateTime(float time) {
    updateTime = time;
    maxUpdateTime = time;
}

void CountingValue::UpdateValue() {
    baseValue = targetValue;
    updateTimeRemaining = 0;
    Show(targetValue);
    if (audioSource) audioSource->Stop();
}

void CountingValue::Update() {
    if (updateTimeRemaining <= 0) return;
    const float progress =
        GameEngineMath::ScaleValueWithSource(maxUpdateTime - updateTimeRemaining, 0, maxUpdateTime, 0, 1);
    // From 0 to 250, a quarter of the way gives 62.5 and shows 63. The exact target comes from
    // UpdateValue below.
    Show(baseValue + static_cast<int>(std::ceil(progress * static_cast<float>(targetValue - baseValue))));
    updateTimeRemaining -= engine::Time::DeltaTime();
    if (updateTimeRemaining <= 0) UpdateValue();
}

}  // namespace courtrover
