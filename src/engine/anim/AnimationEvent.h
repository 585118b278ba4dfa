#pragma once

#include <string>
#include <string_view>

#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

// A call that a clip makes at a moment of its playback: the receiver picks it by function name and reads
// the optional argument it wants. The first four fields are authored with the clip; the rest describe the
// playback that fired it.
struct AnimationEvent {
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    // Where in the clip, from 0 (start) to 1 (end).
    float normalizedTime = 0;

    // Filled when the event fires.
    float time = 0;  // seconds into the clip
    bool isFiredByAnimator = false;
    bool isFiredByLegacy = false;
    bool isFiredByTimeline = false;
    int layerIndex = -1;                  // the animator layer, or -1
    AnimatorStateInfo animatorStateInfo;  // the state whose clip fired it (animator events only)
    std::string_view clipName;            // valid during the call
};

// A component that hears the animation events of the animator, clip player or timeline on its object.
// Every such component of the object hears every event; it picks by functionName.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
