/*
 * Shows an attribute's value as a label and a horizontal fill, with an optional second fill for
 * the next value. Both Set methods store clamped values, write the label and then call LayOut,
 * which derives the fills from the stored values. The two visual methods change just the label's
 * font size, measured from the size it had at first.
 */
#include "collection/screens/AttributeBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"

namespace courtrover {

namespace {

float Clamped(float value) {
    return std::clamp(value, 0.0f, 100.0f);
}

// Ties go to the even neighbour: 72.5 reads 72, 73.5 reads 74.
int HalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    const int lower = static_cast<int>(floor);
    if (fraction > 0.5f) return lower + 1;
    if (fraction < 0.5f) return lower;
    return lower % 2 == 0 ? lower : lower + 1;
}

}  // namespace

void AttributeBar::Set(const std::string& header, float currentValue, float nextValue, bool showNext) {
    value = Clamped(currentValue);
    valueNext = Clamped(nextValue);
    nextShown = showNext;
    if (imageFillNext) imageFillNext->Owner().SetActive(showNext);
    if (labelHeader) labelHeader->SetText(GameEngineLocalization::Translate(header));
    // A next value of 104.6 makes the label read 104, while its fill stops at the full length.
    const float shown = showNext ? nextValue : value;
    if (labelValue) labelValue->SetText(std::to_string(static_cast<int>(shown)));
    LayOut();
}

// Leaves valueNext and the header alone, so the next value's fill stays in place while the value
// climbs towards it.
void AttributeBar::Set(float currentValue) {
    value = Clamped(currentValue);
    if (labelValue) labelValue->SetText(std::to_string(HalfToEven(value)));
    LayOut();
}

void AttributeBar::LayOut() {
    if (imageFill) imageFill->SetFillAmount(value / 100);
    if (imageFillNext) imageFillNext->SetFillAmount(valueNext / 100);
}

float AttributeBar::InitialFontSize() {
    // Read once, before the first scaling. Measuring again later would compound the growth: 28
    // would become 33.6, then 40.32.
    if (!initialFontSize_) initialFontSize_ = labelValue ? labelValue->FontSize() : 0;
    return *initialFontSize_;
}

void AttributeBar::SetVisualToUpgrade() {
    const float initial = InitialFontSize();
    if (labelValue) labelValue->SetFontSize(initial * kUpgradeFontScale);
}

void AttributeBar::SetVisualToNormal() {
    const float initial = InitialFontSize();
    if (labelValue) labelValue->SetFontSize(initial);
}

}  // namespace courtrover
