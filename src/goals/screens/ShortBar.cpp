/*
 * Remembers a bar's size and position once and then moves the bar between that place and a shorter
 * one.
 */
#include "goals/screens/ShortBar.h"

#include "engine/core/Transform.h"

namespace courtrover {

void ShortBar::Save(const engine::RectTransform* bar) {
    // Without the saved_ check, a call made after Apply could keep the shorter place as the
    // laid-out one.
    if (saved_ || !bar) return;
    saved_ = true;
    size_ = bar->SizeDelta();
    position_ = bar->AnchoredPosition();
}

void ShortBar::Apply(engine::RectTransform* bar, const engine::RectTransform* shorter,
                     bool useShorter) const {
    if (!bar || !saved_) return;
    const bool toShorter = useShorter && shorter;
    bar->SetSizeDelta(toShorter ? shorter->SizeDelta() : size_);
    bar->SetAnchoredPosition(toShorter ? shorter->AnchoredPosition() : position_);
}

}  // namespace courtrover
