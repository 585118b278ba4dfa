#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;

// One sound being played: a source's clip or one of its one-shots.
struct AudioVoice {
    uint64_t id = 0;
    const AudioClip* clip = nullptr;
    // Everything applied: the source's volume (and one-shot scale), mute, the mixer group's gain, the
    // listener's volume and the fall-off with distance as far as the source is spatial.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float spatialBlend = 0;
    float panStereo = 0;
    int priority = 128;
    Vector3 position;
    // Seconds into the clip.
    double time = 0;
    // Held by the source's pause or the listener's.
    bool paused = false;
};

// Where sound goes: a sound device, or nowhere. The engine tells it when voices start, stop and pause, and
// once a frame, after the sources advanced, what every sounding voice is like now.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void VoiceStarted(const AudioVoice& voice) = 0;
    virtual void VoiceStopped(uint64_t voiceId) = 0;
    virtual void VoicePaused(uint64_t voiceId, bool paused) = 0;
    virtual void Update(const std::vector<AudioVoice>& voices) = 0;
};

// Plays nothing; headless runs use it.
class NullAudioBackend final : public AudioBackend {
public:
    void VoiceStarted(const AudioVoice& /*voice*/) override {}
    void VoiceStopped(uint64_t /*voiceId*/) override {}
    void VoicePaused(uint64_t /*voiceId*/, bool /*paused*/) override {}
    void Update(const std::vector<AudioVoice>& /*voices*/) override {}
};

}  // namespace engine
