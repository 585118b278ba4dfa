#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// Registers the listener on its object as the one the game's sounds are heard at.
class GameEngineAudioSetAudioListener : public engine::Component {
public:
    void Awake() override;
};

}  // namespace courtrover
