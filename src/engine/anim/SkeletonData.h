#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// One bone of a 2D skeleton in its setup pose: its place and turn (degrees, counter-clockwise) in its
// parent's space, and the bar it is drawn as (length along its direction, width across, colour; a bone of
// no length or width is not drawn).
struct SkeletonBoneData {
    std::string name;
    // An earlier bone; -1 for a root.
    int parent = -1;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float length = 0;
    float width = 0;
    Color color{1, 1, 1, 1};
};

// A bone's pose at a time of an animation, as offsets from its setup pose.
struct SkeletonBoneKey {
    float time = 0;
    float rotation = 0;
    float x = 0;
    float y = 0;
};

struct SkeletonBoneTimeline {
    int bone = 0;
    // In time order; between two keys the pose moves linearly, before the first and after the last it holds.
    std::vector<SkeletonBoneKey> keys;
};

struct SkeletonAnimationData {
    std::string name;
    // Seconds; the animation's length.
    float duration = 0;
    std::vector<SkeletonBoneTimeline> timelines;
};

// A 2D skeleton: a bone hierarchy with its setup pose and the animations that move it. Read from
// data/skeletons/<name>.json:
//   {"bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 10, "rotation": 90,
//               "length": 50, "width": 20, "color": "#FFAACC"}],
//    "animations": [{"name": "explode", "duration": 1.2,
//                    "bones": {"body": [[seconds, rotation, x, y], ...]}}]}
// A bone's parent comes before it; keys lie within the animation and in time order.
class SkeletonData {
public:
    std::string name;
    std::vector<SkeletonBoneData> bones;
    std::vector<SkeletonAnimationData> animations;

    // -1 when no bone has the name.
    int FindBone(std::string_view boneName) const;
    const SkeletonAnimationData* FindAnimation(std::string_view animationName) const;

    // The skeleton of the text, or nothing with the first problem met ("bones[2]: no parent \"hip\"").
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, std::string name,
                                                     std::string& error);
    // data/skeletons/<name>.json, read once per run (a failure is logged once and remembered).
    static std::shared_ptr<const SkeletonData> Load(std::string_view name);
    // A skeleton made in code, found by Load under the name.
    static void Register(std::string name, std::shared_ptr<const SkeletonData> skeleton);
};

}  // namespace engine
