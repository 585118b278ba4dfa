#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::AddEvent(AnimationEvent event) {
    // After the events of the same time, so that events at one moment fire in the order they were added.
    const auto at = std::upper_bound(
        events.begin(), events.end(), event.normalizedTime,
        [](float time, const AnimationEvent& existing) { return time < existing.normalizedTime; });
    events.insert(at, std::move(event));
}

}  // namespace engine
