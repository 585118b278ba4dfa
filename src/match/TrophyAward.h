#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class Camera;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

namespace courtrover {

class Game;
class Stick;

// The stadium's trophy-award spot: the trophy on its stand beside the court during the intro, raised out of
// the way once the match starts, and, after a won final, the user's team celebrating it through the spot's
// own camera while one of them takes the trophy, lifts it and the glitter guns fire.
class TrophyAward : public engine::Component {
public:
    // The award's steps after it shows; the grab follows the hold by kGrabAfterHoldSeconds.
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kGrabAfterHoldSeconds = 0.5f;
    static constexpr float kLiftSeconds = 2;
    static constexpr float kGlitterSeconds = 2.5f;
    // The stand's rise to its place above the line-up.
    static constexpr float kStandRiseSeconds = 1;
    // The award camera's field of view over the screen's width to height: kWidestDegrees at kNarrowAspect
    // and below, kNarrowestDegrees at kWideAspect and above, linear between.
    static constexpr float kNarrowAspect = 1.3f;
    static constexpr float kWideAspect = 2;
    static constexpr float kWidestDegrees = 30;
    static constexpr float kNarrowestDegrees = 20;
    // Where the holder's hand holds the trophy.
    static constexpr engine::Vector3 kGripPosition{-0.107f, -0.758f, 0.594f};
    static constexpr engine::Vector3 kGripRotation{81.645f, 12.566f, -160.691f};

    engine::Ref<engine::Camera> cameraTrophy;
    // What the players face, and where the team stands; the holder takes the sixth spot.
    engine::Ref<engine::Transform> lookAt;
    std::array<engine::Ref<engine::Transform>, 6> playerPositions;
    // The line-up's stand (its first child holds the model) and where it rises to once the intro ends.
    engine::Ref<engine::Transform> stand;
    engine::Ref<engine::Transform> trophyPosAfterLineUp;
    // The award's trophy (its first child holds the model), which the holder takes in his right hand.
    engine::Ref<engine::Transform> trophy;
    std::vector<engine::Ref<engine::ParticleSystem>> glitterParticles;
    std::shared_ptr<engine::AudioClip> audioClipGlitter;
    engine::Ref<Game> game;
    // Set once the glitter guns have fired.
    bool glitterFired = false;
    bool holdingTrophy = false;
    bool trophyMovedToTop = false;

    void Awake() override;
    void Update() override;

    // Shows or hides the award with the holder and the trophy model; showing plays its steps.
    void ShowTrophyAward(bool show, Stick* holder, engine::SceneObject* trophy3D);
    // Shows the model on the stand; hiding raises the stand, the first time only.
    void ShowTrophyAtLineUp(bool show, engine::SceneObject* trophy3D);
    // Fits the award camera's field of view to the screen's aspect ratio.
    void InitCameraWithAspectRatio();
    static float FieldOfViewFor(float aspect);

    // The award's steps.
    void HoldTrophy();
    void GrabTrophy();
    void LiftTrophy();
    void FireGlitterGuns();

    bool IsAwardShown() const { return awardShown_; }
    const Stick* Holder() const { return holder_.Get(); }

private:
    // The model under the holder's first child, keeping its own local place.
    static void PutModelUnder(engine::Transform* holder, engine::SceneObject& model);
    void RunSteps(float from, float to);

    bool awardShown_ = false;
    engine::Ref<Stick> holder_;
    // Seconds since the award showed, -1 while it does not.
    float awardTime_ = -1;
    float holdTime_ = -1;
};

}  // namespace courtrover
