/*
 * Moves a clock along a timeline and sends out the signals it passes. Advance turns a frame's
 * seconds into one or more spans, FireSpan moves the cursor over a span, and FireSignals picks the
 * due signals for FireSignal to deliver. Receivers run in the middle of a step and may call back
 * into the director, so a step remembers generation_ and gives up once SetTime, Stop or a new
 * timeline has changed it.
 */
#include "engine/anim/PlayableDirector.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Seconds of slack for rounding: a clock that lands a hair short of a signal or of the end counts
// as having reached it.
constexpr double kTimeTolerance = 1e-6;
// A zero-length loop, or a tiny one under a long step, would otherwise pass without end.
constexpr int kMaxPassesPerUpdate = 1000;
}  // namespace

PlayableDirector::PlayableDirector() = default;
PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> timeline) {
    // Stop comes first, while the old timeline is still in place, so stopped handlers see the one
    // that ended. SetTime below then clamps the initial time to the new duration.
    Stop();
    timeline_ = std::move(timeline);
    SetTime(initialTime_);
}

void PlayableDirector::SetPlayableAsset(std::string_view name) {
    SetPlayableAsset(TimelineAssets::Load(name));
}

void PlayableDirector::SetTime(double time) {
    time_ = std::clamp(time, 0.0, Duration());
    cursor_ = time_;
    fresh_ = true;
    ++generation_;
}

void PlayableDirector::Play() {
    if (!timeline_) {
        detail::WarnOncePerRun("director without timeline|" + Owner().Name(),
                               "PlayableDirector: \"" + Owner().Name() + "\" has no timeline to play");
        return;
    }
    if (state_ == PlayState::Playing) return;
    // A stopped director starts from time_, with a signal exactly there still due. A paused one
    // skips this and keeps its cursor, so nothing it has fired comes again.
    if (!active_) {
        active_ = true;
        cursor_ = time_;
        fresh_ = true;
        ++generation_;
    }
    state_ = PlayState::Playing;
    played_.Raise(*this);
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> timeline) {
    SetPlayableAsset(std::move(timeline));
    Play();
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    // generation_ stays as it is, so a receiver that pauses lets the step in progress run to its
    // end.
    state_ = PlayState::Paused;
    paused_.Raise(*this);
}

void PlayableDirector::Resume() {
    if (active_ && state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
    if (!active_) return;
    // Cleared before the event is raised, so a Stop called from a stopped handler returns at once.
    active_ = false;
    state_ = PlayState::Paused;
    SetTime(initialTime_);
    stopped_.Raise(*this);
}

void PlayableDirector::SetGenericBinding(std::string_view track, SceneObject* object) {
    for (auto& [name, bound] : bindings_) {
        if (name == track) {
            bound = object;
            return;
        }
    }
    bindings_.emplace_back(std::string(track), object);
}

SceneObject* PlayableDirector::GetGenericBinding(std::string_view track) const {
    for (const auto& [name, bound] : bindings_) {
        if (name == track) return bound.Get();
    }
    return nullptr;
}

Connection PlayableDirector::AddSignalHandler(std::string signalName,
                                              AnimationEventHandlers::Handler handler) {
    return handlers_.Add(std::move(signalName), std::move(handler));
}

void PlayableDirector::RemoveSignalHandler(Connection connection) {
    handlers_.Remove(connection);
}

void PlayableDirector::Awake() {
    if (playOnAwake_) Play();
}

void PlayableDirector::Update() {
    if (updateMode_ == DirectorUpdateMode::Manual) return;
    Advance(updateMode_ == DirectorUpdateMode::UnscaledGameTime ? Time::UnscaledDeltaTime()
                                                                : Time::DeltaTime());
}

void PlayableDirector::Advance(double deltaTime) {
    // advancing_ turns away an Advance that a receiver calls during a step.
    if (!timeline_ || state_ != PlayState::Playing || advancing_) return;
    advancing_ = true;
    // Held for the whole step: a receiver may swap the timeline.
    const std::shared_ptr<const TimelineAsset> keep = timeline_;
    const uint64_t generation = generation_;
    const double duration = keep->duration;
    const double target = time_ + deltaTime * speed_;
    const auto goOn = [&] { return IsAlive() && generation_ == generation; };
    if (target + kTimeTolerance < duration) {
        time_ = target;
        FireSpan(target);
    } else if (wrapMode_ != DirectorWrapMode::Loop || duration <= 0) {
        time_ = duration;
        if (FireSpan(duration) && goOn() && wrapMode_ == DirectorWrapMode::None) Stop();
    } else {
        // Each pass over the end starts the next from 0, firing every signal of every pass once.
        double remaining = target;
        bool going = FireSpan(duration) && goOn();
        // With a duration of 2, a target of 6.5 finishes the current pass, then runs 0..2, 0..2
        // and 0..0.5. A target of exactly 2 starts a new pass of no length, which still fires a
        // signal at 0.
        for (int pass = 0; going && remaining + kTimeTolerance >= duration && pass < kMaxPassesPerUpdate;
             ++pass) {
            remaining -= duration;
            time_ = cursor_ = 0;
            fresh_ = true;
            going = FireSpan(std::min(remaining, duration)) && goOn();
        }
        // Skipped after a receiver's jump, whose time must stand. If the pass limit ended the
        // loop, the rest of the step is dropped and the clock waits at the end.
        if (going) time_ = std::max(0.0, std::min(remaining, duration));
    }
    if (IsAlive()) advancing_ = false;
}

bool PlayableDirector::FireSpan(double to) {
    const double from = cursor_;
    const bool includeFrom = fresh_;
    // Moved before any signal goes out: written afterwards, it would undo a SetTime made by a
    // receiver.
    cursor_ = to;
    fresh_ = false;
    return FireSignals(from, to, includeFrom);
}

bool PlayableDirector::FireSignals(double from, double to, bool includeFrom) {
    const std::shared_ptr<const TimelineAsset> keep = timeline_;
    const uint64_t generation = generation_;
    for (const TimelineSignal& signal : keep->signals) {
        // A step from 0.5 to 0.6 fires a signal at 0.6, and the next step, from 0.6, leaves it out
        // unless a jump or a new pass has set fresh_.
        const bool due =
            (includeFrom ? signal.time >= from - kTimeTolerance : signal.time > from + kTimeTolerance) &&
            signal.time <= to + kTimeTolerance;
        if (!due) continue;
        if (!FireSignal(signal) || generation_ != generation) return false;
    }
    return true;
}

bool PlayableDirector::FireSignal(const TimelineSignal& signal) {
    AnimationEvent event;
    event.functionName = signal.name;
    event.stringParameter = signal.stringParameter;
    event.floatParameter = signal.floatParameter;
    event.intParameter = signal.intParameter;
    event.time = static_cast<float>(signal.time);
    event.normalizedTime =
        timeline_->duration > 0 ? static_cast<float>(signal.time / timeline_->duration) : 0;
    event.isFiredByTimeline = true;
    event.clipName = timeline_->name;
    // A signal without a track, or whose track has no object bound, goes to the director's own
    // object.
    SceneObject* receiver = signal.track.empty() ? nullptr : GetGenericBinding(signal.track);
    if (!detail::SendAnimationEvent(*this, receiver ? *receiver : Owner(), handlers_, event)) {
        detail::WarnOncePerRun(
            "signal|" + signal.name,
            "PlayableDirector: signal \"" + signal.name + "\" of \"" + Owner().Name() + "\" has no receiver");
    }
    return IsAlive();
}

}  // namespace engine
