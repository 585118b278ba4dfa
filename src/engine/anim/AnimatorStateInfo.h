#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The hash by which animators name states, tags, layers and parameters (32-bit FNV-1a of the UTF-8 bytes).
// Stable across runs, so game code may cache it.
constexpr int AnimatorHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// What an animator tells about the state a layer plays (or cross-fades into).
struct AnimatorStateInfo {
    int shortNameHash = 0;  // of the state's name
    int fullPathHash = 0;   // of "<layer name>.<state name>"
    int tagHash = 0;
    // The state's name; it stays valid while the animator keeps its controller.
    std::string_view name;
    // Whole loops before the point, the fraction within: 1.5 is halfway through the second pass. It keeps
    // growing past 1 for a clip that does not loop.
    float normalizedTime = 0;
    float length = 0;           // seconds of the clip
    float speed = 1;            // the state's authored speed
    float speedMultiplier = 1;  // its speed parameter's value, 1 without one
    bool loop = false;

    // Matches either the short name or the full path "<layer>.<state>".
    bool IsName(std::string_view stateName) const {
        const int hash = AnimatorHash(stateName);
        return hash == shortNameHash || hash == fullPathHash;
    }
    bool IsTag(std::string_view tag) const { return AnimatorHash(tag) == tagHash; }
    bool IsValid() const { return !name.empty(); }
};

// A transition under way on a layer.
struct AnimatorTransitionInfo {
    // Progress from 0 (started) to 1 (done).
    float normalizedTime = 0;
    // Seconds of animator time the whole transition takes.
    float duration = 0;
    bool anyState = false;
};

// The clip a layer's state plays.
struct AnimatorClipInfo {
    std::string_view clipName;  // valid while the animator keeps its controller
    float clipLength = 0;
    float weight = 0;
};

}  // namespace engine
