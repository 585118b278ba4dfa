#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// A world sprite on the same object pulsing between 20 % and full alpha, about one and a half times a
// second.
class SpriteFlash : public engine::Component {
public:
    void Update() override;
};

}  // namespace courtrover
