/*
 * Exercises the preview that shows one player, cheerleader or mascot with its ball and animation.
 * A request starts a load and shows the loading sprite, and the model already on view stays until
 * the new one is ready; only then is it replaced and the caller's callback run. The tests follow
 * that path by stepping the harness until the callback arrives. Along the way they read the usage
 * count of each model's addressable, which has to rise and fall with what is shown. The team in
 * the TeamManager singleton supplies the kit, the ball and the colours, so it is set up before the
 * preview is made.
 */
#include "match_presentation/RenderVolumePlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "collection/CharacterDefinition.h"
#include "collection/ClothManager.h"
#include "collection/CollectionTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "match/Ball.h"
#include "match/MatchCourt.h"
#include "match/Player.h"
#include "match/TeamManager.h"
#include "match_presentation/PlayerPreviewAnimatorStateRandom.h"
#include "match_presentation/PreviewTemplates.h"

namespace courtrover {
namespace {

// The preview as the build makes it, with the own team of the catalogue's first five players in blue, the
// street ball, the first mascot and the first cheerleaders.
class Preview : public testing::Test {
protected:
    // The order matters: the rig and the templates are registered before the preview is
    // instantiated from them, and the team is complete, ball included, before the preview takes
    // its first step.
    void SetUp() override {
        GameEngineAnimatedCharacter::RegisterSyntheticRig();
        RegisterCollectionTemplates();
        RegisterPreviewTemplates();
        TeamManager::Instance()->teamOwn = MatchCourt::CatalogueTeam(0, "ClothShirtBlue");
        team().clothDefinitionBall = ClothManager::Instance()->GetClothDefinition("ClothBallStreet");
        preview = engine::Instantiate(*engine::Templates::Find("RenderVolumePlayer"))
                      .GetComponent<RenderVolumePlayer>();
        harness.Step();
    }

    static Team& team() { return *TeamManager::Instance()->teamOwn; }
    static std::shared_ptr<Player> PlayerAt(size_t slot) { return team().players[slot]; }
    // How many holders the player's model has at the moment. The tests use it to see that each
    // load is matched by a release.
    static int Uses(const Player& player) {
        return player.characterDefinition->animatedCharacterAddressable.usageCount;
    }
    engine::Animator& animator() { return *preview->animator; }
    bool Loading() const { return preview->spriteLoading->Owner().ActiveSelf(); }

    // Shows the player and waits for it.
    void Show(const std::shared_ptr<Player>& player) {
        bool done = false;
        preview->SetPlayer(player, [&] { done = true; });
        ASSERT_TRUE(harness.StepUntil([&] { return done; }, 30));
    }

    testkit::EngineHarness harness;
    // Null until SetUp has instantiated the template. The scene object owns the component, so
    // nothing is deleted here.
    RenderVolumePlayer* preview = nullptr;
};

TEST_F(Preview, APlayerAppearsOnceLoadedInTheTeamsKitWithTheTeamsBall) {
    const auto first = PlayerAt(0);
    // A counter and not a flag, so that the last check can show the callback ran once even though
    // the ball's material arrived later.
    int done = 0;
    preview->SetPlayer(first, [&] { ++done; });
    // Straight after the call nothing has been stepped, so only the loading sprite may be visible.
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(preview->animatedCharacter);
    ASSERT_TRUE(harness.StepUntil([&] { return done == 1; }, 30));

    GameEngineAnimatedCharacter* copy = preview->animatedCharacter.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(preview->transformPlayerRoot->GetChild(0), &copy->GetTransform()) << "its first child";
    EXPECT_TRUE(copy->Owner().ActiveSelf());
    EXPECT_FALSE(Loading());
    EXPECT_EQ(preview->player, first);
    EXPECT_THAT(copy->customTexture->name,
                testing::StartsWith(first->characterDefinition->itemID + "|ClothShirtBlue"));
    EXPECT_EQ(Uses(*first), 1);
    EXPECT_EQ(preview->animationType, RenderVolumePlayer::AnimationType::Idle);

    ASSERT_TRUE(preview->ball);
    EXPECT_EQ(preview->ball->Owner().Name(), "BallPivot");
    EXPECT_EQ(preview->ball->GetTransform().Parent(), copy->GetTransform().GetChild(0));
    auto* renderer = preview->ball->Owner().GetComponent<engine::Renderer>();
    // The ball's material has its own load, which need not be finished when the player's callback
    // runs, so it is awaited separately.
    ASSERT_TRUE(harness.StepUntil([&] { return preview->ballMaterial != nullptr; }, 30));
    EXPECT_EQ(renderer->SharedMaterial(), preview->ballMaterial);
    const auto texture = preview->ballMaterial->GetTexture("_BaseMap");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 64);
    // Compared by the angle between them, not by components, because a quaternion and its negative
    // are the same rotation.
    EXPECT_LT(engine::Quaternion::Angle(preview->ball->GetTransform().LocalRotation(),
                                        engine::Quaternion::Euler(10, 45, 0)),
              0.01f);
    EXPECT_EQ(done, 1);
}

TEST_F(Preview, TheShownPlayerAgainIsOnlyDressedAgain) {
    const auto first = PlayerAt(0);
    Show(first);
    GameEngineAnimatedCharacter* copy = preview->animatedCharacter.Get();
    const auto kit = copy->customTexture;
    int again = 0;
    // Asking for the player already on view starts no load, and the callback is never called. A
    // caller must not wait for it in this case.
    preview->SetPlayer(first, [&] { ++again; });
    harness.StepFrames(10);
    EXPECT_NE(copy->customTexture, kit) << "the kit is made again, once its textures have loaded";
    EXPECT_EQ(preview->animatedCharacter.Get(), copy);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(Uses(*first), 1) << "nothing loaded";
    EXPECT_FALSE(Loading());
}

TEST_F(Preview, ANewPlayerReplacesTheShownOneOnlyWhenReady) {
    const auto first = PlayerAt(0);
    const auto second = PlayerAt(1);
    Show(first);
    // A Ref to the old model, which turns empty when that object is destroyed. This lets the test
    // ask later whether it is gone.
    const engine::Ref<GameEngineAnimatedCharacter> old = preview->animatedCharacter;
    bool done = false;
    preview->SetPlayer(second, [&] { done = true; });
    EXPECT_TRUE(Loading());
    EXPECT_EQ(preview->animatedCharacter, old) << "the old model stays while the new one loads";
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 30));
    // The callback can come before the old model's object has been removed, so one more step is
    // taken before the reference and the child count are read.
    harness.Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(preview->player, second);
    // The hold has moved from one model to the other: the first is back at 0 and the second is at
    // 1.
    EXPECT_EQ(Uses(*first), 0);
    EXPECT_EQ(Uses(*second), 1);
    EXPECT_EQ(preview->transformPlayerRoot->ChildCount(), 1);
}

TEST_F(Preview, ADanceGoesOnAtItsTimesAcrossAChangeAndAPlayerAfterADanceIdles) {
    Show(PlayerAt(0));
    preview->SetAnimationByClothType(Cloth::ClothType::Mascot);
    harness.Advance(1.3f);
    ASSERT_TRUE(animator().GetCurrentAnimatorStateInfo(0).IsName("Dance"));
    // Both layers are noted, since they run at different lengths and each has to go on from its
    // own position.
    const float danced0 = animator().GetCurrentAnimatorStateInfo(0).normalizedTime;
    const float danced1 = animator().GetCurrentAnimatorStateInfo(1).normalizedTime;

    std::optional<engine::AnimatorStateInfo> layer0, layer1;
    // The states are copied inside the callback, the moment the new model is in place. Read after
    // StepUntil they could already have moved on.
    preview->SetCheerleader(team().clothDefinitionCheerleader, [&] {
        layer0 = animator().GetCurrentAnimatorStateInfo(0);
        layer1 = animator().GetCurrentAnimatorStateInfo(1);
    });
    ASSERT_TRUE(harness.StepUntil([&] { return layer0.has_value(); }, 30));
    EXPECT_TRUE(layer0->IsName("Dance"));
    EXPECT_TRUE(layer1->IsName("Breathe"));
    // Where the layers were when the change was asked for, moved on by the settling step.
    EXPECT_NEAR(layer0->normalizedTime, danced0 + 0.01f / 4, 1e-4f);
    // Normalised time is the elapsed time divided by the state's length. A step of 0.01 s thus
    // adds 0.0025 on the first layer, with length 4, and about 0.0067 on the second, with length
    // 1.5. The tolerance of 0.0001 is far below either, so a dance begun anew would fail.
    EXPECT_NEAR(layer1->normalizedTime, danced1 + 0.01f / 1.5f, 1e-4f);
    EXPECT_EQ(preview->animationType, RenderVolumePlayer::AnimationType::Dance);
    // A cheerleader is not a team player, so the preview must forget the one shown before.
    EXPECT_EQ(preview->player, nullptr);

    // The dance carries over between cheerleaders and mascots, but a player asked for after it
    // goes back to idling.
    Show(PlayerAt(0));
    EXPECT_EQ(preview->animationType, RenderVolumePlayer::AnimationType::Idle);
    harness.Advance(0.5f);
    EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "\"ShowIdle\" was set";
}

TEST_F(Preview, CheerleadersWearTheTeamsColoursAndAMascotStandsSmaller) {
    auto stripes = std::make_shared<engine::Texture2D>(8, 8);
    auto dots = std::make_shared<engine::Texture2D>(8, 8);
    // Two textures to choose from. Which of them is picked is left open, so the check further down
    // accepts either.
    GameProfile::Instance()->cheerleadersDetailsTextures = {stripes, dots};
    const auto& cheerleader = team().clothDefinitionCheerleader;
    bool done = false;
    preview->SetCheerleader(cheerleader, [&] { done = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 30));
    GameEngineAnimatedCharacter* copy = preview->animatedCharacter.Get();
    ASSERT_NE(copy, nullptr);
    // Compares addresses: the preview must point at the definition's own addressable, as that is
    // the one whose count has to go down again.
    EXPECT_EQ(preview->AnimatedCharacterAddressable, &cheerleader->animatedCharacterAddressable);
    const auto material = copy->meshRenderer->SharedMaterial();
    // The cast is to a reference and throws if the team's shirt is of another type, so a wrong
    // set-up cannot go unnoticed.
    const auto& colours =
        dynamic_cast<const ClothShirtDefinition&>(*team().clothDefinitionShirt).cheerLeadersColors;
    EXPECT_EQ(material->GetColor("OverlayColor"), colours[0]);
    EXPECT_EQ(material->GetColor("DetailsColor"), colours[1]);
    EXPECT_THAT(material->GetTexture("DetailsTexture"),
                testing::AnyOf(testing::Eq(stripes), testing::Eq(dots)));
    EXPECT_EQ(copy->GetTransform().LocalScale(), engine::Vector3::One());
    EXPECT_EQ(cheerleader->animatedCharacterAddressable.usageCount, 1);

    // The flag is still true from the cheerleader and has to be cleared, or StepUntil would return
    // before the mascot has loaded.
    done = false;
    preview->SetMascot(team().clothDefinitionMascot, [&] { done = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 30));
    EXPECT_NE(preview->animatedCharacter.Get(), copy);
    // The mascot stands at 0.8 of the size at which the cheerleader stood at 1.
    EXPECT_EQ(preview->animatedCharacter->GetTransform().LocalScale(), engine::Vector3::One() * 0.8f);
    EXPECT_EQ(cheerleader->animatedCharacterAddressable.usageCount, 0) << "the cheerleaders went back";
    EXPECT_EQ(team().clothDefinitionMascot->animatedCharacterAddressable.usageCount, 1);

    // Gives back the model on view without asking for another, so the count drops to 0 and both
    // the pointer and the model are cleared.
    preview->Release();
    EXPECT_EQ(team().clothDefinitionMascot->animatedCharacterAddressable.usageCount, 0);
    EXPECT_EQ(preview->AnimatedCharacterAddressable, nullptr);
    EXPECT_FALSE(preview->animatedCharacter);
}

TEST_F(Preview, APreviewGoneBeforeItsModelArrivesShowsNothingAndHoldsNothing) {
    const auto first = PlayerAt(0);
    bool done = false;
    preview->SetPlayer(first, [&] { done = true; });
    // Destroyed before a single step was taken, with the load still under way. The frames that
    // follow give the load time to finish, and it must then neither run the callback, nor keep its
    // hold, nor leave a model in the scene.
    engine::DestroyImmediate(preview->Owner());
    harness.StepFrames(10);
    EXPECT_FALSE(done);
    EXPECT_EQ(Uses(*first), 0);
    EXPECT_TRUE(engine::Engine::Current().FindObjectsOfType<GameEngineAnimatedCharacter>(true).empty());
}

// Automated play, as the debug tools run it.
class RunningAutoplay : public engine::Component, public GameEngineAutoplayBase {
public:
    // The Component base is listed first and so is fully constructed when the autoplay base
    // receives a reference to it.
    RunningAutoplay() : GameEngineAutoplayBase(static_cast<engine::Component&>(*this)) {
        IsAutoplayActive = true;
    }
};

TEST_F(Preview, MisuseIsLoggedOnlyUnderAutomatedPlay) {
    testkit::LogCapture log;
    // The misuse in question: a preview without its animator. SetPlayer has to turn it down both
    // times, with or without a message.
    preview->animator = nullptr;
    preview->SetPlayer(PlayerAt(0));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // From here automated play is active, and the same call as before now writes the error.
    engine::SceneObject::Create("Autoplay").AddComponent<RunningAutoplay>();
    preview->SetPlayer(PlayerAt(0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RenderVolumePlayer: Invalid access on RenderVolume"));
    harness.StepFrames(5);
    EXPECT_FALSE(preview->animatedCharacter);
}

// A kind of cloth and whether the preview should dance for it.
struct ClothTypeCase {
    Cloth::ClothType type;
    bool dances;
};

class ClothTypeAnimation : public Preview, public testing::WithParamInterface<ClothTypeCase> {};

TEST_P(ClothTypeAnimation, CheerleadersAndMascotsDance) {
    preview->SetAnimationByClothType(GetParam().type);
    harness.Advance(0.5f);
    // Looks at the animator's real state as well as the preview's own animationType, since the two
    // are kept separately and must agree.
    EXPECT_EQ(animator().GetCurrentAnimatorStateInfo(0).IsName("Dance"), GetParam().dances);
    EXPECT_EQ(preview->animationType == RenderVolumePlayer::AnimationType::Dance, GetParam().dances);
}

INSTANTIATE_TEST_SUITE_P(Table, ClothTypeAnimation,
                         testing::ValuesIn(std::vector<ClothTypeCase>{
                             {Cloth::ClothType::Cheerleader, true},
                             {Cloth::ClothType::Mascot, true},
                             {Cloth::ClothType::Ball, false},
                             {Cloth::ClothType::Shirt, false},
                         }),
                         testkit::CaseIndex());

TEST_F(Preview, EachIdleStartPicksAVariantAndIsAnnounced) {
    int announced = 0;
    // Subscribed after SetUp has stepped the preview, so an idle start during set-up is not in the
    // count. The preview's object is passed as the subscription's owner.
    PlayerPreviewAnimatorStateRandom::onEnterIdleAnimation.Subscribe(&preview->Owner(), [&] { ++announced; });
    std::set<int> variants;
    for (int i = 0; i < 12; ++i) {
        animator().SetTrigger(RenderVolumePlayer::kTriggerShowDance);
        // Time for the dance to take over. Without it the idle trigger might not lead to a fresh
        // start of the idle state, and the round would not count.
        harness.Advance(0.3f);
        animator().SetTrigger(RenderVolumePlayer::kTriggerShowIdle);
        harness.Step();
        // Read right after the step in which idle is entered, when the variant for this round has
        // been chosen.
        variants.insert(animator().GetInteger("IdleVariant"));
    }
    EXPECT_EQ(announced, 12);
    // Sets are compared whole: the twelve rounds must produce 0, 1 and 2 at least once each and no
    // other value.
    EXPECT_EQ(variants, (std::set<int>{0, 1, 2}));
    preview->OnHideBall();
}

}  // namespace
}  // namespace courtrover
