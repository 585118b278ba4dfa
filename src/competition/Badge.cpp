/*
 * Writes a count into the label and switches the badge's own object by it, so that zero and
 * negative counts hide it.
 */
#include "competition/Badge.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace courtrover {

void Badge::Set(int32_t value, const std::string& preffix, bool singleDigit) {
    const bool capped = singleDigit && value >= 10;
    const int32_t shown = capped ? 9 : value;
    if (labelValue) labelValue->SetText(std::to_string(shown) + preffix + (capped ? "+" : ""));
    Owner().SetActive(shown > 0);
}

std::string Badge::Shown() const {
    // A missing label reads as empty too.
    if (!Owner().ActiveSelf() || !labelValue) return {};
    return labelValue->GetText();
}

}  // namespace courtrover
