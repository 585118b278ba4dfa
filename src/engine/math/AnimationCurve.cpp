/*
 * Builds keyframe curves and samples them. The constructors and the factories all go through
 * SetKeys, and later edits through Insert, so keys_ stays sorted with no two equal times. The
 * divisions in Slope and Hermite and the binary searches rely on that order. Evaluate first brings
 * a time outside the keys back into their span with Wrap, then finds the segment around it and
 * blends its two keys with Hermite.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// The two keys must differ in time, or this divides by zero; neighbours in keys_ do.
float Slope(const Keyframe& from, const Keyframe& to) {
    return (to.value - from.value) / (to.time - from.time);
}

// Cubic Hermite between two keys; tangents are per second, so they scale with the segment's duration.
float Hermite(const Keyframe& left, const Keyframe& right, float time) {
    // Checked before the blend because at s = 0 an infinite tangent would be multiplied by a zero
    // weight and give NaN. The left value holds right up to the next key.
    if (std::isinf(left.outTangent) || std::isinf(right.inTangent)) return left.value;
    const float duration = right.time - left.time;
    const float s = (time - left.time) / duration;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Halfway (s = 0.5) the weights are 0.5, 0.125, 0.5 and -0.125, so flat tangents give the mean
    // of the two values there.
    const float startWeight = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float startTangentWeight = s3 - 2.0f * s2 + s;
    const float endWeight = -2.0f * s3 + 3.0f * s2;
    const float endTangentWeight = s3 - s2;
    return startWeight * left.value + startTangentWeight * left.outTangent * duration +
           endWeight * right.value + endTangentWeight * right.inTangent * duration;
}

// The keys may come in either order, since the constructor sorts them; at equal times only the
// start key is used.
AnimationCurve TwoKeys(Keyframe start, Keyframe end) {
    if (start.time == end.time) return AnimationCurve{start};
    return AnimationCurve{start, end};
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    SetKeys(std::vector<Keyframe>(keys));
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return TwoKeys({timeStart, value, 0, 0}, {timeEnd, value, 0, 0});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, valueStart, 0, 0}};
    // Swapping the two ends gives the same slope, so a timeStart later than timeEnd still
    // describes the same line.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return TwoKeys({timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return TwoKeys({timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The sort must be stable: std::unique keeps the first of each run of equal times, which is
    // then the one that came first in the input.
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
    const auto sameTime = [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; };
    keys.erase(std::unique(keys.begin(), keys.end(), sameTime), keys.end());
    keys_ = std::move(keys);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    assert(index >= 0 && index < length());
    return keys_[static_cast<size_t>(index)];
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value, 0, 0});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // The comparison is exact, so a key a tiny step away in time counts as a new one.
    if (HasKeyAt(key.time)) return -1;
    return Insert(key);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    // Copied before the erase, since key may refer to an element of keys_ itself.
    Keyframe moved = key;
    const auto position = keys_.begin() + index;
    const float oldTime = position->time;
    // Removed before the check so that the key can't collide with its own time. With keys at 0, 1
    // and 2, moving index 0 to time 1.5 returns 1; moving it to time 2 leaves it at time 0, though
    // with the new value and tangents.
    keys_.erase(position);
    if (HasKeyAt(moved.time)) moved.time = oldTime;
    return Insert(moved);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length() || length() < 2) return;
    const size_t i = static_cast<size_t>(index);
    float tangent;
    if (i == 0) {
        tangent = Slope(keys_[0], keys_[1]);
    } else if (i + 1 == keys_.size()) {
        tangent = Slope(keys_[i - 1], keys_[i]);
    } else {
        const float incoming = Slope(keys_[i - 1], keys_[i]);
        const float outgoing = Slope(keys_[i], keys_[i + 1]);
        // With slopes 2 and 4, weight 0.5 gives 0.75 * 2 + 0.25 * 4 = 2.5. The weight isn't
        // clamped.
        tangent = (1.0f + weight) * 0.5f * incoming + (1.0f - weight) * 0.5f * outgoing;
    }
    keys_[i].inTangent = tangent;
    keys_[i].outTangent = tangent;
}

void AnimationCurve::SetLinearTangents() {
    // Each pass sets the two tangents that face each other across one segment, so an inner key can
    // keep a corner.
    for (size_t i = 0; i + 1 < keys_.size(); ++i) {
        const float slope = Slope(keys_[i], keys_[i + 1]);
        keys_[i].outTangent = slope;
        keys_[i + 1].inTangent = slope;
    }
    // Also keeps front() and back() off an empty vector; a single key keeps its tangents.
    if (keys_.size() < 2) return;
    keys_.front().inTangent = keys_.front().outTangent;
    keys_.back().outTangent = keys_.back().inTangent;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;

    if (time < keys_.front().time) {
        time = Wrap(preWrapMode_, time);
    } else if (time > keys_.back().time) {
        time = Wrap(postWrapMode_, time);
    }
    // Finds the first key strictly later than time, so a time exactly on a key starts the segment
    // to its right, and the last key's time yields end(). The two returns below keep right - 1 and
    // *right valid.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0, 0, 0}, EarlierThan);
    if (right == keys_.begin()) return keys_.front().value;
    if (right == keys_.end()) return keys_.back().value;
    return Hermite(*(right - 1), *right, time);
}

bool AnimationCurve::HasKeyAt(float time) const {
    return std::any_of(keys_.begin(), keys_.end(), [time](const Keyframe& key) { return key.time == time; });
}

int AnimationCurve::Insert(const Keyframe& key) {
    // Callers have already ruled out an equal time, so inserting here keeps the order strict.
    const auto position = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierThan);
    // begin() only after the insert: the insert may reallocate.
    const auto inserted = keys_.insert(position, key);
    return static_cast<int>(inserted - keys_.begin());
}

float AnimationCurve::Wrap(WrapMode mode, float time) const {
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    switch (mode) {
        case WrapMode::Loop:
            return start + Mathf::Repeat(time - start, end - start);
        case WrapMode::PingPong:
            return start + Mathf::PingPong(time - start, end - start);
        case WrapMode::Clamp:
            break;
    }
    return Mathf::Clamp(time, start, end);
}

}  // namespace engine
