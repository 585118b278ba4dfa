#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace courtrover {

// One music channel and the fade running on it.
struct GameEngineAudioBackground {
    engine::Ref<engine::AudioSource> audioSource;
    bool audioFade = false;
    float audioFadeTarget = 0.0f;
    float audioFadeTime = 0.0f;
    bool audioFadeUp = false;
    float audioFadeDiff = 0.0f;
    // Stop the channel when a fade reaches 0.
    bool audioFadeAutoStop = false;
    // Started and not stopped since.
    bool isPlaying = false;
};

}  // namespace courtrover
