#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/core/Component.h"

namespace engine {

class Animation;

enum class PlayMode { StopSameLayer, StopAll };

// One clip of a clip player, with its own playback values.
class AnimationState {
public:
    const std::string& Name() const { return name_; }
    const AnimationClip& Clip() const { return clip_; }
    float Length() const { return clip_.length; }

    // Seconds since the clip started; past the length for clips that loop.
    float Time() const { return static_cast<float>(time_); }
    // A jump: events between the old and the new time do not fire, one exactly at the new time does.
    void SetTime(float seconds);
    float NormalizedTime() const { return static_cast<float>(time_ / clip_.length); }
    void SetNormalizedTime(float normalizedTime) { SetTime(normalizedTime * clip_.length); }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Default takes the player's wrap mode.
    WrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    // Playing.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    float Weight() const { return weight_; }
    void SetWeight(float weight) { weight_ = weight; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

private:
    friend class Animation;
    AnimationState(std::string name, AnimationClip clip);

    std::string name_;
    AnimationClip clip_;
    double time_ = 0;
    double eventCursor_ = 0;  // normalised time up to which events have fired
    bool fresh_ = true;       // an event exactly at the cursor is still due
    float speed_ = 1;
    WrapMode wrapMode_ = WrapMode::Default;
    bool enabled_ = false;
    float weight_ = 0;
    float fadeTarget_ = 1;
    float fadeSpeed_ = 0;  // weight per second; 0 when not fading
    int layer_ = 0;
    bool retired_ = false;  // removed while the player was advancing
};

// The legacy clip player: clips by name, played, stopped and cross-faded, each for its authored length,
// advancing in the component's Update by the scaled frame time. A clip that wraps Once stops at its end
// and rewinds; Loop and PingPong go on; ClampForever stays playing at its end. Events go to the handlers
// registered by function name, then to the IAnimationEventReceiver components on the object. After each
// advance a playing clip's curves set their values at its time, mixed by its weight into what the value
// holds (a clip that stops at its end sets its end values first); a curve whose object or component is
// missing (a row the panel does not have) is skipped.
class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    // Adds a clip under a name (replacing one of that name); the first clip added becomes the default clip.
    void AddClip(AnimationClip clip, std::string name);
    void AddClip(AnimationClip clip);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }

    // The default clip, played by Play() and automatically when the component is enabled.
    const std::string& DefaultClip() const { return defaultClip_; }
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    bool PlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }
    // The wrap mode of clips whose own mode is Default (itself Default: once).
    WrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

    // Plays a clip at full weight; a clip already playing is not rewound. Answers false for an unknown clip.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the clip in and the others (of its layer, or all) out over fadeLength seconds.
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    // Stopping rewinds.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Sets the values the playing clips' curves hold at their current times (after a SetTime, say); no
    // event fires.
    void Sample();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    Connection AddEventHandler(std::string functionName, AnimationEventHandlers::Handler handler);
    void RemoveEventHandler(Connection connection);

    // Moves every playing clip on by the seconds now (tests); Update does it with the frame time.
    void Advance(float deltaTime);

    void OnEnable() override;
    void Update() override;

private:
    WrapMode EffectiveWrapMode(const AnimationState& state) const;
    void StopState(AnimationState& state);
    void StopOthers(const AnimationState& keep, PlayMode mode, float fadeLength);
    bool AdvanceState(AnimationState& state, double deltaTime);
    void WriteCurves(const AnimationState& state, double time);

    std::vector<std::unique_ptr<AnimationState>> states_;
    // Clips removed or replaced while advancing live until the advance returns.
    std::vector<std::unique_ptr<AnimationState>> retired_;
    bool advancing_ = false;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Default;
    AnimationEventHandlers handlers_;
};

}  // namespace engine
