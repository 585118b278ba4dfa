#include "competition/Badge.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace courtrover {

void Badge::Set(int32_t value, const std::string& preffix, bool singleDigit) {
    Owner().SetActive(value > 0);
    if (value <= 0 || !label) return;
    label->SetText(singleDigit && value > 9 ? "9" + preffix + "+" : std::to_string(value) + preffix);
}

std::string Badge::Shown() const {
    if (!Owner().ActiveSelf() || !label) return {};
    return label->GetText();
}

}  // namespace courtrover
