#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

struct AnimatedProperty;
class Component;
class Transform;

// How a clip carries on past its end. Default means what the player decides: an animator state follows its
// loop flag, the clip player plays it once.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// A curve of a clip that sets one float property of a component, by clip seconds: on the animator's own
// object (an empty path) or on the descendant the path of child names leads to ("Content/Header").
struct AnimationCurveBinding {
    std::string path;
    const AnimatedProperty* property = nullptr;
    AnimationCurve curve;

    // Whether both set the same value of the same object.
    bool SameTarget(const AnimationCurveBinding& other) const {
        return property == other.property && path == other.path;
    }
    // The component the curve sets below that root (the root itself for an empty path), or nothing.
    Component* FindTarget(Transform& root) const;
};

// A clip as the headless engine knows it: a name, a length in seconds, how it wraps, its animation events,
// and the curves that set float properties of the interface and of transforms (what makes a screen fade in
// or a banner show). Poses of skeletons belong to a drawing backend; what game code relies on is that a clip
// plays for its authored length, calls its events on the way and sets its curves' values.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    // Sorted by normalised time (the loaders sort them; AddEvent keeps the order).
    std::vector<AnimationEvent> events;
    // Applied by the animator and the clip player on their objects each frame.
    std::vector<AnimationCurveBinding> curves;

    bool IsLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    // Where in the clip its curves are read at that playback time: wrapped into the clip when the mode
    // loops or ping-pongs, held at its ends otherwise.
    float CurveTime(double time, WrapMode mode) const;
    void AddEvent(AnimationEvent event);

    // Calls fire for every event whose moment lies between two points of the playback, given as normalised
    // times that count whole passes (2.25 is a quarter into the third pass): after `from` (or at it too,
    // with includeFrom) and up to `to`, allowing `tolerance` for rounding. Loop repeats the events every
    // pass, PingPong runs every other pass backwards, other modes pass once. At most `maxPasses` passes are
    // visited (the last ones), so that a tiny clip under a long step stays cheap. Stops and answers false as
    // soon as fire answers false.
    template <class Fire>
    bool ForEachEventBetween(WrapMode mode, double from, double to, bool includeFrom, double tolerance,
                             Fire&& fire, double maxPasses = 1000) const;
};

template <class Fire>
bool AnimationClip::ForEachEventBetween(WrapMode mode, double from, double to, bool includeFrom,
                                        double tolerance, Fire&& fire, double maxPasses) const {
    if (events.empty() || to < from) return true;
    const auto due = [&](double point) {
        return (includeFrom ? point >= from - tolerance : point > from + tolerance) &&
               point <= to + tolerance;
    };
    const bool repeats = mode == WrapMode::Loop || mode == WrapMode::PingPong;
    if (!repeats) {
        for (const AnimationEvent& event : events) {
            if (due(event.normalizedTime) && !fire(event)) return false;
        }
        return true;
    }
    const double lastPass = std::floor(to + tolerance);
    const double firstPass = std::max({0.0, std::floor(from), lastPass - maxPasses});
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        if (mode == WrapMode::PingPong && std::fmod(pass, 2.0) == 1.0) {
            for (auto event = events.rbegin(); event != events.rend(); ++event) {
                if (due(pass + 1.0 - event->normalizedTime) && !fire(*event)) return false;
            }
        } else {
            for (const AnimationEvent& event : events) {
                if (due(pass + event.normalizedTime) && !fire(event)) return false;
            }
        }
    }
    return true;
}

}  // namespace engine
