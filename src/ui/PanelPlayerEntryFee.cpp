#include "ui/PanelPlayerEntryFee.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CountingValue.h"

namespace courtrover {

void PanelPlayerEntryFee::SetValue(int32_t amount, bool animated) {
    if (countingValue) {
        if (animated)
            countingValue->SetValue(amount, true);
        else
            countingValue->SetBaseValue(amount);
    } else if (labelAmount) {
        labelAmount->SetText(std::to_string(amount));
    }
}

engine::Vector3 PanelPlayerEntryFee::GetIconPosition() const {
    if (imageIcon) return imageIcon->Owner().GetTransform().Position();
    return Owner().GetTransform().Position();
}

}  // namespace courtrover
