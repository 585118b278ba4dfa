#include "framework/GameEngineAnimatedCharacter.h"

#include <array>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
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
    RecordBindPose();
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

void GameEngineAnimatedCharacter::RecordBindPose() {
    bindPose_.clear();
    if (!bonePelvis) return;
    std::vector<engine::Transform*> pending{bonePelvis.Get()};
    while (!pending.empty()) {
        engine::Transform* bone = pending.back();
        pending.pop_back();
        bindPose_.push_back({bone, bone->LocalPosition(), bone->LocalRotation()});
        for (engine::Transform* child : bone->Children())
            pending.push_back(child);
    }
}

void GameEngineAnimatedCharacter::EnableAnimation() {
    if (parentAnimator) parentAnimator->SetEnabled(true);
    // Headless, no clip poses the skeleton: it returns to the pose it was built in.
    for (const BindPose& pose : bindPose_) {
        if (!pose.bone) continue;
        pose.bone->SetLocalPosition(pose.localPosition);
        pose.bone->SetLocalRotation(pose.localRotation);
    }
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

// Links a ragdoll body to its parent's at the body's own origin, so the ragdoll falls as one figure.
void Joint(const engine::Ref<engine::Rigidbody>& body, const engine::Ref<engine::Rigidbody>& parent) {
    auto& joint = body->Owner().AddComponent<engine::RagdollJoint>();
    joint.SetConnectedBody(parent.Get());
    joint.SetAnchor(engine::Vector3::Zero());
}

// The body's texture property: the one an outfit replaces.
constexpr const char* kBodyTexture = "_BaseMap";

// The shader of the characters' bodies: lit, drawing the body texture.
std::shared_ptr<engine::Shader> BodyShader() {
    static const std::shared_ptr<engine::Shader> shader = engine::Shader::Define(
        "Courtrover/CharacterBody",
        {{kBodyTexture, engine::ShaderPropertyType::Texture, {}, true, false},
         {"_BaseColor", engine::ShaderPropertyType::Color, {1, 1, 1, 1}, false, true}});
    return shader;
}

// The undressed body in the five columns the mesh's texture coordinates name (BuildSyntheticRigMesh):
// skin, jersey, shorts, legs, shoes; the kit is white until an outfit is composed over it.
std::shared_ptr<engine::Texture2D> BodyTexture() {
    static const std::shared_ptr<engine::Texture2D> texture = [] {
        constexpr int kColumn = 8, kColumns = 5, kRows = 8;
        const engine::Color skin{0.86f, 0.66f, 0.5f, 1}, kit = engine::Color::White();
        const std::array<engine::Color, kColumns> columns{skin, kit, kit, skin, kit};
        auto body = std::make_shared<engine::Texture2D>(kColumn * kColumns, kRows);
        body->name = "SyntheticCharacterBody";
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kColumn * kColumns; ++x)
                body->SetPixel(x, y, columns[static_cast<size_t>(x / kColumn)]);
        }
        body->Apply();
        return body;
    }();
    return texture;
}

// A figure of unit size: at the characters' height scale of 2.52 its head is 2.9 m up and its hands hold the
// ball in front of the chest at 1.9 m, the court's sizes.
void BuildSyntheticRig(engine::SceneObject& root) {
    auto& character = root.AddComponent<GameEngineAnimatedCharacter>();
    character.avatar = GameEngineAnimatedCharacter::kSyntheticRigTemplate;
    engine::SceneObject& mesh = engine::SceneObject::Create("Body");
    mesh.GetTransform().SetParent(&root.GetTransform(), false);
    auto& renderer = mesh.AddComponent<engine::SkinnedMeshRenderer>();
    auto material = std::make_shared<engine::Material>(BodyShader());
    material->name = "CharacterBody";
    material->SetTexture(kBodyTexture, BodyTexture());
    renderer.SetSharedMaterial(material);
    character.meshRenderer = &renderer;

    engine::Transform& top = root.GetTransform();
    auto& pelvis = Bone(top, "Pelvis", {0, 0.42f, 0});
    auto& spine = Bone(pelvis, "MiddleSpine", {0, 0.55f, 0});
    auto& chest = Bone(spine, "Chest", {0, 0.68f, 0});
    auto& neck = Bone(chest, "Neck", {0, 0.8f, 0});
    auto& head = Bone(neck, "Head", {0, 0.9f, 0});
    auto& leftArm = Bone(chest, "LeftArm", {-0.17f, 0.76f, 0});
    auto& leftElbow = Bone(leftArm, "LeftElbow", {-0.2f, 0.66f, 0.1f});
    auto& leftHand = Bone(leftElbow, "LeftHand", {-0.15f, 0.75f, 0.2f});
    auto& rightArm = Bone(chest, "RightArm", {0.17f, 0.76f, 0});
    auto& rightElbow = Bone(rightArm, "RightElbow", {0.2f, 0.66f, 0.1f});
    auto& rightHand = Bone(rightElbow, "RightHand", {0.15f, 0.75f, 0.2f});
    auto& leftHips = Bone(pelvis, "LeftHips", {-0.08f, 0.4f, 0});
    auto& leftKnee = Bone(leftHips, "LeftKnee", {-0.08f, 0.21f, 0});
    auto& leftFoot = Bone(leftKnee, "LeftFoot", {-0.08f, 0.05f, 0});
    auto& rightHips = Bone(pelvis, "RightHips", {0.08f, 0.4f, 0});
    auto& rightKnee = Bone(rightHips, "RightKnee", {0.08f, 0.21f, 0});
    auto& rightFoot = Bone(rightKnee, "RightFoot", {0.08f, 0.05f, 0});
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
    character.bodyPelvis = Body(pelvis, 11.25f, 0.07f, 0.15f);
    character.bodyMiddleSpine = Body(spine, 11.25f, 0.07f, 0.18f);
    character.bodyHead = Body(head, 5.6f, 0.06f, 0);
    character.bodyLeftArm = Body(leftArm, 3.75f, 0.025f, 0.12f);
    character.bodyLeftElbow = Body(leftElbow, 3.75f, 0.025f, 0.12f);
    character.bodyRightArm = Body(rightArm, 3.75f, 0.025f, 0.12f);
    character.bodyRightElbow = Body(rightElbow, 3.75f, 0.025f, 0.12f);
    character.bodyLeftHips = Body(leftHips, 7.5f, 0.035f, 0.2f);
    character.bodyLeftKnee = Body(leftKnee, 7.5f, 0.03f, 0.18f);
    character.bodyRightHips = Body(rightHips, 7.5f, 0.035f, 0.2f);
    character.bodyRightKnee = Body(rightKnee, 7.5f, 0.03f, 0.18f);
    Joint(character.bodyMiddleSpine, character.bodyPelvis);
    Joint(character.bodyHead, character.bodyMiddleSpine);
    Joint(character.bodyLeftArm, character.bodyMiddleSpine);
    Joint(character.bodyLeftElbow, character.bodyLeftArm);
    Joint(character.bodyRightArm, character.bodyMiddleSpine);
    Joint(character.bodyRightElbow, character.bodyRightArm);
    Joint(character.bodyLeftHips, character.bodyPelvis);
    Joint(character.bodyLeftKnee, character.bodyLeftHips);
    Joint(character.bodyRightHips, character.bodyPelvis);
    Joint(character.bodyRightKnee, character.bodyRightHips);

    // The head's first child is the top of the head; each hand's first child its fingers.
    character.transformHead = &Bone(head, "HeadTracker", {0, 1.0f, 0});
    character.transformLeftHand = &Bone(leftHand, "LeftHandTracker", {-0.14f, 0.75f, 0.23f});
    Bone(*character.transformLeftHand, "LeftHandFingers", {-0.13f, 0.75f, 0.26f});
    character.transformRightHand = &Bone(rightHand, "RightHandTracker", {0.14f, 0.75f, 0.23f});
    Bone(*character.transformRightHand, "RightHandFingers", {0.13f, 0.75f, 0.26f});
    character.transformLeftFoot = &Bone(leftFoot, "LeftFootTracker", {-0.08f, 0.04f, 0.02f});
    character.transformRightFoot = &Bone(rightFoot, "RightFootTracker", {0.08f, 0.04f, 0.02f});
    BuildSyntheticRigMesh(character, renderer);
}

}  // namespace

void GameEngineAnimatedCharacter::RegisterSyntheticRig() {
    engine::Templates::Register(kSyntheticRigTemplate, BuildSyntheticRig);
}

}  // namespace courtrover
