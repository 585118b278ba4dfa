#pragma once

#include <string>

#include "engine/core/Component.h"

namespace courtrover {

// A match-scene component of development builds that holds a machine name, a desired frame rate and a
// physics switch for testers' own builds; nothing applies them. Outside development builds it removes itself
// at its first frame.
class FPSLimiter : public engine::Component {
public:
    std::string machineName;
    int desiredFPS = 60;
    bool physicsAutoSimOff = false;

    void Start() override;
};

}  // namespace courtrover
