/*
 * Places events in time order, maps playback time to a time inside the clip, and finds the
 * component a curve sets.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

void AnimationClip::AddEvent(AnimationEvent event) {
    // After the events of the same time, so that events at one moment fire in the order they were added.
    const auto at = std::upper_bound(
        events.begin(), events.end(), event.normalizedTime,
        [](float time, const AnimationEvent& existing) { return time < existing.normalizedTime; });
    events.insert(at, std::move(event));
}

float AnimationClip::CurveTime(double time, WrapMode mode) const {
    const double span = length;
    switch (mode) {
        case WrapMode::Loop:
            // Floor also wraps negative times into the clip: with a length of 2, 5 seconds reads
            // at 1 and -0.5 at 1.5.
            return static_cast<float>(time - span * std::floor(time / span));
        case WrapMode::PingPong: {
            // One round there and back lasts twice the length: with a length of 2, 3 seconds is on
            // the way back and reads at 1, while 5 starts anew and also reads at 1.
            const double bounced = time - 2 * span * std::floor(time / (2 * span));
            return static_cast<float>(bounced <= span ? bounced : 2 * span - bounced);
        }
        case WrapMode::Default:
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return static_cast<float>(std::clamp(time, 0.0, span));
}

Component* AnimationCurveBinding::FindTarget(Transform& root) const {
    if (!property) return nullptr;
    Transform* at = path.empty() ? &root : root.Find(path);
    return at ? property->find(at->Owner()) : nullptr;
}

}  // namespace engine
