#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace courtrover {

class Stick;

// The stadium's trophy-award spot: where the user's team celebrates a won trophy at the end of a match,
// seen through its own camera.
class TrophyAward : public engine::Component {
public:
    engine::Ref<engine::Camera> cameraTrophy;
    // What the players face, and where the five of them stand.
    engine::Ref<engine::Transform> lookAt;
    std::array<engine::Ref<engine::Transform>, 5> playerPositions;
    // Set once the glitter guns have fired.
    bool glitterFired = false;

    // Shows or hides the award with the holder holding the trophy model.
    void ShowTrophyAward(bool show, Stick* holder, engine::SceneObject* trophy3D);
    // Shows or hides the trophy model at the line-up spot.
    void ShowTrophyAtLineUp(bool show, engine::SceneObject* trophy3D);
    // Fits the award camera to the screen's aspect ratio.
    void InitCameraWithAspectRatio();

    bool IsAwardShown() const { return awardShown_; }
    const Stick* Holder() const { return holder_.Get(); }

private:
    bool awardShown_ = false;
    engine::Ref<Stick> holder_;
};

}  // namespace courtrover
