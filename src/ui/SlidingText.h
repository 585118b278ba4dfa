#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
}

namespace courtrover {

// A marquee: the scroll view on the same object scrolls across once every `speed` seconds and starts over.
class SlidingText : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    // Seconds for one pass.
    float speed = 5;

    void Awake() override;
    void Update() override;
};
}  // namespace courtrover
