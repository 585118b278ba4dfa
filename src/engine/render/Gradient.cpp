/*
 * Keeps colour keys in time order and blends the two around a given time; Evaluate's binary search
 * depends on the sort in SetKeys.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<Key> keys) {
    SetKeys(std::move(keys));
}

void Gradient::SetKeys(std::vector<Key> keys) {
    // Stable, so keys sharing a time keep their given order, which decides the colours on either
    // side of a hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::White();
    if (time <= keys_.front().time) return keys_.front().color;
    if (time >= keys_.back().time) return keys_.back().color;
    // Without the end checks above, next could be the first key or the end, and one neighbour
    // would not exist. Keys at 0.2 and 0.6 with time 0.3 give t = 0.25.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    const Key& after = *next;
    const Key& before = *(next - 1);
    const float span = after.time - before.time;
    const float t = span > 0 ? (time - before.time) / span : 1.0f;
    return Color::LerpUnclamped(before.color, after.color, t);
}

}  // namespace engine
