/*
 * Keeps a sound's dimensions and, once written, its interleaved samples. The buffer is created by
 * the first SetData; until then reads give silence. It can be shared with outside readers, so
 * writes copy it when someone else holds it. Lookup by name is left to the current AudioSystem.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

// Raising channels and frequency to at least 1 keeps Length from dividing by zero; a negative
// length becomes an empty clip.
AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : name(std::move(name)),
      samples_(std::max(0, lengthSamples)),
      channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency);
}

float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(samples_) / frequency_);
}

bool AudioClip::LoadAudioData() {
    // Failed is sticky here: only SetLoadState can leave it.
    if (loadState_ == AudioDataLoadState::Failed) return false;
    loadState_ = AudioDataLoadState::Loaded;
    return true;
}

bool AudioClip::UnloadAudioData() {
    if (loadState_ == AudioDataLoadState::Failed) return false;
    loadState_ = AudioDataLoadState::Unloaded;
    // This drops only the clip's own reference; a holder of SampleData keeps its samples.
    data_.reset();
    return true;
}

size_t AudioClip::SampleValues() const {
    return static_cast<size_t>(samples_) * static_cast<size_t>(channels_);
}

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    // Offsets count samples per channel, so offset 100 in a stereo clip starts at value 200.
    const size_t start = static_cast<size_t>(std::max(0, offsetSamples)) * static_cast<size_t>(channels_);
    if (offsetSamples < 0 || start + data.size() > SampleValues()) return false;
    // Samples handed out stay as they were: the write goes to a copy while anyone else holds them.
    if (!data_ || data_->size() != SampleValues()) {
        // The buffer spans the whole clip, so parts not yet written are silent.
        data_ = std::make_shared<std::vector<float>>(SampleValues(), 0.0f);
    } else if (data_.use_count() > 1) {
        data_ = std::make_shared<std::vector<float>>(*data_);
    }
    std::copy(data.begin(), data.end(), data_->begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

// The size of data sets how much is read; on false it is left untouched.
bool AudioClip::GetData(std::vector<float>& data, int offsetSamples) const {
    const size_t start = static_cast<size_t>(std::max(0, offsetSamples)) * static_cast<size_t>(channels_);
    if (offsetSamples < 0 || start + data.size() > SampleValues()) return false;
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = data_ ? (*data_)[start + i] : 0.0f;
    return true;
}

void AudioClip::Register(std::shared_ptr<AudioClip> clip) {
    AudioSystem::Current().RegisterClip(std::move(clip));
}

std::shared_ptr<AudioClip> AudioClip::Find(std::string_view name) {
    return AudioSystem::Current().FindClip(name);
}

}  // namespace engine
