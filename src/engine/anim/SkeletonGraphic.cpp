/*
 * Poses a skeleton from one playing animation and draws its bones as coloured bars. AdvanceTime
 * moves the track's clock, ApplyTrack adds the sampled offsets to the setup pose in local_,
 * UpdateWorld chains those poses from parent to child into world_, and OnPopulateMesh builds the
 * quads from that. local_ and world_ hold one entry per bone, under the same index as the
 * skeleton's bones, so a change of skeleton has to rebuild both.
 */
#include "engine/anim/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"

namespace engine {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// Counter-clockwise with y up: (1, 0) turned by 90 degrees gives (0, 1).
Vector2 Turned(Vector2 v, float degrees) {
    const float c = std::cos(degrees * kDegreesToRadians);
    const float s = std::sin(degrees * kDegreesToRadians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The offsets of a timeline at a time: linear between keys, held outside them.
SkeletonBoneKey Sample(const std::vector<SkeletonBoneKey>& keys, float time) {
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    // The two returns above leave a time strictly between the first and last key, so the key found
    // has one before it and is not end().
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const SkeletonBoneKey& key) { return t < key.time; });
    const SkeletonBoneKey& a = *(next - 1);
    const SkeletonBoneKey& b = *next;
    const float span = b.time - a.time;
    // With rotation 0 at 0 s and 90 at 2 s, time 0.5 gives f = 0.25 and 22.5 degrees. Angles blend
    // as plain numbers, so 350 to 10 turns back through 180 rather than across 0.
    const float f = span > 0 ? (time - a.time) / span : 1;
    return {time, a.rotation + (b.rotation - a.rotation) * f, a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

}  // namespace

Vector2 SkeletonBoneWorld::Direction() const {
    return Turned({1, 0}, rotation);
}

float SkeletonTrackEntry::AnimationTime() const {
    const float length = Length();
    // fmod by 0 would give NaN. Past this check, a length of 1 and a trackTime of 2.5 give 0.5
    // when looping and 1 otherwise.
    if (length <= 0) return 0;
    if (loop) return std::fmod(trackTime, length);
    return std::min(trackTime, length);
}

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> skeleton) {
    skeleton_ = std::move(skeleton);
    // The entry points at an animation inside the old skeleton, which may be gone by now, so it
    // must not outlive the change.
    track_.reset();
    SetToSetupPose();
}

// Leaves the track alone, so a playing animation poses the bones again on the next AdvanceTime.
void SkeletonGraphic::SetToSetupPose() {
    local_.clear();
    if (skeleton_)
        for (const SkeletonBoneData& bone : skeleton_->bones)
            local_.push_back({bone.x, bone.y, bone.rotation});
    UpdateWorld();
}

const SkeletonTrackEntry* SkeletonGraphic::SetAnimation(int trackIndex, const std::string& animationName,
                                                        bool loop) {
    const SkeletonAnimationData* animation = skeleton_ ? skeleton_->FindAnimation(animationName) : nullptr;
    // A failed request leaves the current animation playing.
    if (trackIndex != kTrack || !animation) {
        Log::Warning("SkeletonGraphic: no animation \"" + animationName + "\" on track " +
                     std::to_string(trackIndex) +
                     (skeleton_ ? " of skeleton \"" + skeleton_->name + "\"" : ""));
        return nullptr;
    }
    // The pointer returned leads into track_: a later SetAnimation refills the same entry, and
    // ClearTrack or a new skeleton ends it.
    track_ = SkeletonTrackEntry{animation, loop, 0};
    ApplyTrack();
    return &*track_;
}

const SkeletonTrackEntry* SkeletonGraphic::GetCurrent(int trackIndex) const {
    return trackIndex == kTrack && track_ ? &*track_ : nullptr;
}

// The bones stay in their last pose; SetToSetupPose brings them back.
void SkeletonGraphic::ClearTrack() {
    track_.reset();
}

void SkeletonGraphic::AdvanceTime(float seconds) {
    if (!track_) return;
    track_->trackTime += seconds * timeScale;
    ApplyTrack();
}

void SkeletonGraphic::Update() {
    AdvanceTime(Time::DeltaTime());
}

void SkeletonGraphic::ApplyTrack() {
    if (!skeleton_ || !track_) return;
    // Bones the animation does not key stay in their setup pose.
    for (size_t i = 0; i < skeleton_->bones.size(); ++i) {
        const SkeletonBoneData& bone = skeleton_->bones[i];
        // Offsets are added below, so without this reset they would pile up from one update to the
        // next.
        local_[i] = {bone.x, bone.y, bone.rotation};
    }
    const float time = track_->AnimationTime();
    for (const SkeletonBoneTimeline& timeline : track_->animation->timelines) {
        const SkeletonBoneKey offset = Sample(timeline.keys, time);
        LocalPose& pose = local_[static_cast<size_t>(timeline.bone)];
        pose.x += offset.x;
        pose.y += offset.y;
        pose.rotation += offset.rotation;
    }
    UpdateWorld();
}

void SkeletonGraphic::UpdateWorld() {
    world_.assign(local_.size(), {});
    for (size_t i = 0; i < local_.size(); ++i) {
        const LocalPose& pose = local_[i];
        const int parent = skeleton_->bones[i].parent;
        if (parent < 0) {
            world_[i] = {{pose.x, pose.y}, pose.rotation};
            continue;
        }
        // Already final, since a parent comes before its children. With the parent at (100, 0)
        // turned by 90, a child at local (10, 0) lands at (100, 10).
        const SkeletonBoneWorld& above = world_[static_cast<size_t>(parent)];
        const Vector2 offset = Turned({pose.x, pose.y}, above.rotation);
        world_[i] = {{above.position.x + offset.x, above.position.y + offset.y},
                     above.rotation + pose.rotation};
    }
    // Both writers of local_ end in this method, so marking the vertices here covers every change
    // of pose.
    SetVerticesDirty();
}

void SkeletonGraphic::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    if (!skeleton_) return;
    const Rect rect = GetPixelAdjustedRect();
    const Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const Color tint = GetColor();
    for (size_t i = 0; i < world_.size(); ++i) {
        const SkeletonBoneData& bone = skeleton_->bones[i];
        if (bone.length <= 0 || bone.width <= 0) continue;
        const Vector2 along = world_[i].Direction();
        // Half the width, at right angles to the bone: length 50 and width 20 along x give corners
        // from (0, -10) to (50, 10) around the start point.
        const Vector2 across{-along.y * bone.width / 2, along.x * bone.width / 2};
        const Vector2 start{centre.x + world_[i].position.x, centre.y + world_[i].position.y};
        const Vector2 end{start.x + along.x * bone.length, start.y + along.y * bone.length};
        const Color32 color(Color{bone.color.r * tint.r, bone.color.g * tint.g, bone.color.b * tint.b,
                                  bone.color.a * tint.a});
        // The bones share one mesh, so a quad's indices count from the vertices added before it.
        const int first = vertices.CurrentVertCount();
        vertices.AddVert({start.x - across.x, start.y - across.y, 0}, color, {0, 0, 0, 0});
        vertices.AddVert({start.x + across.x, start.y + across.y, 0}, color, {0, 1, 0, 0});
        vertices.AddVert({end.x + across.x, end.y + across.y, 0}, color, {1, 1, 0, 0});
        vertices.AddVert({end.x - across.x, end.y - across.y, 0}, color, {1, 0, 0, 0});
        vertices.AddTriangle(first, first + 1, first + 2);
        vertices.AddTriangle(first + 2, first + 3, first);
    }
}

}  // namespace engine
