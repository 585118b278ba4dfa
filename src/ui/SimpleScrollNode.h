#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ShineEffect;
}

namespace courtrover {

// The base of carousel nodes: the nearer the carousel's middle, the brighter the node's shine.
class SimpleScrollNode : public engine::Component {
public:
    engine::Ref<engine::ShineEffect> shinyEffect;

    // The carousel's transition value and the node's distance from its middle; derived nodes call this.
    virtual void OnScrollPositionChanged(float normalized, float displacement);
};

}  // namespace courtrover
