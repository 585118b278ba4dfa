#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

namespace courtrover {

// Plays a sound from an animation event, on the interface source.
class GameEnginePlayAudioAnimationEvent : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> audioClip;

    void PlayAudioAnimationEvent();
};

}  // namespace courtrover
