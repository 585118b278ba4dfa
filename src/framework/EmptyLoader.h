#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// The one component of the memory test's "EmptyScene": it goes back to the menu when its timer runs out.
class EmptyLoader : public engine::Component {
public:
    // Seconds of scaled time left; 0 or less does nothing.
    float timer = 10;

    void Update() override;
};

}  // namespace courtrover
