#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// The stadium's display of the league the match is played in. It draws nothing: it keeps whether it was set
// up.
class LeagueTier : public engine::Component {
public:
    bool isSetUp = false;

    // Sets the display up for the current league.
    void Setup() { isSetUp = true; }
};

}  // namespace courtrover
