/*
 * Start turns an engine voice into a mixer voice with its own playing position, Update and Pause
 * adjust it, and Mix moves it forward while adding its samples to the output. Voices leave the
 * list through Stop or when Mix finds that they ended. One mutex guards the list, since the calls
 * come from different threads; Find, and Apply on a stored voice, take no lock themselves and need
 * the caller to hold it.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

// The rate is kept at 1 or more because MixVoice divides by it.
VoiceMixer::VoiceMixer(int sampleRate, int channels)
    : sampleRate_(std::max(1, sampleRate)), channels_(std::clamp(channels, 1, 2)) {}

void VoiceMixer::Apply(Voice& voice, const AudioVoice& state) const {
    voice.volume = state.volume;
    voice.pitch = state.pitch;
    voice.pan = std::clamp(state.panStereo, -1.0f, 1.0f);
    voice.loop = state.loop;
    voice.paused = state.paused;
    // Far from where the engine has it: the game moved the voice.
    const double length = static_cast<double>(voice.clipFrames) / voice.clipRate;
    double apart = state.time - voice.position / voice.clipRate;
    // Takes the shorter way round the loop. In a 2 s loop with the engine at 1.95 s and the mixer
    // at 0.05 s, apart goes from 1.9 to -0.1, so a wrap is not taken for a seek.
    if (voice.loop && length > 0) apart = std::remainder(apart, length);
    if (std::abs(apart) > kResyncSeconds) voice.position = state.time * voice.clipRate;
}

VoiceMixer::Voice* VoiceMixer::Find(uint64_t voiceId) {
    for (Voice& voice : voices_) {
        if (voice.id == voiceId) return &voice;
    }
    return nullptr;
}

void VoiceMixer::Start(const AudioVoice& state) {
    if (!state.clip) return;
    auto samples = state.clip->SampleData();
    const int channels = state.clip->Channels();
    const int frames = state.clip->Samples();
    // MixVoice indexes the samples without a bounds check, so a clip whose data is shorter than
    // its frame count is refused here.
    if (!samples || frames <= 0 ||
        samples->size() < static_cast<size_t>(frames) * static_cast<size_t>(channels))
        return;
    Voice voice;
    voice.id = state.id;
    voice.samples = std::move(samples);
    voice.clipChannels = channels;
    voice.clipFrames = frames;
    voice.clipRate = state.clip->Frequency();
    // Set before Apply, which then finds no distance to the engine's time and leaves the position
    // alone.
    voice.position = state.time * voice.clipRate;
    Apply(voice, state);
    const std::lock_guard lock(mutex_);
    // Starting an id that is already present replaces that voice, so an id is never mixed twice.
    if (Voice* existing = Find(state.id)) {
        *existing = std::move(voice);
    } else {
        voices_.push_back(std::move(voice));
    }
}

void VoiceMixer::Stop(uint64_t voiceId) {
    // Declared before the lock so that it is destroyed after it: freeing a large buffer does not
    // keep Mix waiting.
    std::shared_ptr<const std::vector<float>> released;  // freed outside the lock
    const std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end(); ++it) {
        if (it->id == voiceId) {
            released = std::move(it->samples);
            voices_.erase(it);
            return;
        }
    }
}

void VoiceMixer::Pause(uint64_t voiceId, bool paused) {
    const std::lock_guard lock(mutex_);
    if (Voice* voice = Find(voiceId)) voice->paused = paused;
}

void VoiceMixer::Update(const std::vector<AudioVoice>& voices) {
    const std::lock_guard lock(mutex_);
    for (const AudioVoice& state : voices) {
        // Ids not in the list are passed over, so a voice that has ended here is not revived by
        // the engine still reporting it.
        if (Voice* voice = Find(state.id)) Apply(*voice, state);
    }
}

int VoiceMixer::VoiceCount() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

bool VoiceMixer::MixVoice(Voice& voice, float* out, int frames) const {
    const std::vector<float>& samples = *voice.samples;
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device steps by 0.5.
    const double step = static_cast<double>(voice.pitch) * voice.clipRate / sampleRate_;
    const double end = voice.clipFrames;
    // Panning only lowers the far side: pan 0.5 gives left half the volume and right all of it,
    // and pan 0 leaves both full.
    const float left = voice.volume * (voice.pan > 0 ? 1 - voice.pan : 1);
    const float right = voice.volume * (voice.pan < 0 ? 1 + voice.pan : 1);
    const auto channels = static_cast<size_t>(voice.clipChannels);
    const auto sample = [&](size_t frame, size_t channel) {
        // A mono clip has only channel 0, so the right side reads that one too.
        return samples[frame * channels + std::min(channel, channels - 1)];
    };
    for (int frame = 0; frame < frames; ++frame) {
        // Tested before reading, as the last step, or a jump in Apply, may have left the clip at
        // either end.
        if (voice.position >= end || voice.position < 0) {
            if (!voice.loop) return false;
            voice.position = std::fmod(voice.position, end);
            // fmod keeps the sign: playing backwards in a 100-frame clip, -0.5 becomes 99.5.
            if (voice.position < 0) voice.position += end;
        }
        // Between the two nearest frames (the last one blends toward the first when looping).
        const auto at = static_cast<size_t>(voice.position);
        const size_t next = at + 1 < static_cast<size_t>(voice.clipFrames) ? at + 1 : (voice.loop ? 0 : at);
        // At position 10.25 the result is three quarters of frame 10 and one quarter of frame 11.
        const auto blend = static_cast<float>(voice.position - static_cast<double>(at));
        const auto value = [&](size_t channel) {
            return sample(at, channel) + (sample(next, channel) - sample(at, channel)) * blend;
        };
        float* slot = out + static_cast<size_t>(frame) * static_cast<size_t>(channels_);
        if (channels_ == 1) {
            slot[0] += value(0) * voice.volume;
        } else {
            slot[0] += value(0) * left;
            slot[1] += value(1) * right;
        }
        voice.position += step;
    }
    return true;
}

void VoiceMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels_), 0.0f);
    // Outlives the locked block below, so samples of ended voices are freed after the mutex is
    // released.
    std::vector<std::shared_ptr<const std::vector<float>>> ended;
    {
        const std::lock_guard lock(mutex_);
        for (auto it = voices_.begin(); it != voices_.end();) {
            if (it->paused) {
                ++it;
                continue;
            }
            if (!MixVoice(*it, out, frames)) {
                ended.push_back(std::move(it->samples));
                it = voices_.erase(it);
                continue;
            }
            ++it;
        }
    }
    // Clamps the finished sum, not each voice: 0.8 and -0.5 give 0.3, while 0.8 and 0.7 are cut to
    // 1. It touches only out, so no lock is needed.
    for (size_t i = 0; i < static_cast<size_t>(frames) * static_cast<size_t>(channels_); ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
