/*
 * Plays nested tweens and callbacks from one list sorted by start time, with duration_ as both the
 * length of the timeline and the place where the next appended item goes. Rendering turns the loop
 * time into a timeline position, compares it with the last position rendered and walks the list
 * forward or backward, handing each tween its own local time. The walks test killed_ after every
 * nested render or callback, since either can end the sequence midway.
 */
#include "engine/ui/TweenSequence.h"

#include <algorithm>

namespace engine {

Sequence::Sequence() {
    ease_ = Ease::Linear;
}

void Sequence::Nest(const std::shared_ptr<Tween>& tween) {
    tween->nested_ = true;
    tween->playing_ = true;
    tween->delayLeft_ = 0;
}

void Sequence::Add(Item item) {
    // A callback has no span, so it stretches the timeline only when it starts past the end. In a
    // timeline of length 3, a tween of span 2 put at 5 makes the length 7.
    const float end = item.start + (item.tween ? item.tween->Span() : 0);
    duration_ = std::max(duration_, end);
    // After every item that starts at the same time: same-time items keep the order they were added in.
    const auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                                     [](float start, const Item& held) { return start < held.start; });
    items_.insert(at, std::move(item));
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    // A refused tween leaves the chain of calls usable. Adding the sequence to itself would make
    // it hold a shared pointer to itself.
    if (!tween || tween.get() == this || tween->killed_) return *this;
    Nest(tween);
    // Has to be read before Add moves duration_. After appending spans 2 and 3 it is 2 while
    // duration_ is 5, so a Join lands beside the second tween. Insert, Join and the callbacks
    // leave it alone.
    lastStart_ = duration_;
    Add({duration_, tween, {}, false});
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    if (!tween || tween.get() == this || tween->killed_) return *this;
    Nest(tween);
    Add({lastStart_, tween, {}, false});
    return *this;
}

Sequence& Sequence::Insert(float atTime, const std::shared_ptr<Tween>& tween) {
    if (!tween || tween.get() == this || tween->killed_) return *this;
    Nest(tween);
    Add({std::max(0.0f, atTime), tween, {}, false});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The gap is no item of its own; only the end moves, and a negative interval counts as 0.
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    seconds = std::max(0.0f, seconds);
    // Shifting every start by the same amount keeps the list sorted.
    for (Item& item : items_)
        item.start += seconds;
    duration_ += seconds;
    lastStart_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (callback) Add({duration_, nullptr, std::move(callback), false});
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (callback) Add({std::max(0.0f, atTime), nullptr, std::move(callback), false});
    return *this;
}

void Sequence::Render(float loopTime) {
    const float time = EasedProgress(loopTime) * duration_;
    // With loop types other than Restart only the fired flags are cleared, so callbacks can run
    // again while the tweens stay where they are.
    if (CurrentLoop() != renderedLoop_) {
        if (loopType_ == LoopType::Restart) {
            // Finish the pass that ended, then put everything back at its start for the next.
            if (rendered_ >= 0) RenderForward(rendered_, duration_);
            if (killed_) return;
            RenderBackward(duration_, 0);
            rendered_ = 0;
        }
        for (Item& item : items_)
            item.fired = false;
        renderedLoop_ = CurrentLoop();
    }
    // A negative rendered_ marks a timeline not rendered yet, which goes forward whatever the
    // time.
    if (rendered_ < 0 || time >= rendered_) {
        RenderForward(rendered_, time);
    } else {
        RenderBackward(rendered_, time);
    }
    rendered_ = time;
}

void Sequence::RenderForward(float /*from*/, float to) {
    // In time order, so that of two tweens on one value the later one is shown.
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.callback) {
            if (!item.fired && item.start <= to) {
                // Set before the call, so a callback that leads back into this walk is not run
                // twice.
                item.fired = true;
                Call(item.callback);
                if (killed_) return;
            }
            continue;
        }
        const float local = to - item.start;
        // A tween not reached yet is left untouched. One already passed gets a local time beyond
        // its span: at 5, a tween of span 1 starting at 2 gets 3.
        if (local < 0) continue;
        item.tween->RenderNested(local);
        if (killed_) return;
    }
}

void Sequence::RenderBackward(float /*from*/, float to) {
    // Against time order, so that the earliest tween on a value is shown last.
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        // A tween that never started has changed nothing that needs putting back.
        if (!item.tween || !item.tween->started_) continue;
        // Tweens that start after the target time are held at their own beginning: going back to
        // 1, one starting at 3 gets 0, not -2.
        item.tween->RenderNested(std::max(0.0f, to - item.start));
        if (killed_) return;
    }
}

void Sequence::Rewound() {
    RenderBackward(duration_, 0);
    for (Item& item : items_)
        item.fired = false;
    rendered_ = -1;
    renderedLoop_ = 0;
}

void Sequence::Killed() {
    for (Item& item : items_) {
        if (item.tween) item.tween->Kill(false);
    }
}

}  // namespace engine
