/*
 * Advances tweens by frame time and turns elapsed time into loops, rendered values and callbacks.
 * Each frame the manager calls Advance, which uses up the delay and hands the new time to
 * GotoTime; a tween inside a sequence enters through RenderNested instead. GotoTime starts the
 * tween on first use, renders, then runs the callbacks in order: update, step, complete, kill. A
 * callback may kill the tween, so killed_ is tested again before going on.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Summed frame times round: a one-second tween at 60 frames a second ends on frame 60, as routines do.
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

namespace detail {
// The running tweens of one engine, advanced at the start of every frame (the input phase), before the
// components' updates read what they animate.
struct TweenManager {
    TweenManager() {
        Engine::Current().InputPhase().Subscribe([this] { Update(); });
    }

    void Update() {
        const float scaled = Time::DeltaTime();
        const float unscaled = Time::UnscaledDeltaTime();
        // Tweens made by callbacks during this pass first move next frame.
        const size_t count = tweens.size();
        // By index and with a shared_ptr copy: a callback may launch a tween, and push_back can
        // move the vector's storage under a reference.
        for (size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Tween> tween = tweens[i];
            if (tween->killed_ || tween->nested_) continue;
            tween->Advance(tween->unscaled_ ? unscaled : scaled);
        }
        std::erase_if(tweens,
                      [](const std::shared_ptr<Tween>& tween) { return tween->killed_ || tween->nested_; });
    }

    std::vector<std::shared_ptr<Tween>> tweens;
};
}  // namespace detail

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // EasedProgress prefers curve_, so it has to go for the named ease to count.
    curve_ = {};
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    // Before the start this resets the whole wait; afterwards the new delay counts only for
    // Restart and a sequence's timing.
    if (!started_) delayLeft_ = delay_;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    targetLife_ = target.Life();
    hasTarget_ = true;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (!killed_) playing_ = true;
}

void Tween::Pause() {
    playing_ = false;
}

void Tween::Restart() {
    if (killed_) return;
    complete_ = false;
    completedLoops_ = 0;
    currentLoop_ = 0;
    elapsed_ = 0;
    // When nested, RenderNested subtracts the delay itself, so none is left to wait here.
    delayLeft_ = nested_ ? 0 : delay_;
    playing_ = true;
    if (started_ && TargetAlive()) {
        Rewound();
        Render(0);
    }
}

void Tween::Complete() {
    if (killed_ || complete_) return;
    delayLeft_ = 0;
    const int loops = EffectiveLoops();
    // An endless tween ends the loop it is in: with a duration of 2 and 5 seconds elapsed,
    // GotoTime picks loop 2, renders its end and counts 3 loops.
    GotoTime(loops < 0 ? elapsed_ : duration_ * static_cast<float>(loops), true);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !complete_) {
        Complete();
        // Complete already kills an auto-kill tween, and going on would run OnKill twice.
        if (killed_) return;
    }
    killed_ = true;
    playing_ = false;
    Killed();
    Call(onKill_);
}

bool Tween::TargetAlive() const {
    return !hasTarget_ || (targetLife_ && targetLife_->alive);
}

float Tween::EasedProgress(float loopTime) const {
    const float progress = duration_ > 0 ? loopTime / duration_ : 1;
    return curve_ ? curve_(progress) : EvaluateEase(ease_, progress);
}

int Tween::EffectiveLoops() const {
    return loops_ < 0 && nested_ ? 1 : loops_;
}

// A delay of 0.5, a duration of 2 and 3 loops span 6.5 seconds; an endless tween counts as one
// loop.
float Tween::Span() const {
    const int loops = EffectiveLoops();
    return delay_ + duration_ * static_cast<float>(loops < 0 ? 1 : loops);
}

void Tween::Call(const std::function<void()>& callback) {
    // A copy: the callback may replace itself.
    if (auto run = callback) run();
}

void Tween::Launch(const std::shared_ptr<Tween>& tween) {
    if (Engine::HasCurrent()) Engine::Current().Service<detail::TweenManager>().tweens.push_back(tween);
}

void Tween::Advance(float seconds) {
    if (killed_) return;
    if (!TargetAlive()) {
        Kill(false);
        return;
    }
    if (!playing_ || complete_) return;
    if (delayLeft_ > 0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > kTimeEpsilon) return;
        // Time beyond the delay is not lost: with 0.1 left and a frame of 0.25, the tween starts
        // 0.15 in.
        seconds = std::max(0.0f, -delayLeft_);
        delayLeft_ = 0;
    }
    GotoTime(elapsed_ + seconds, false);
}

void Tween::GotoTime(float time, bool forceFinish) {
    if (killed_) return;
    if (!TargetAlive()) {
        Kill(false);
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
        Call(onStart_);
        if (killed_) return;
    }
    const int loops = EffectiveLoops();
    const float full =
        loops < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops);
    const bool finished = forceFinish || (loops >= 0 && time >= full - kTimeEpsilon);
    if (finished && loops >= 0) time = full;
    elapsed_ = time;

    int loop = 0;
    float local = duration_;
    if (duration_ <= 0) {
        // A zero duration cannot be divided by; an endless tween of that length stays at loop 0
        // and does not finish by itself.
        loop = finished && loops > 0 ? loops - 1 : 0;
    } else if (finished) {
        // At the end, floor would give the start of the next loop: 6 seconds of three 2-second
        // loops yields 3, so the loop is set to 2 and local stays at 2.
        loop = loops >= 0 ? loops - 1 : static_cast<int>(std::floor(time / duration_));
    } else {
        loop = static_cast<int>(std::floor(time / duration_));
        local = time - static_cast<float>(loop) * duration_;
    }
    currentLoop_ = loop;
    // Odd loops run back: 0.5 into loop 1 of a 2-second yoyo renders 1.5.
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    Render(backwards ? duration_ - local : local);
    if (killed_) return;
    Call(onUpdate_);
    if (killed_) return;

    const int completed = finished ? (loops >= 0 ? loops : loop + 1) : loop;
    // One call for each loop passed, even several in a frame: 1-second loops moved from 0.5 to 3.5
    // give three.
    while (completedLoops_ < completed) {
        ++completedLoops_;
        Call(onStepComplete_);
        if (killed_) return;
    }
    if (!finished) return;
    complete_ = true;
    playing_ = false;
    Call(onComplete_);
    // OnComplete may have called Restart, which clears complete_ and so keeps the tween from being
    // killed.
    if (autoKill_ && !nested_ && complete_) Kill(false);
}

void Tween::RenderNested(float localTime) {
    if (killed_) return;
    float time = localTime - delay_;
    if (time < 0) {
        // Within its delay an unstarted tween leaves the target alone; one already started shows
        // its beginning when the sequence goes back.
        if (!started_) return;
        time = 0;
    }
    const float full = duration_ * static_cast<float>(std::max(1, EffectiveLoops()));
    time = std::min(time, full);
    if (complete_) {
        if (time >= full) return;
        // Going back before the end reopens the tween, so reaching the end again calls OnComplete
        // again.
        complete_ = false;
    }
    playing_ = true;
    GotoTime(time, false);
}

int Tween::KillTweensOf(const Object& target, bool complete) {
    if (!Engine::HasCurrent()) return 0;
    // A copy, because OnComplete and OnKill may launch tweens while this loop runs.
    const auto tweens = Engine::Current().Service<detail::TweenManager>().tweens;
    int killed = 0;
    for (const std::shared_ptr<Tween>& tween : tweens) {
        if (tween->killed_ || tween->nested_ || tween->targetLife_ != target.Life()) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int Tween::TweensOf(const Object& target) {
    if (!Engine::HasCurrent()) return 0;
    int count = 0;
    for (const std::shared_ptr<Tween>& tween : Engine::Current().Service<detail::TweenManager>().tweens) {
        if (!tween->killed_ && !tween->nested_ && tween->targetLife_ == target.Life()) ++count;
    }
    return count;
}

}  // namespace engine
