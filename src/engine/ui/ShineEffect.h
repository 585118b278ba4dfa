#pragma once

#include "engine/ui/UIEffect.h"

namespace engine {

// A shine swept over the graphic on its object. Headless it is state for a drawing backend: how bright the
// shine is, 0 (none) to 1 (full); values outside draw as the nearer end.
class ShineEffect : public UIEffect {
public:
    float Brightness() const { return brightness_; }
    void SetBrightness(float brightness) { brightness_ = brightness; }

private:
    float brightness_ = 1;
};

}  // namespace engine
