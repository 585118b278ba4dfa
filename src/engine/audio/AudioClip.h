#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

// A sound: its length in samples per channel, channel count and sample rate, and (when a sound device
// needs them) the samples themselves. Headless, a clip is its length; sources play it for exactly that.
class AudioClip {
public:
    AudioClip(std::string name, int lengthSamples, int channels, int frequency);
    // A clip with its sample data loaded.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);

    std::string name;

    // Seconds.
    float Length() const;
    int Samples() const { return samples_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }

    AudioDataLoadState LoadState() const { return loadState_; }
    // What an asset load reports while it fetches the data (or when it failed).
    void SetLoadState(AudioDataLoadState state) { loadState_ = state; }
    // False for a clip whose data failed to load.
    bool LoadAudioData();
    bool UnloadAudioData();

    // Interleaved samples from a sample offset; false when they do not fit the clip.
    bool SetData(const std::vector<float>& data, int offsetSamples);
    bool GetData(std::vector<float>& data, int offsetSamples) const;
    // The interleaved samples as they are now, Samples() × Channels() of them, shared with whoever holds
    // them (a sound device mixing on its own thread); a later SetData writes to a copy. Nothing while the
    // clip holds no data.
    std::shared_ptr<const std::vector<float>> SampleData() const { return data_; }

    // The run's clips by name (the catalogue registers them as they load).
    static void Register(std::shared_ptr<AudioClip> clip);
    static std::shared_ptr<AudioClip> Find(std::string_view name);

private:
    size_t SampleValues() const;

    int samples_;
    int channels_;
    int frequency_;
    AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
    std::shared_ptr<std::vector<float>> data_;
};

}  // namespace engine
