#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Mixes the engine's voices into interleaved float samples for a sound device: each voice's clip samples
// at its volume (which already holds the mixer group, the listener and the distance), its pitch (a
// resampling step; negative plays backwards), looping or ending at the clip's end, panned between the left
// and right channels. Clips without sample data stay silent.
//
// The main thread tells it about voices (the AudioBackend calls); a device thread calls Mix. Voices keep
// their own hold on the clip's samples, so a clip changed or freed meanwhile never pulls them away. A voice
// plays on by the device's clock; when the engine's time of it moves away by more than kResyncSeconds (a
// seek), the voice jumps there.
class VoiceMixer {
public:
    static constexpr double kResyncSeconds = 0.25;

    // One channel (mono) or two (left, right) at the sample rate.
    VoiceMixer(int sampleRate, int channels);

    void Start(const AudioVoice& voice);
    void Stop(uint64_t voiceId);
    void Pause(uint64_t voiceId, bool paused);
    void Update(const std::vector<AudioVoice>& voices);

    // Fills frames × channels samples (overwriting what is there), clamped to -1..1.
    void Mix(float* out, int frames);

    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // Voices sounding or paused.
    int VoiceCount() const;

private:
    struct Voice {
        uint64_t id = 0;
        std::shared_ptr<const std::vector<float>> samples;
        int clipChannels = 1;
        int clipFrames = 0;
        int clipRate = 1;
        // In clip frames.
        double position = 0;
        float volume = 1;
        float pitch = 1;
        float pan = 0;
        bool loop = false;
        bool paused = false;
    };

    void Apply(Voice& voice, const AudioVoice& state) const;
    Voice* Find(uint64_t voiceId);
    // Adds the voice into out; false once it has ended.
    bool MixVoice(Voice& voice, float* out, int frames) const;

    int sampleRate_;
    int channels_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
};

// An AudioBackend that hands everything to a mixer.
class MixingAudioBackend : public AudioBackend {
public:
    explicit MixingAudioBackend(VoiceMixer& mixer) : mixer_(mixer) {}
    void VoiceStarted(const AudioVoice& voice) override { mixer_.Start(voice); }
    void VoiceStopped(uint64_t voiceId) override { mixer_.Stop(voiceId); }
    void VoicePaused(uint64_t voiceId, bool paused) override { mixer_.Pause(voiceId, paused); }
    void Update(const std::vector<AudioVoice>& voices) override { mixer_.Update(voices); }

private:
    VoiceMixer& mixer_;
};

}  // namespace engine
