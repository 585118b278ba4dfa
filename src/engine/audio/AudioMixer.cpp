/*
 * Works out parameter values on demand: nothing is stepped per frame, and each read interpolates
 * by the clock from stored start values toward the target snapshot. An override from SetFloat
 * hides that result without stopping the transition beneath it. A group finds its volume by
 * searching the mixer's parameters for its own pointer, then multiplies gains up the parent chain.
 * The mixer owns its groups and snapshots while they refer back to it weakly, so they must ask for
 * it on each use.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float kSilenceDecibels = -80;
}  // namespace

std::string AudioMixerGroup::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

float AudioMixerGroup::VolumeDecibels() const {
    const auto mixer = mixer_.lock();
    return mixer ? mixer->GroupVolume(*this) : 0.0f;
}

float AudioMixerGroup::Gain() const {
    const float own = AudioMixer::DecibelsToGain(VolumeDecibels());
    // Gains multiply where decibels would add: -20 dB under a parent at -20 dB gives 0.1 * 0.1 =
    // 0.01. A parent with gain 0 silences all groups below it.
    return parent_ ? own * parent_->Gain() : own;
}

void AudioMixerSnapshot::TransitionTo(float timeToReach) {
    if (const auto mixer = mixer_.lock()) {
        // Finds the shared pointer that owns this snapshot, since the mixer holds its target as
        // one. A snapshot that is not in the mixer's list changes nothing.
        for (const auto& snapshot : mixer->snapshots_) {
            if (snapshot.get() == this) mixer->TransitionTo(snapshot, timeToReach);
        }
    }
}

float AudioMixerSnapshot::Value(std::string_view parameter) const {
    if (auto found = values_.find(parameter); found != values_.end()) return found->second;
    const auto mixer = mixer_.lock();
    if (!mixer) return 0;
    auto definition = mixer->parameters_.find(parameter);
    return definition == mixer->parameters_.end() ? 0.0f : definition->second.defaultValue;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    std::shared_ptr<AudioMixer> mixer(new AudioMixer());
    mixer->name = std::move(name);
    // The master group must stay first, because MasterGroup() returns the front of the list.
    mixer->groups_.push_back(std::make_shared<AudioMixerGroup>("Master", mixer, nullptr));
    return mixer;
}

void AudioMixer::SetUpdateMode(AudioMixerUpdateMode mode) {
    if (mode == updateMode_) return;
    // The elapsed time and the standing values must be read before updateMode_ changes, because
    // Now() switches clocks with it. A 4 s transition that is 1.5 s old then has 2.5 s left on the
    // new clock.
    const double elapsed = Now() - transitionStart_;
    std::map<std::string, float, std::less<>> standing;
    for (const auto& [parameter, definition] : parameters_)
        standing[parameter] = SnapshotValue(parameter, definition);
    updateMode_ = mode;
    transitionFrom_ = std::move(standing);
    transitionDuration_ = std::max(0.0, transitionDuration_ - elapsed);
    transitionStart_ = Now();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string groupName,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
    AudioMixerGroup* under = MasterGroup().get();
    if (parent && std::find(groups_.begin(), groups_.end(), parent) != groups_.end()) under = parent.get();
    // The parent is a bare pointer, which holds because the mixer never removes a group from its
    // list.
    groups_.push_back(std::make_shared<AudioMixerGroup>(std::move(groupName), weak_from_this(), under));
    return groups_.back();
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : groups_) {
        if (group->Path().find(subPath) != std::string::npos) found.push_back(group);
    }
    return found;
}

void AudioMixer::ExposeParameter(std::string parameter, float defaultValue) {
    // Exposing a name again replaces its entry, which also drops an override set on it.
    parameters_[std::move(parameter)] = Parameter{defaultValue, nullptr, false, 0};
}

void AudioMixer::ExposeGroupVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group) {
    parameters_[std::move(parameter)] = Parameter{0, group.get(), false, 0};
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    found->second.overridden = true;
    found->second.overrideValue = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    value = CurrentValue(found->first, found->second);
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    // The transition kept running under the override, so the parameter jumps to where the
    // snapshots stand now.
    found->second.overridden = false;
    return true;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::AddSnapshot(
    std::string snapshotName, std::map<std::string, float, std::less<>> values) {
    snapshots_.push_back(
        std::make_shared<AudioMixerSnapshot>(std::move(snapshotName), weak_from_this(), std::move(values)));
    if (!target_) target_ = snapshots_.back();
    return snapshots_.back();
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view snapshotName) const {
    for (const auto& snapshot : snapshots_) {
        if (snapshot->name == snapshotName) return snapshot;
    }
    return nullptr;
}

void AudioMixer::TransitionTo(const std::shared_ptr<AudioMixerSnapshot>& snapshot, float timeToReach) {
    if (!snapshot || snapshot->GetAudioMixer().get() != this) return;
    // Start from wherever the parameters stand, also halfway through another transition.
    std::map<std::string, float, std::less<>> from;
    for (const auto& [parameter, definition] : parameters_)
        from[parameter] = SnapshotValue(parameter, definition);
    // These fields change only after the loop, because SnapshotValue reads them. It ignores
    // overrides, so a value from SetFloat never becomes a starting point.
    transitionFrom_ = std::move(from);
    transitionStart_ = Now();
    transitionDuration_ = std::max(0.0f, timeToReach);
    target_ = snapshot;
}

double AudioMixer::Now() const {
    // Without an engine the clock stands at 0, so a timed transition stays at its start values.
    if (!Engine::HasCurrent()) return 0;
    return updateMode_ == AudioMixerUpdateMode::UnscaledTime ? static_cast<double>(Time::UnscaledTime())
                                                             : Time::ScaledTimeAsDouble();
}

float AudioMixer::SnapshotValue(std::string_view parameter, const Parameter& definition) const {
    if (!target_) return definition.defaultValue;
    const float to = target_->Value(parameter);
    auto from = transitionFrom_.find(parameter);
    // A parameter exposed after the transition began has no start value and takes the target's at
    // once.
    if (from == transitionFrom_.end() || transitionDuration_ <= 0) return to;
    // Summed frame times may miss the end by a rounding step; that counts as arrived.
    const double elapsed = Now() - transitionStart_;
    if (elapsed + 1e-6 >= transitionDuration_) return to;
    // Volumes move linearly in decibels, not in gain: from -40 to 0, 1 s into 4 s, gives -30. The
    // lower bound of 0 holds the start value if the clock reads earlier than the start.
    return Mathf::LerpUnclamped(from->second, to,
                                static_cast<float>(std::max(0.0, elapsed / transitionDuration_)));
}

float AudioMixer::CurrentValue(std::string_view parameter, const Parameter& definition) const {
    return definition.overridden ? definition.overrideValue : SnapshotValue(parameter, definition);
}

float AudioMixer::GroupVolume(const AudioMixerGroup& group) const {
    for (const auto& [parameter, definition] : parameters_) {
        // When several parameters name the same group, the first in name order decides.
        if (definition.group == &group) return CurrentValue(parameter, definition);
    }
    return 0;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The formula alone would still give 0.0001 at -80 dB, so the floor is cut to a true 0.
    if (decibels <= kSilenceDecibels) return 0;
    return Mathf::Pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
    // The logarithm has no finite value at 0 or below, so such gains map to the floor.
    if (gain <= 0) return kSilenceDecibels;
    return std::max(kSilenceDecibels, 20.0f * Mathf::Log10(gain));
}

}  // namespace engine
