#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace courtrover {

// Lifts its rect above the screen's bottom inset (a notch or rounded corners), up to a limit, when enabled.
class GameEngineSafeAreaAdjust : public engine::Component {
public:
    bool adjustBottom = false;
    // Pixels.
    float adjustBottomMax = 0;
    engine::Vector2 initialPosition;
    engine::Ref<engine::RectTransform> rectTransform;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace courtrover
