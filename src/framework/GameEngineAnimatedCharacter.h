#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Material;
class Rigidbody;
class Shader;
class SkinnedMeshRenderer;
class Texture2D;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class GameEngineAnimatedCharacter;

// Hears each ragdoll body as a character falls into ragdoll.
class IGameEngineAnimatedCharacter {
public:
    virtual ~IGameEngineAnimatedCharacter() = default;
    virtual void EnableRagdollForBody(engine::Rigidbody& body, GameEngineAnimatedCharacter& character) = 0;
};

// A rigged human figure: its bones, its ragdoll bodies, the switch between skeletal animation and ragdoll
// physics, and a texture of its own on the body mesh.
class GameEngineAnimatedCharacter : public engine::Component {
public:
    static constexpr size_t kRagdollBodyCount = 11;

    engine::Ref<engine::Transform> bonePelvis, boneLeftHips, boneLeftKnee, boneLeftFoot, boneRightHips,
        boneRightKnee, boneRightFoot, boneLeftArm, boneLeftElbow, boneLeftHand, boneRightArm, boneRightElbow,
        boneRightHand, boneMiddleSpine, boneHead;
    float totalMass = 75;
    float strength = 0;
    engine::Ref<engine::Rigidbody> bodyPelvis, bodyLeftHips, bodyLeftKnee, bodyRightHips, bodyRightKnee,
        bodyLeftArm, bodyLeftElbow, bodyRightArm, bodyRightElbow, bodyMiddleSpine, bodyHead;
    engine::Ref<engine::Transform> transformHead, transformLeftHand, transformRightHand, transformLeftFoot,
        transformRightFoot;
    std::array<engine::Ref<engine::Rigidbody>, kRagdollBodyCount> ragdollBodyParts;
    // The skeleton description handed to the owner's animator (the rig's name).
    std::string avatar;
    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    engine::Ref<engine::Animator> parentAnimator;
    bool isRagdoll = false;
    bool isAnimated = true;
    IGameEngineAnimatedCharacter* characterDelegate = nullptr;
    std::shared_ptr<engine::Texture2D> customTexture;
    std::shared_ptr<engine::Material> customMaterial;

    void Awake() override;
    void Start() override {}
    void Update() override {}
    virtual void OptimizeHierachy() {}
    // Copies a character template under parent (as its first child) at the placement; the animator, when
    // given, drives the copy. Nothing when the template holds no character.
    static GameEngineAnimatedCharacter* InstantiateCharacter(
        const engine::Template& characterTemplate, engine::Transform* parent,
        IGameEngineAnimatedCharacter* animatedCharacterInterface, engine::Vector3 position,
        engine::Quaternion rotation, engine::Animator* animator);
    virtual void EnableAnimation();
    virtual void EnableRagdoll();

    void ApplyCustomTextureAndShader(std::shared_ptr<engine::Texture2D> texture,
                                     std::shared_ptr<engine::Shader> shader);
    void OnDestroy() override;

    // The build's synthetic rig: 15 bones, 11 ragdoll bodies with colliders, the tracking points and a
    // skinned mesh, registered as the template of that name.
    static constexpr const char* kSyntheticRigTemplate = "SyntheticCharacter";
    static void RegisterSyntheticRig();

private:
    struct BindPose {
        engine::Ref<engine::Transform> bone;
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
    };
    // The skeleton's local poses as built, taken back when the figure is animated again.
    void RecordBindPose();
    std::vector<BindPose> bindPose_;
};

}  // namespace courtrover
