/*
 * Follows an animated figure through being copied from a rig template, switched to ragdoll and
 * back, given its own texture and material, and loaded through a use-counted addressable. The
 * fixture registers a synthetic rig and a catalog entry first, because Copy finds the rig by name
 * and the addressable test loads it by key. Animated and ragdoll are opposite states in which the
 * animator, the pelvis object, the bodies and their colliders switch together, so the tests check
 * them as a set.
 */
#include "framework/GameEngineAnimatedCharacter.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/Addressables.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngineAnimatedCharacterAddressable.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

// Counts the calls made while a figure goes limp, one for each body handed over.
struct Listener : IGameEngineAnimatedCharacter {
    int bodies = 0;
    void EnableRagdollForBody(engine::Rigidbody&, GameEngineAnimatedCharacter&) override { ++bodies; }
};

class AnimatedCharacters : public testing::Test {
protected:
    void SetUp() override {
        // Copy dereferences the result of the template lookup, so the rig has to be registered
        // before a test body runs.
        GameEngineAnimatedCharacter::RegisterSyntheticRig();
        std::string error;
        auto catalog = engine::AssetCatalog::Parse(
            R"({"assets": [{"key": "Characters/Synthetic", "type": "Template", "template": "SyntheticCharacter"}]})",
            error);
        // A fatal failure in SetUp skips the test body, and the catalog is moved out only once it
        // is known to exist.
        ASSERT_TRUE(catalog) << error;
        engine::Addressables::Current().SetCatalog(std::move(*catalog));
    }
    // Places the copy unrotated at (1, 0, 2). Parent, animator and listener may each be null.
    GameEngineAnimatedCharacter* Copy(engine::Transform* parent, engine::Animator* animator,
                                      IGameEngineAnimatedCharacter* listener = nullptr) {
        const auto* rig = engine::Templates::Find(GameEngineAnimatedCharacter::kSyntheticRigTemplate);
        return GameEngineAnimatedCharacter::InstantiateCharacter(*rig, parent, listener, {1, 0, 2},
                                                                 engine::Quaternion::Identity(), animator);
    }
    testkit::EngineHarness harness;
};

TEST_F(AnimatedCharacters, CopiesStartAnimatedUnderTheirParentAsFirstChild) {
    engine::SceneObject& owner = engine::SceneObject::Create("Stick");
    // An existing child, without which the character would be first whether or not it was put
    // there.
    engine::SceneObject::Create("Shadow").GetTransform().SetParent(&owner.GetTransform());
    auto& animator = owner.AddComponent<engine::Animator>();
    GameEngineAnimatedCharacter* character = Copy(&owner.GetTransform(), &animator);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(owner.GetTransform().GetChild(0), &character->GetTransform());
    EXPECT_EQ(character->GetTransform().Position(), (engine::Vector3{1, 0, 2}));
    EXPECT_EQ(character->parentAnimator.Get(), &animator);
    EXPECT_TRUE(animator.Enabled());
    EXPECT_TRUE(character->isAnimated);
    EXPECT_FALSE(character->isRagdoll);
    for (const auto& body : character->ragdollBodyParts) {
        // Ends the test on an unassigned body instead of dereferencing it on the next line.
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->IsKinematic());
    }
    // While animated, the pelvis object is inactive; EnableRagdoll switches it on.
    EXPECT_FALSE(character->bonePelvis->Owner().ActiveSelf());
}

TEST_F(AnimatedCharacters, RagdollAndBackLeavesBodiesStillAndKinematic) {
    engine::SceneObject& owner = engine::SceneObject::Create("Stick");
    auto& animator = owner.AddComponent<engine::Animator>();
    Listener listener;
    GameEngineAnimatedCharacter* character = Copy(&owner.GetTransform(), &animator, &listener);

    // Taken before the ragdoll starts, since the simulation moves the pelvis from then on.
    const engine::Vector3 pelvisAsBuilt = character->bonePelvis->LocalPosition();
    character->EnableRagdoll();
    EXPECT_TRUE(character->isRagdoll);
    EXPECT_FALSE(animator.Enabled());
    EXPECT_TRUE(character->bonePelvis->Owner().ActiveSelf());
    EXPECT_EQ(listener.bodies, 11);
    for (const auto& body : character->ragdollBodyParts) {
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_TRUE(body->Owner().GetComponent<engine::Collider>()->Enabled());
    }
    harness.StepFrames(10);  // the bodies fall

    // Guards the check after EnableAnimation, which would prove nothing if the pelvis had never
    // moved.
    EXPECT_NE(character->bonePelvis->LocalPosition(), pelvisAsBuilt) << "the bodies fell";

    character->EnableAnimation();
    EXPECT_TRUE(animator.Enabled());
    EXPECT_EQ(character->bonePelvis->LocalPosition(), pelvisAsBuilt)
        << "animated again, the figure stands as built";
    for (const auto& body : character->ragdollBodyParts) {
        // Falling gave the bodies speed, and it has to be gone so that a later ragdoll does not
        // start with it.
        EXPECT_EQ(body->Velocity(), engine::Vector3::Zero());
        EXPECT_EQ(body->AngularVelocity(), engine::Vector3::Zero());
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_FALSE(body->Owner().GetComponent<engine::Collider>()->Enabled());
    }
}

TEST_F(AnimatedCharacters, EachCopyOwnsItsTextureAndMaterial) {
    // A figure needs neither a parent nor an animator.
    GameEngineAnimatedCharacter* character = Copy(nullptr, nullptr);
    auto first = std::make_shared<engine::Texture2D>(4, 4);
    character->ApplyCustomTextureAndShader(first, nullptr);
    // Held weakly, so the test does not itself keep the first material alive.
    std::weak_ptr<engine::Material> firstMaterial = character->customMaterial;
    EXPECT_EQ(character->meshRenderer->GetMaterial(), character->customMaterial);
    EXPECT_EQ(character->customMaterial->GetTexture("_BaseMap"), first);

    character->ApplyCustomTextureAndShader(std::make_shared<engine::Texture2D>(2, 2), nullptr);
    EXPECT_NE(character->customTexture, first);
    // Applying a second texture builds a new material, and neither the character nor its renderer
    // may hold on to the old one.
    EXPECT_TRUE(firstMaterial.expired());

    character->ApplyCustomTextureAndShader(nullptr, nullptr);
    EXPECT_EQ(character->customTexture, nullptr);
    // A null texture still yields a material, only with its base map slot empty.
    ASSERT_TRUE(character->customMaterial);
    EXPECT_EQ(character->customMaterial->GetTexture("_BaseMap"), nullptr);
}

TEST_F(AnimatedCharacters, TheTemplateStaysLoadedWhileItIsUsed) {
    GameEngineAnimatedCharacterAddressable addressable(engine::AssetReference("Characters/Synthetic"));
    int done = 0;
    addressable.LoadAnimatedCharacter([&](auto*) { ++done; });
    addressable.LoadAnimatedCharacter([&](auto*) { ++done; });
    // Both callbacks are due within this single frame.
    harness.Step();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(addressable.usageCount, 2);
    ASSERT_TRUE(addressable.templateAnimatedCharacter);
    // Each load takes its own hold on the asset, so two loads count as two uses there as well.
    EXPECT_EQ(engine::Addressables::Current().UseCount(engine::AssetReference("Characters/Synthetic")), 2);

    addressable.Release();
    // The first release brings the count from 2 to 1, and one remaining user is enough to keep the
    // template.
    EXPECT_TRUE(addressable.templateAnimatedCharacter);
    addressable.Release();
    EXPECT_FALSE(addressable.templateAnimatedCharacter);
    EXPECT_EQ(engine::Addressables::Current().UseCount(engine::AssetReference("Characters/Synthetic")), 0);

    testkit::LogCapture log;
    addressable.Release();
    // A release too many is logged and leaves the count below zero; it is not clamped.
    EXPECT_EQ(addressable.usageCount, -1);
    EXPECT_TRUE(log.Contains("AnimatedCharacterDefinition: Invalid usage count -1"));
}

}  // namespace
}  // namespace courtrover
