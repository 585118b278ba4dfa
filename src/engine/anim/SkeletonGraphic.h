#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A bone's pose in the skeleton's space (the graphic's rect, origin at its centre, y up).
struct SkeletonBoneWorld {
    Vector2 position;
    // Degrees, counter-clockwise.
    float rotation = 0;
    // The bone's direction, of length 1.
    Vector2 Direction() const;
};

// What plays on a track: the animation, whether it loops, and the seconds since it was set.
struct SkeletonTrackEntry {
    const SkeletonAnimationData* animation = nullptr;
    bool loop = false;
    float trackTime = 0;

    // The animation's length in seconds.
    float Length() const { return animation ? animation->duration : 0; }
    // Where the animation stands: a looping one starts over at its end, another stays at its end.
    float AnimationTime() const;
    // A one-shot animation that reached its end; a looping one never completes.
    bool IsComplete() const { return animation && !loop && trackTime >= Length(); }
};

// A 2D skeletal-animation graphic: a skeleton's bones drawn as bars on the canvas, posed by the animation on
// track 0, which advances with the scaled frame time.
class SkeletonGraphic : public Graphic {
public:
    // Only one track: the graphic plays one animation at a time.
    static constexpr int kTrack = 0;

    float timeScale = 1;

    void SetSkeletonData(std::shared_ptr<const SkeletonData> skeleton);
    const SkeletonData* GetSkeletonData() const { return skeleton_.get(); }

    // Every bone back to its setup pose; what plays on the track stays and poses it again at the next update.
    void SetToSetupPose();
    // Plays the named animation from its start and poses the bones at once; nothing (with a warning) for
    // another track or an unknown name, and the track keeps what it played.
    const SkeletonTrackEntry* SetAnimation(int trackIndex, const std::string& animationName, bool loop);
    // What plays on the track; nothing when nothing was set.
    const SkeletonTrackEntry* GetCurrent(int trackIndex) const;
    void ClearTrack();

    // Moves the track on by the seconds (times timeScale) and poses the bones.
    void AdvanceTime(float seconds);
    // The bones' poses now, in the bones' order.
    const std::vector<SkeletonBoneWorld>& BonePoses() const { return world_; }

    void Update() override;

protected:
    // One quad per drawn bone, from its joint along its direction, in its colour times the graphic's.
    void OnPopulateMesh(VertexHelper& vertices) override;

private:
    struct LocalPose {
        float x = 0;
        float y = 0;
        float rotation = 0;
    };
    void ApplyTrack();
    void UpdateWorld();

    std::shared_ptr<const SkeletonData> skeleton_;
    std::vector<LocalPose> local_;
    std::vector<SkeletonBoneWorld> world_;
    std::optional<SkeletonTrackEntry> track_;
};

}  // namespace engine
