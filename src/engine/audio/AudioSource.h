#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1 };

// Plays clips from its object. Its clip plays from Play() until Stop(), or by itself until the clip's end
// (pitch 2 gets there in half the time); a looping clip starts over. One-shots play over it, each once.
// Time runs in real (unscaled) seconds times the pitch; see AudioSystem for when it advances.
//
// A source plays only while enabled on an active object: disabling it stops it, and enabling it plays its
// clip when it plays on awake. The source counts as playing while its clip or a one-shot sounds, or a
// delayed start waits; a paused source does not.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Another clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // 0..1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // -3..3; negative pitches play backwards.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // A muted source plays on in silence.
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    // 0: plain (no position), 1: fully placed in the world.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    // -1 (left) .. 1 (right).
    float PanStereo() const { return panStereo_; }
    void SetPanStereo(float pan);
    // 0 (most important) .. 256.
    int Priority() const { return priority_; }
    void SetPriority(int priority);
    float MinDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    AudioRolloffMode RolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
    bool IgnoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }
    bool IgnoreListenerVolume() const { return ignoreListenerVolume_; }
    void SetIgnoreListenerVolume(bool ignore) { ignoreListenerVolume_ = ignore; }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return outputGroup_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { outputGroup_ = std::move(group); }

    // Plays the clip from its start (again, when it plays already).
    void Play();
    // Plays the clip from its start after the given real seconds.
    void PlayDelayed(float delay);
    // Stops the clip and the one-shots; the time goes back to the start.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays, at the source's volume times the scale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // Plays a clip once at a point, from a new object that goes away when the clip has ended.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1);

    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into the clip; setting it seeks (kept within the clip).
    float Time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    int TimeSamples() const;
    void SetTimeSamples(int samples);

    // The volume that reaches the speakers now: volume, mute, mixer group, listener volume and distance.
    float EffectiveVolume() const { return EffectiveVolume(1); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Sound holds while the application is paused: the time away does not count.
    void OnApplicationPause(bool paused) override;

private:
    friend class AudioSystem;

    struct OneShot {
        uint64_t id;
        std::shared_ptr<AudioClip> clip;
        double time;
        float volumeScale;
    };

    bool CanPlay(const char* call) const;
    void StartClip(AudioPlayEvent event);
    void EndClip(bool stopped);
    void Record(AudioPlayEvent event, const AudioClip* clip, float volume) const;
    void Join();
    // One frame of real time.
    void Advance(double seconds);
    bool Sounding() const;
    float EffectiveVolume(float scale) const;
    float DistanceAttenuation() const;
    AudioVoice Voice(uint64_t id, const AudioClip& clip, double time, float scale, bool loop) const;
    void CollectVoices(std::vector<AudioVoice>& voices) const;
    void NotifyPaused(bool paused) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0;
    float panStereo_ = 0;
    int priority_ = 128;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    bool ignoreListenerPause_ = false;
    bool ignoreListenerVolume_ = false;
    std::shared_ptr<AudioMixerGroup> outputGroup_;

    // The clip's voice: 0 while it does not sound.
    uint64_t voiceId_ = 0;
    double time_ = 0;
    double delay_ = -1;  // seconds until a delayed start; negative: none
    bool paused_ = false;
    bool joined_ = false;
    bool destroyWhenDone_ = false;
    double applicationPausedAt_ = -1;  // clock seconds; negative: not paused
    double applicationPausedFor_ = 0;  // seconds away not yet taken off the next frame
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
