#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace courtrover {

// One piece of the menu playlist and its volume factor.
struct GameEngineAudioPoolEntry {
    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 1.0f;
};

}  // namespace courtrover
