#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class Collider;
class Material;
class PhysicMaterial;
class Rigidbody;
class SphereCollider;
class Texture2D;
class TrailRenderer;
class Transform;
struct Collision;
}  // namespace engine

namespace courtrover {

class Game;
class GameProfile;

// The match ball. Held, its body is kinematic and pulled every physics step toward the point the match
// driver sets (usually between the holder's hands); free, it flies under gravity and collisions. It
// launches passes, shots, the referee's toss and dunks, decides whether it went through a ring, reacts to
// the surfaces it meets, predicts its flight and draws its shadows.
class Ball : public engine::Component {
public:
    static constexpr int kPreviewPoints = 60;

    float speed = 0;
    float flyTime = 0;
    float lastBounce = 0;
    float fixedPosLerpTime = 0;
    // The zero vector means free.
    engine::Vector3 fixedPos;
    float fixedPosRotateSpeed = 0;
    engine::Vector3 pos3dPrev;
    engine::Vector3 dir;
    engine::Vector3 shotTargetAfterBoardHit;
    int bounce = 0;
    engine::Vector3 accPrev;
    engine::Ref<engine::Transform> shadow1;
    std::vector<int32_t> tutorTrigger;
    bool dunking = false;
    bool isGoal = false;
    bool isShotOnGoal = false;
    bool ensureShotIsMiss = false;
    bool isOverRing = false;
    bool wasOverRing = false;
    bool hitRing = false;
    bool hitBoard = false;
    bool netSoundPlayed = false;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<Game> game;
    engine::Ref<GameProfile> gp;
    engine::Quaternion shadowRotation;
    engine::Vector3 shadowScale;
    engine::Vector3 shadowScaleNight;
    engine::Vector3 shadowDirection;
    std::array<engine::Ref<engine::Transform>, 4> shadowsNight;
    float audioNetTimer = 0;
    std::array<engine::Vector3, kPreviewPoints> preview{};
    engine::Vector3 previewFirstLandSpot;
    bool playbackTrailWasEnabled = false;
    bool playbackWasKinematic = false;

    std::shared_ptr<engine::AudioClip> audioClipBounce, audioClipPole, audioClipMetal, audioClipFence,
        audioClipStop, audioClipNet, audioClipDummy, audioClipBasketBody, audioClipRing, audioClipBoard;
    std::shared_ptr<engine::Material> ballMaterial;
    std::shared_ptr<engine::Texture2D> ballDefaultTexture;
    // Surfaces are told apart by their material's name starting with one of these materials' names.
    std::shared_ptr<engine::PhysicMaterial> ballPhysic, physicFloor, physicNet, physicFence, physicBande,
        physicTargetPart, physicBasketBody, physicBasketRing, physicBasketBoard;
    engine::Ref<engine::TrailRenderer> trail;

    // World position and velocity; setting one coordinate keeps the other two.
    float x() const;
    float y() const;
    float z() const;
    void SetX(float value);
    void SetY(float value);
    void SetZ(float value);
    float accX() const;
    float accY() const;
    float accZ() const;
    void SetAccX(float value);
    void SetAccY(float value);
    void SetAccZ(float value);
    engine::Vector3 Position() const;

    // At rest at the point, at least BALL_R above the floor, every flight flag cleared.
    void Reset(float x, float y, float z);
    // Launches the ball free with this velocity.
    void SetAcceleration(float vx, float vy, float vz);
    void DoKickOff();
    // A shot at a point of the basket: it flies to the far half of the ring in 0.75 to 1.1 s.
    void ShotTo(float xx, float zz, bool ensureMiss);
    // A throw that reaches the point after the given seconds.
    void ShotTo(float xx, float yy, float zz, float time, bool playSound);
    void PassTo(float xx, float zz, float power, bool passBounce, bool playSound);
    void PassToWithTime(float xx, float zz, float time, bool playSound);
    void PassToKickoff(float xx, float zz, float power);
    void DunkIntoRing();
    void DunkMiss();
    void CalcPreviews();
    void InitShadows();
    void OnPlayback(bool playbackMode);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    // The shadows, which lie apart from the ball, go with it.
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void FreeStep();
    void HeldStep();
    void BasketEntry(float ringDistance, engine::Vector3 ringCentre);
    void FloorContact();
    void RingContact();
    void BoardContact();
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume) const;
    void MakeFree();
    void ClearFlight();
    static bool Named(const engine::Collider& collider,
                      const std::shared_ptr<engine::PhysicMaterial>& surface);
    void UpdateShadows();
    bool Replaying() const;
    float FrameTime() const;

    bool shadowsInitialised_ = false;
};

// Marks the mesh of a predicted ball point; no behaviour of its own.
class BallPreview : public engine::Component {};

}  // namespace courtrover
