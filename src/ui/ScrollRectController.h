#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
}

namespace courtrover {

// Scrolls a vertical view while a controller's scroll button is held.
class ScrollRectController : public engine::Component {
public:
    std::string scrollUp = "UIScrollUp";
    std::string scrollDown = "UIScrollDown";
    // Normalised units per second.
    float speed = 1;
    engine::Ref<engine::ScrollRect> scrollRect;

    void Start() override;
    void Update() override;
};

}  // namespace courtrover
