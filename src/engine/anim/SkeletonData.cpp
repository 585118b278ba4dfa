/*
 * Turns the JSON text of a skeleton into bones and animations, and keeps the results by name for
 * the run. Parse reads the bones first and the animations second, because timelines store bone
 * indices that FindBone looks up among the bones already read. The helpers return false at the
 * first problem, which ends the loops, and the reader's message becomes the error. Load serves
 * names from the cache that Register also writes to, and turns to the data file only for a name
 * not in it.
 */
#include "engine/anim/SkeletonData.h"

#include <map>

#include "engine/anim/AnimationDataReader.h"
#include "engine/core/Log.h"
#include "engine/core/RunService.h"
#include "engine/math/ColorUtility.h"

namespace engine {

int SkeletonData::FindBone(std::string_view boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

// The pointer leads into animations, so it holds only while the skeleton lives and that vector
// stays unchanged. The first of several equal names wins.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const SkeletonAnimationData& animation : animations)
        if (animation.name == animationName) return &animation;
    return nullptr;
}

namespace {

using detail::AnimationDataReader;

bool ReadBone(AnimationDataReader& reader, const Json& item, const std::string& where,
              SkeletonData& skeleton) {
    if (!reader.ExpectObject(item, where)) return false;
    SkeletonBoneData bone;
    bone.name = reader.String(item, "name", where, true);
    if (!reader.Ok()) return false;
    if (bone.name.empty()) return reader.Fail(where, "a bone needs a name");
    if (skeleton.FindBone(bone.name) >= 0) return reader.Fail(where, "a second bone \"" + bone.name + "\"");
    const std::string parent = reader.String(item, "parent", where);
    if (!parent.empty()) {
        // Only bones already added can be found, so a parent's index is lower than its child's;
        // SkeletonGraphic::UpdateWorld relies on this to place the bones in one pass. A bone that
        // names itself as parent fails here too.
        bone.parent = skeleton.FindBone(parent);
        if (bone.parent < 0) return reader.Fail(where, "no earlier bone \"" + parent + "\" for its parent");
    }
    bone.x = reader.Number(item, "x", where, 0);
    bone.y = reader.Number(item, "y", where, 0);
    bone.rotation = reader.Number(item, "rotation", where, 0);
    bone.length = reader.Number(item, "length", where, 0);
    bone.width = reader.Number(item, "width", where, 0);
    const std::string color = reader.String(item, "color", where);
    if (!color.empty()) {
        const std::optional<Color> parsed = ColorUtility::TryParseHtmlString(color);
        if (!parsed) return reader.Fail(where, "not a colour: \"" + color + "\"");
        bone.color = *parsed;
    }
    // Covers the optional fields read since the last check, so that a bone is added only when they
    // were read without a problem.
    if (!reader.Ok()) return false;
    skeleton.bones.push_back(std::move(bone));
    return true;
}

bool ReadKey(AnimationDataReader& reader, const Json& key, const std::string& where, float duration,
             SkeletonBoneTimeline& timeline) {
    if (!key.is_array() || key.size() != 4) return reader.Fail(where, "a key is [seconds, rotation, x, y]");
    for (const Json& value : key)
        if (!value.is_number()) return reader.Fail(where, "a key holds numbers only");
    SkeletonBoneKey read{key[0].get<float>(), key[1].get<float>(), key[2].get<float>(), key[3].get<float>()};
    // Both ends count: in an animation of 2 s, keys at 0 and 2 pass and one at 2.5 fails.
    if (read.time < 0 || read.time > duration) return reader.Fail(where, "a key outside the animation");
    // Equal times are allowed and make the pose jump: of two keys at 1 s, the pose runs up to the
    // first and goes on from the second.
    if (!timeline.keys.empty() && read.time < timeline.keys.back().time)
        return reader.Fail(where, "keys out of time order");
    timeline.keys.push_back(read);
    return true;
}

bool ReadAnimation(AnimationDataReader& reader, const Json& item, const std::string& where,
                   SkeletonData& skeleton) {
    if (!reader.ExpectObject(item, where)) return false;
    SkeletonAnimationData animation;
    animation.name = reader.String(item, "name", where, true);
    animation.duration = reader.Number(item, "duration", where, 0);
    if (!reader.Ok()) return false;
    if (animation.name.empty()) return reader.Fail(where, "an animation needs a name");
    // A missing duration reads as 0 and ends here.
    if (animation.duration <= 0) return reader.Fail(where, "an animation lasts more than 0 s");
    const auto bones = item.find("bones");
    if (bones != item.end() && !bones->is_object()) return reader.Fail(where, "\"bones\" is an object");
    // An animation without "bones" is accepted with no timelines; playing it shows the setup pose.
    if (bones != item.end()) {
        for (const auto& [boneName, keys] : bones->items()) {
            const std::string at = where + ".bones." + boneName;
            SkeletonBoneTimeline timeline;
            timeline.bone = skeleton.FindBone(boneName);
            if (timeline.bone < 0) return reader.Fail(at, "no such bone");
            // Sampling takes the first and last key without asking whether there are any, so an
            // empty list must not get through.
            if (!keys.is_array() || keys.empty()) return reader.Fail(at, "a bone's keys are a list of keys");
            for (size_t k = 0; k < keys.size(); ++k)
                if (!ReadKey(reader, keys[k], at + "[" + std::to_string(k) + "]", animation.duration,
                             timeline))
                    return false;
            animation.timelines.push_back(std::move(timeline));
        }
    }
    skeleton.animations.push_back(std::move(animation));
    return true;
}

// A null entry records a skeleton that failed to load. std::less<> lets find take a string_view
// without building a string.
struct SkeletonCache {
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> skeletons;
};

SkeletonCache& Cache() {
    return RunService<SkeletonCache>();
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string name,
                                                        std::string& error) {
    AnimationDataReader reader;
    const std::optional<Json> document = detail::ParseDataObject(text, reader);
    auto skeleton = std::make_shared<SkeletonData>();
    skeleton->name = std::move(name);
    bool ok = document.has_value();
    if (ok) {
        const Json* bones = reader.Array(*document, "bones", "skeleton", true);
        ok = bones != nullptr;
        for (size_t i = 0; ok && i < bones->size(); ++i)
            ok = ReadBone(reader, (*bones)[i], "bones[" + std::to_string(i) + "]", *skeleton);
    }
    if (ok) {
        const Json* animations = reader.Array(*document, "animations", "skeleton");
        // A null here can simply mean that the skeleton has no animations, so the reader decides
        // whether it was an error.
        ok = reader.Ok();
        for (size_t i = 0; ok && animations && i < animations->size(); ++i)
            ok = ReadAnimation(reader, (*animations)[i], "animations[" + std::to_string(i) + "]", *skeleton);
    }
    if (!ok || !reader.Ok()) {
        error = reader.Error();
        return nullptr;
    }
    return skeleton;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
    SkeletonCache& cache = Cache();
    // A remembered failure comes back from here as null, without another read or log line.
    if (const auto found = cache.skeletons.find(name); found != cache.skeletons.end()) return found->second;
    std::string error;
    std::shared_ptr<const SkeletonData> skeleton;
    if (std::optional<std::string> text = detail::ReadDataFile("skeletons", name, error))
        skeleton = Parse(*text, std::string(name), error);
    if (!skeleton) Log::Error("SkeletonData: cannot load skeleton \"" + std::string(name) + "\": " + error);
    cache.skeletons.emplace(std::string(name), skeleton);
    return skeleton;
}

// Replaces an entry of the same name, even one already loaded; holders of the earlier skeleton
// keep theirs alive.
void SkeletonData::Register(std::string name, std::shared_ptr<const SkeletonData> skeleton) {
    Cache().skeletons[std::move(name)] = std::move(skeleton);
}

}  // namespace engine
