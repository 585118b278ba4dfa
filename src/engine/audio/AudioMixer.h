#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// A channel strip of a mixer: sources routed to it are attenuated by its volume and its parents'.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer, AudioMixerGroup* parent)
        : name(std::move(name)), mixer_(std::move(mixer)), parent_(parent) {}

    std::string name;

    std::shared_ptr<AudioMixer> GetAudioMixer() const { return mixer_.lock(); }
    // Nothing for the master group.
    AudioMixerGroup* Parent() const { return parent_; }
    // Names from the master group down, joined by '/'.
    std::string Path() const;
    // The group's own volume in decibels (0 unless an exposed parameter or a snapshot says otherwise).
    float VolumeDecibels() const;
    // The linear gain of this group and all its parents.
    float Gain() const;

private:
    std::weak_ptr<AudioMixer> mixer_;
    AudioMixerGroup* parent_;
};

// A stored set of the mixer's parameter values that the mixer can move to over time.
class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(std::string name, std::weak_ptr<AudioMixer> mixer,
                       std::map<std::string, float, std::less<>> values)
        : name(std::move(name)), mixer_(std::move(mixer)), values_(std::move(values)) {}

    std::string name;

    std::shared_ptr<AudioMixer> GetAudioMixer() const { return mixer_.lock(); }
    // Moves every parameter of the mixer linearly from its present value to this snapshot's over the
    // given seconds (at once for 0).
    void TransitionTo(float timeToReach);
    // This snapshot's value of a parameter; the parameter's default when it stores none.
    float Value(std::string_view parameter) const;

private:
    friend class AudioMixer;
    std::weak_ptr<AudioMixer> mixer_;
    std::map<std::string, float, std::less<>> values_;
};

enum class AudioMixerUpdateMode { Normal = 0, UnscaledTime = 1 };

// A mixer asset: groups under a master group, exposed parameters (in decibels where they are volumes) and
// snapshots. A parameter follows the snapshots (the first snapshot added is where the mixer starts) until a
// script sets it with SetFloat; from then on it keeps that value until ClearFloat hands it back to the
// snapshots. Transitions run on scaled time, or on real time in UnscaledTime mode.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // A mixer with its "Master" group.
    static std::shared_ptr<AudioMixer> Create(std::string name);

    std::string name;

    AudioMixerUpdateMode UpdateMode() const { return updateMode_; }
    // A transition under way carries on from where it stands, on the other clock.
    void SetUpdateMode(AudioMixerUpdateMode mode);

    const std::shared_ptr<AudioMixerGroup>& MasterGroup() const { return groups_.front(); }
    // Under the master group unless a parent of this mixer is given.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string groupName,
                                              const std::shared_ptr<AudioMixerGroup>& parent = nullptr);
    // The groups whose path contains the text; all of them for an empty text.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // A parameter scripts may set, with its value where no snapshot says otherwise.
    void ExposeParameter(std::string parameter, float defaultValue);
    // A parameter that is the group's volume in decibels (default 0 dB).
    void ExposeGroupVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group);
    // False for a parameter the mixer does not expose.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;
    bool ClearFloat(std::string_view parameter);

    // Parameters the snapshot does not list keep their defaults in it.
    std::shared_ptr<AudioMixerSnapshot> AddSnapshot(std::string snapshotName,
                                                    std::map<std::string, float, std::less<>> values);
    std::shared_ptr<AudioMixerSnapshot> FindSnapshot(std::string_view snapshotName) const;
    // The snapshot the mixer is at or moving to.
    std::shared_ptr<AudioMixerSnapshot> TargetSnapshot() const { return target_; }
    void TransitionTo(const std::shared_ptr<AudioMixerSnapshot>& snapshot, float timeToReach);

    // Decibels to a linear gain and back; -80 dB and below is silence.
    static float DecibelsToGain(float decibels);
    static float GainToDecibels(float gain);

private:
    friend class AudioMixerGroup;
    friend class AudioMixerSnapshot;

    struct Parameter {
        float defaultValue = 0;
        const AudioMixerGroup* group = nullptr;
        bool overridden = false;
        float overrideValue = 0;
    };

    AudioMixer() = default;
    double Now() const;
    // What the snapshots make of a parameter right now.
    float SnapshotValue(std::string_view parameter, const Parameter& definition) const;
    float CurrentValue(std::string_view parameter, const Parameter& definition) const;
    float GroupVolume(const AudioMixerGroup& group) const;

    AudioMixerUpdateMode updateMode_ = AudioMixerUpdateMode::Normal;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::vector<std::shared_ptr<AudioMixerSnapshot>> snapshots_;
    std::shared_ptr<AudioMixerSnapshot> target_;
    // The transition under way: from the values at its start to the target's over its duration.
    std::map<std::string, float, std::less<>> transitionFrom_;
    double transitionStart_ = 0;
    double transitionDuration_ = 0;
};

}  // namespace engine
