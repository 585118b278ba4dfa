/*
 * Moves named clips along in time: fires the events passed, steps the fade and writes curve values
 * into components. Play and CrossFade enable a state and set its weight or fade; Advance takes the
 * enabled states through AdvanceState, which may stop them again through StopState. Event
 * receivers can call back into the player during an advance, so states dropped meanwhile wait in
 * retired_. Jumps and restarts put the event cursor at the state's own time, so the skipped
 * stretch fires nothing.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// In seconds. AdvanceState divides it by the clip length where events are compared in normalised
// time.
constexpr double kTimeTolerance = 1e-6;
}

AnimationState::AnimationState(std::string name, AnimationClip clip)
    : name_(std::move(name)), clip_(std::move(clip)) {
    // Written as a negation so that NaN is caught along with zero and negative lengths; the length
    // is a divisor throughout.
    if (!(clip_.length > 0)) clip_.length = 1e-3f;
}

void AnimationState::SetTime(float seconds) {
    time_ = seconds;
    eventCursor_ = time_ / clip_.length;
    fresh_ = true;
}

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::AddClip(AnimationClip clip, std::string name) {
    auto state = std::unique_ptr<AnimationState>(new AnimationState(name, std::move(clip)));
    const auto same =
        std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name_ == name; });
    if (same != states_.end()) {
        (*same)->retired_ = true;
        // The snapshot in Advance may still point at the old state, so it is moved aside here
        // instead of being freed.
        retired_.push_back(std::move(*same));
        *same = std::move(state);
    } else {
        states_.push_back(std::move(state));
    }
    // The state was given a copy of the name, so it is still intact here and can be moved from.
    if (defaultClip_.empty()) defaultClip_ = std::move(name);
    if (!advancing_) retired_.clear();
}

void Animation::AddClip(AnimationClip clip) {
    std::string name = clip.name;
    AddClip(std::move(clip), std::move(name));
}

void Animation::RemoveClip(std::string_view name) {
    const auto found =
        std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name_ == name; });
    if (found == states_.end()) return;
    (*found)->retired_ = true;
    retired_.push_back(std::move(*found));
    states_.erase(found);
    if (!advancing_) retired_.clear();
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& state : states_) {
        if (state->name_ == name) return state.get();
    }
    return nullptr;
}

WrapMode Animation::EffectiveWrapMode(const AnimationState& state) const {
    // The state's own mode wins over the clip's, and the clip's over the player's.
    for (WrapMode mode : {state.wrapMode_, state.clip_.wrapMode, wrapMode_}) {
        if (mode != WrapMode::Default) return mode;
    }
    return WrapMode::Once;
}

bool Animation::Play(PlayMode mode) {
    return Play(defaultClip_, mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* state = GetState(name);
    if (!state) {
        detail::WarnOncePerRun(
            "clip|" + std::string(name),
            "Animation: \"" + Owner().Name() + "\" has no clip \"" + std::string(name) + "\"");
        return false;
    }
    StopOthers(*state, mode, 0);
    // A state that is already playing keeps its time and cursor, so calling Play on each frame
    // neither rewinds it nor repeats its events.
    if (!state->enabled_) {
        state->enabled_ = true;
        state->eventCursor_ = state->time_ / state->clip_.length;
        state->fresh_ = true;
    }
    state->weight_ = 1;
    // Ends a fade in progress, which would otherwise pull the weight away from 1 on the next
    // advance.
    state->fadeSpeed_ = 0;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    if (!(fadeLength > 0)) {
        Play(name, mode);
        return;
    }
    AnimationState* state = GetState(name);
    if (!state) {
        Play(name, mode);  // logs the unknown clip
        return;
    }
    StopOthers(*state, mode, fadeLength);
    if (!state->enabled_) {
        state->enabled_ = true;
        state->weight_ = 0;
        state->eventCursor_ = state->time_ / state->clip_.length;
        state->fresh_ = true;
    }
    state->fadeTarget_ = 1;
    // The fade starts from the present weight, so a clip caught halfway out turns round without a
    // jump: from 0.25 with a fadeLength of 0.3 it rises by 2.5 per second.
    state->fadeSpeed_ = (1 - state->weight_) / fadeLength;
}

void Animation::StopOthers(const AnimationState& keep, PlayMode mode, float fadeLength) {
    for (const auto& other : states_) {
        if (other.get() == &keep || !other->enabled_) continue;
        if (mode == PlayMode::StopSameLayer && other->layer_ != keep.layer_) continue;
        if (fadeLength > 0) {
            other->fadeTarget_ = 0;
            // Negative, so AdvanceState lowers the weight: from 1 over 0.5 seconds it is -2 per
            // second. The state stays enabled until it reaches 0.
            other->fadeSpeed_ = -other->weight_ / fadeLength;
        } else {
            StopState(*other);
        }
    }
}

// Does not touch the components: they keep the values the curves last wrote.
void Animation::StopState(AnimationState& state) {
    state.enabled_ = false;
    state.time_ = 0;
    state.eventCursor_ = 0;
    state.fresh_ = true;
    state.weight_ = 0;
    state.fadeSpeed_ = 0;
}

void Animation::Stop() {
    for (const auto& state : states_)
        StopState(*state);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) StopState(*state);
}

void Animation::Rewind() {
    for (const auto& state : states_)
        state->SetTime(0);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = GetState(name)) state->SetTime(0);
}

bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->enabled_; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state && state->enabled_;
}

Connection Animation::AddEventHandler(std::string functionName, AnimationEventHandlers::Handler handler) {
    return handlers_.Add(std::move(functionName), std::move(handler));
}

void Animation::RemoveEventHandler(Connection connection) {
    handlers_.Remove(connection);
}

void Animation::OnEnable() {
    if (playAutomatically_ && !defaultClip_.empty() && !IsPlaying()) Play();
}

void Animation::Update() {
    Advance(Time::DeltaTime());
}

void Animation::Advance(float deltaTime) {
    // A nested call would step the same states twice and, at its end, free retired states the
    // outer loop still points at.
    if (advancing_) return;
    advancing_ = true;
    // A snapshot: event receivers may add and remove clips meanwhile.
    std::vector<AnimationState*> playing;
    for (const auto& state : states_) {
        if (state->enabled_) playing.push_back(state.get());
    }
    for (AnimationState* state : playing) {
        // A receiver called for an earlier state may have removed or stopped this one since the
        // snapshot was taken.
        if (state->retired_ || !state->enabled_) continue;
        if (!AdvanceState(*state, deltaTime)) return;  // destroyed by a receiver
    }
    advancing_ = false;
    // The snapshot is no longer read from here on, so the states it pointed at can go.
    retired_.clear();
}

bool Animation::AdvanceState(AnimationState& state, double deltaTime) {
    const WrapMode mode = EffectiveWrapMode(state);
    const double length = state.clip_.length;
    state.time_ += deltaTime * state.speed_;
    const double reached = state.time_ / length;
    const double cursor = state.eventCursor_;
    const bool fresh = state.fresh_;
    // Moved on before the events fire, so that a receiver calling SetTime or Stop has the last
    // word on the cursor.
    state.eventCursor_ = reached;
    state.fresh_ = false;
    const auto fire = [&](const AnimationEvent& spec) {
        // The clip's own event stays as loaded; the copy gets its moment in seconds, so 0.5 in a 2
        // second clip is sent as 1.
        AnimationEvent event = spec;
        event.time = spec.normalizedTime * state.clip_.length;
        event.isFiredByLegacy = true;
        event.clipName = state.clip_.name;
        if (!detail::SendAnimationEvent(*this, Owner(), handlers_, event)) {
            detail::WarnOncePerRun("legacy event|" + event.functionName,
                                   "Animation: animation event \"" + event.functionName + "\" of \"" +
                                       Owner().Name() + "\" has no receiver");
        }
        return IsAlive() && !state.retired_;
    };
    // Time running backwards under a negative speed fires no events. When a receiver removed just
    // this clip, the answer is still true and Advance goes on to the next state.
    if (reached >= cursor &&
        !state.clip_.ForEachEventBetween(mode, cursor, reached, fresh, kTimeTolerance / length, fire))
        return IsAlive();
    if ((mode == WrapMode::Once) && state.time_ + kTimeTolerance >= length) {
        // Before StopState, which sets the weight to 0 and would leave the end values without
        // effect. A 1 second clip stepped from 0.99 to 1.01 is written at exactly 1.
        WriteCurves(state, length);
        StopState(state);
        return true;
    }
    if (state.fadeSpeed_ != 0) {
        state.weight_ += static_cast<float>(state.fadeSpeed_ * deltaTime);
        // The sign of the speed tells which side of the target counts as arrived; an overshoot is
        // then set back to the target.
        const bool done =
            state.fadeSpeed_ > 0 ? state.weight_ >= state.fadeTarget_ : state.weight_ <= state.fadeTarget_;
        if (done) {
            state.weight_ = state.fadeTarget_;
            state.fadeSpeed_ = 0;
            // A finished fade-out stops without writing curves, since at weight 0 they would
            // change nothing.
            if (state.fadeTarget_ <= 0) {
                StopState(state);
                return true;
            }
        }
    }
    WriteCurves(state, state.time_);
    return true;
}

void Animation::Sample() {
    for (const auto& state : states_)
        if (state->enabled_) WriteCurves(*state, state->time_);
}

void Animation::WriteCurves(const AnimationState& state, double time) {
    if (state.clip_.curves.empty()) return;
    const float at = state.clip_.CurveTime(time, EffectiveWrapMode(state));
    for (const AnimationCurveBinding& curve : state.clip_.curves) {
        // Looked up on each write, so a child added or removed while the clip plays is taken into
        // account.
        Component* target = curve.FindTarget(GetTransform());
        if (!target) continue;
        float value = curve.curve.Evaluate(at);
        // The mix starts from what the component holds now, including what an earlier state in
        // states_ has just written, so the order of states matters. Holding 0.2 with a curve value
        // of 1 and weight 0.5 gives 0.6.
        if (state.weight_ < 1) value = Mathf::Lerp(curve.property->get(*target), value, state.weight_);
        curve.property->set(*target, value);
    }
}

}  // namespace engine
