#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationEventHandlers.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// What a timeline does at its end: Hold stays at the end and keeps playing, Loop starts over, None stops
// (and rewinds to the initial time).
enum class DirectorWrapMode { Hold, Loop, None };
// GameTime: scaled frame time; UnscaledGameTime: unscaled; Manual: only Advance moves it.
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
enum class PlayState { Paused, Playing };

// Plays a timeline asset, advancing in the component's Update by the frame time times its speed. Each
// signal fires once per pass over its time (a loop passes again; one frame may pass several signals or
// wrap), as an AnimationEvent named after the signal (isFiredByTimeline set) delivered to the handlers
// added here and to the IAnimationEventReceiver components of the signal's receiving object.
class PlayableDirector : public Component {
public:
    PlayableDirector();
    ~PlayableDirector() override;

    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> timeline);
    // By name through TimelineAssets::Load.
    void SetPlayableAsset(std::string_view name);
    const std::shared_ptr<const TimelineAsset>& PlayableAsset() const { return timeline_; }

    double Duration() const { return timeline_ ? timeline_->duration : 0; }
    double Time() const { return time_; }
    // A jump (kept within 0..duration): signals in between do not fire, one exactly at the new time does.
    void SetTime(double time);
    double InitialTime() const { return initialTime_; }
    void SetInitialTime(double time) { initialTime_ = time; }
    // The playback speed of the whole timeline (at least 0).
    double Speed() const { return speed_; }
    void SetSpeed(double speed) { speed_ = speed > 0 ? speed : 0; }
    DirectorWrapMode ExtrapolationMode() const { return wrapMode_; }
    void SetExtrapolationMode(DirectorWrapMode mode) { wrapMode_ = mode; }
    DirectorUpdateMode TimeUpdateMode() const { return updateMode_; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }
    // Whether the director starts playing when its object first wakes (off unless set).
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    PlayState State() const { return state_; }
    bool IsPlaying() const { return state_ == PlayState::Playing; }

    // From the initial time when stopped; goes on from where it was when paused.
    void Play();
    void Play(std::shared_ptr<const TimelineAsset> timeline);
    void Pause();
    void Resume();
    // Stops and rewinds to the initial time; the stopped event follows (only when it was playing or paused).
    void Stop();

    // The object that receives a track's signals; nothing unbinds it.
    void SetGenericBinding(std::string_view track, SceneObject* object);
    SceneObject* GetGenericBinding(std::string_view track) const;

    Connection AddSignalHandler(std::string signalName, AnimationEventHandlers::Handler handler);
    void RemoveSignalHandler(Connection connection);

    Event<PlayableDirector, PlayableDirector&>& played() { return played_; }
    Event<PlayableDirector, PlayableDirector&>& paused() { return paused_; }
    Event<PlayableDirector, PlayableDirector&>& stopped() { return stopped_; }

    // Moves a playing timeline on by the seconds (times its speed) now.
    void Advance(double deltaTime);

    void Awake() override;
    void Update() override;

private:
    bool FireSignals(double from, double to, bool includeFrom);
    bool FireSignal(const TimelineSignal& signal);
    bool FireSpan(double to);

    std::shared_ptr<const TimelineAsset> timeline_;
    double time_ = 0;
    double initialTime_ = 0;
    double speed_ = 1;
    double cursor_ = 0;    // time up to which signals have fired
    bool fresh_ = true;    // a signal exactly at the cursor is still due
    bool active_ = false;  // playing or paused, not stopped
    bool advancing_ = false;
    // Changes on every jump, stop or new timeline, so that a step in progress stops firing.
    uint64_t generation_ = 0;
    PlayState state_ = PlayState::Paused;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
    bool playOnAwake_ = false;
    std::vector<std::pair<std::string, Ref<SceneObject>>> bindings_;
    AnimationEventHandlers handlers_;
    Event<PlayableDirector, PlayableDirector&> played_;
    Event<PlayableDirector, PlayableDirector&> paused_;
    Event<PlayableDirector, PlayableDirector&> stopped_;
};

}  // namespace engine
