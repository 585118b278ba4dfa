#include "framework/GameEngineAnimatedCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/SyntheticRigMesh.h"

namespace courtrover {

namespace {

void SetColliderEnabled(engine::Rigidbody& body, bool enabled) {
    if (auto* collider = body.Owner().GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

}  // namespace

void GameEngineAnimatedCharacter::Awake() {
    OptimizeHierachy();
    isRagdoll = false;
    isAnimated = true;
    ragdollBodyParts = {bodyPelvis,     bodyLeftHips,    bodyLeftKnee,  bodyRightHips,
                        bodyRightKnee,  bodyLeftArm,     bodyLeftElbow, bodyRightArm,
                        bodyRightElbow, bodyMiddleSpine, bodyHead};
    EnableAnimation();
}

GameEngineAnimatedCharacter* GameEngineAnimatedCharacter::InstantiateCharacter(
    const engine::Template& characterTemplate, engine::Transform* parent,
    IGameEngineAnimatedCharacter* animatedCharacterInterface, engine::Vector3 position,
    engine::Quaternion rotation, engine::Animator* animator) {
    if (animator) animator->SetEnabled(false);
    engine::SceneObject& copy = engine::Instantiate(characterTemplate, position, rotation);
    auto* character = copy.GetComponent<GameEngineAnimatedCharacter>();
    if (!character) {
        engine::Destroy(copy);
        if (animator) animator->SetEnabled(true);
        return nullptr;
    }
    if (parent) {
        copy.GetTransform().SetParent(parent, true);
        copy.GetTransform().SetAsFirstSibling();
    }
    character->parentAnimator = animator;
    if (animator) {
        animator->SetEnabled(true);
        animator->Rebind();
    }
    character->characterDelegate = animatedCharacterInterface;
    return character;
}

void GameEngineAnimatedCharacter::EnableAnimation() {
    if (parentAnimator) parentAnimator->SetEnabled(true);
    for (const auto& body : ragdollBodyParts) {
        if (!body) continue;
        body->SetVelocity(engine::Vector3::Zero());
        body->SetAngularVelocity(engine::Vector3::Zero());
        body->SetIsKinematic(true);
        SetColliderEnabled(*body, false);
    }
    isRagdoll = false;
    isAnimated = true;
    if (bonePelvis) bonePelvis->Owner().SetActive(false);
}

void GameEngineAnimatedCharacter::EnableRagdoll() {
    isRagdoll = true;
    if (bonePelvis) bonePelvis->Owner().SetActive(true);
    if (parentAnimator) parentAnimator->SetEnabled(false);
    for (const auto& body : ragdollBodyParts) {
        if (!body) continue;
        body->SetIsKinematic(false);
        SetColliderEnabled(*body, true);
        if (characterDelegate) characterDelegate->EnableRagdollForBody(*body, *this);
    }
}

void GameEngineAnimatedCharacter::ApplyCustomTextureAndShader(std::shared_ptr<engine::Texture2D> texture,
                                                              std::shared_ptr<engine::Shader> shader) {
    if (!IsAlive() || !meshRenderer) return;
    // This copy owns its texture and material: dropping them frees them.
    customTexture.reset();
    customMaterial.reset();
    customTexture = std::move(texture);
    const auto shared = meshRenderer->SharedMaterial();
    customMaterial =
        shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
    customMaterial->SetTexture("_BaseMap", customTexture);
    if (shader) customMaterial->SetShader(std::move(shader));
    meshRenderer->SetMaterial(customMaterial);
}

void GameEngineAnimatedCharacter::OnDestroy() {
    customTexture.reset();
    customMaterial.reset();
}

namespace {

// A bone at a place in the figure (the rig's root standing at the origin): the copy may stand anywhere.
engine::Transform& Bone(engine::Transform& parent, const char* name, engine::Vector3 position) {
    engine::SceneObject& bone = engine::SceneObject::Create(name);
    bone.GetTransform().SetParent(&parent, false);
    const engine::Transform* figure = &parent;
    while (figure->Parent() && !figure->Owner().GetComponent<GameEngineAnimatedCharacter>())
        figure = figure->Parent();
    bone.GetTransform().SetPosition(figure->TransformPoint(position));
    return bone.GetTransform();
}

engine::Ref<engine::Rigidbody> Body(engine::Transform& bone, float mass, float radius, float height) {
    engine::SceneObject& object = bone.Owner();
    if (height > 0) {
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(radius);
        capsule.SetHeight(height);
    } else {
        object.AddComponent<engine::SphereCollider>().SetRadius(radius);
    }
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetMass(mass);
    return &body;
}

void BuildSyntheticRig(engine::SceneObject& root) {
    auto& character = root.AddComponent<GameEngineAnimatedCharacter>();
    character.avatar = GameEngineAnimatedCharacter::kSyntheticRigTemplate;
    engine::SceneObject& mesh = engine::SceneObject::Create("Body");
    mesh.GetTransform().SetParent(&root.GetTransform(), false);
    auto& renderer = mesh.AddComponent<engine::SkinnedMeshRenderer>();
    auto material = std::make_shared<engine::Material>();
    material->name = "CharacterBody";
    renderer.SetSharedMaterial(material);
    character.meshRenderer = &renderer;

    engine::Transform& top = root.GetTransform();
    auto& pelvis = Bone(top, "Pelvis", {0, 1.0f, 0});
    auto& spine = Bone(pelvis, "MiddleSpine", {0, 1.3f, 0});
    auto& head = Bone(spine, "Head", {0, 1.65f, 0});
    auto& leftArm = Bone(spine, "LeftArm", {-0.2f, 1.45f, 0});
    auto& leftElbow = Bone(leftArm, "LeftElbow", {-0.45f, 1.45f, 0});
    auto& leftHand = Bone(leftElbow, "LeftHand", {-0.7f, 1.45f, 0});
    auto& rightArm = Bone(spine, "RightArm", {0.2f, 1.45f, 0});
    auto& rightElbow = Bone(rightArm, "RightElbow", {0.45f, 1.45f, 0});
    auto& rightHand = Bone(rightElbow, "RightHand", {0.7f, 1.45f, 0});
    auto& leftHips = Bone(pelvis, "LeftHips", {-0.1f, 0.95f, 0});
    auto& leftKnee = Bone(leftHips, "LeftKnee", {-0.1f, 0.5f, 0});
    auto& leftFoot = Bone(leftKnee, "LeftFoot", {-0.1f, 0.08f, 0});
    auto& rightHips = Bone(pelvis, "RightHips", {0.1f, 0.95f, 0});
    auto& rightKnee = Bone(rightHips, "RightKnee", {0.1f, 0.5f, 0});
    auto& rightFoot = Bone(rightKnee, "RightFoot", {0.1f, 0.08f, 0});
    character.bonePelvis = &pelvis;
    character.boneMiddleSpine = &spine;
    character.boneHead = &head;
    character.boneLeftArm = &leftArm;
    character.boneLeftElbow = &leftElbow;
    character.boneLeftHand = &leftHand;
    character.boneRightArm = &rightArm;
    character.boneRightElbow = &rightElbow;
    character.boneRightHand = &rightHand;
    character.boneLeftHips = &leftHips;
    character.boneLeftKnee = &leftKnee;
    character.boneLeftFoot = &leftFoot;
    character.boneRightHips = &rightHips;
    character.boneRightKnee = &rightKnee;
    character.boneRightFoot = &rightFoot;

    // Shares of the 75 kg of the template's mass setting.
    character.bodyPelvis = Body(pelvis, 11.25f, 0.15f, 0.3f);
    character.bodyMiddleSpine = Body(spine, 11.25f, 0.15f, 0.4f);
    character.bodyHead = Body(head, 5.6f, 0.12f, 0);
    character.bodyLeftArm = Body(leftArm, 3.75f, 0.05f, 0.25f);
    character.bodyLeftElbow = Body(leftElbow, 3.75f, 0.05f, 0.25f);
    character.bodyRightArm = Body(rightArm, 3.75f, 0.05f, 0.25f);
    character.bodyRightElbow = Body(rightElbow, 3.75f, 0.05f, 0.25f);
    character.bodyLeftHips = Body(leftHips, 7.5f, 0.07f, 0.45f);
    character.bodyLeftKnee = Body(leftKnee, 7.5f, 0.06f, 0.42f);
    character.bodyRightHips = Body(rightHips, 7.5f, 0.07f, 0.45f);
    character.bodyRightKnee = Body(rightKnee, 7.5f, 0.06f, 0.42f);

    character.transformHead = &Bone(head, "HeadTracker", {0, 1.7f, 0});
    character.transformLeftHand = &Bone(leftHand, "LeftHandTracker", {-0.75f, 1.45f, 0});
    character.transformRightHand = &Bone(rightHand, "RightHandTracker", {0.75f, 1.45f, 0});
    character.transformLeftFoot = &Bone(leftFoot, "LeftFootTracker", {-0.1f, 0.02f, 0});
    character.transformRightFoot = &Bone(rightFoot, "RightFootTracker", {0.1f, 0.02f, 0});
    BuildSyntheticRigMesh(character, renderer);
}

}  // namespace

void GameEngineAnimatedCharacter::RegisterSyntheticRig() {
    engine::Templates::Register(kSyntheticRigTemplate, BuildSyntheticRig);
}

}  // namespace courtrover
