/*
 * Shows one character at a time in a preview: a player with a ball, a cheerleader or a mascot.
 * Each request remembers the animation, loads the character's template, places a copy under the
 * player root, releases the previous character and then resumes or switches the animation. Loading
 * takes a use of the template, which is given back by Release or by the callback that gives up.
 * Callbacks may run after the preview is gone, so they hold it by Ref and test it first. Either
 * player or AnimatedCharacterAddressable tells Release whose use to return.
 */
#include "match_presentation/RenderVolumePlayer.h"

#include <string>
#include <utility>

#include "collection/CharacterDefinition.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAddressables.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameEngineAnimatedCharacterAddressable.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineMisc.h"
#include "framework/GameProfile.h"
#include "framework/SceneComponents.h"
#include "match/Ball.h"
#include "match/Player.h"
#include "match/TeamManager.h"

namespace courtrover {

namespace {

constexpr const char* kBallPivot = "BallPivot";
constexpr float kMascotScale = 0.8f;
// How far the animator is moved on after a model change, so that the new model stands in its pose.
constexpr float kSettleSeconds = 0.01f;
// Layers above the second are not carried over to a new model; an animator with one layer has just
// that one remembered.
constexpr int kRememberedLayers = 2;

// Null until the team manager is awake; the ball then keeps its look and a cheerleader her
// colours.
const Team* OwnTeam() {
    const TeamManager* teams = TeamManager::InstanceIfAwake();
    return teams ? teams->teamOwn.get() : nullptr;
}

std::shared_ptr<engine::Shader> PreviewShader() {
    const ShaderManager* shaders = ShaderManager::Instance();
    return shaders ? shaders->shaderAnimatedCharacterPlayerMenu : nullptr;
}

}  // namespace

void RenderVolumePlayer::Awake() {
    GameEngineRenderVolume::Awake();
    ShowLoading(false);
    if (animatedCharacter) animatedCharacter->Owner().SetActive(IsEnabledOnAwake);
}

void RenderVolumePlayer::OnDestroy() {
    GameEngineRenderVolume::OnDestroy();
    Release();
}

void RenderVolumePlayer::ShowLoading(bool show) {
    if (spriteLoading) spriteLoading->Owner().SetActive(show);
}

std::shared_ptr<ClothDefinition> RenderVolumePlayer::OwnTeamBall() {
    const Team* team = OwnTeam();
    return team ? team->clothDefinitionBall : nullptr;
}

// Has to run before the model changes, since RestoreAnimation rebinds the animator. With no active
// animator the memory stays marked as first, which later leads to a trigger instead of a resumed
// state.
RenderVolumePlayer::AnimationMemory RenderVolumePlayer::RememberAnimation() const {
    AnimationMemory memory;
    const engine::Animator* driver = animator.Get();
    if (!driver || !driver->IsActiveAndEnabled()) return memory;
    for (int layer = 0; layer < kRememberedLayers && layer < driver->LayerCount(); ++layer) {
        const engine::AnimatorStateInfo state = driver->GetCurrentAnimatorStateInfo(layer);
        memory.layers[static_cast<size_t>(layer)] = {state.fullPathHash, state.normalizedTime};
    }
    memory.first = false;
    return memory;
}

void RenderVolumePlayer::RestoreAnimation(const AnimationMemory& memory, AnimationType wanted) {
    engine::Animator* driver = animator.Get();
    if (!driver) return;
    if (animatedCharacter) driver->SetAvatar(animatedCharacter->avatar);
    driver->SetEnabled(true);
    driver->Rebind();
    if (!driver->Owner().ActiveInHierarchy()) return;
    // The same kind of animation goes on where it was: an idle remembered at 0.4 of its length
    // continues at 0.4 on the new model. A first showing, or a change such as idle to dance, fires
    // the trigger instead.
    if (memory.first || animationType != wanted) {
        driver->SetTrigger(wanted == AnimationType::Idle ? kTriggerShowIdle : kTriggerShowDance);
    } else {
        for (int layer = 0; layer < kRememberedLayers && layer < driver->LayerCount(); ++layer) {
            const AnimationMemory::Layer& state = memory.layers[static_cast<size_t>(layer)];
            driver->Play(state.stateHash, layer, state.normalizedTime);
        }
    }
    animationType = wanted;
    driver->Advance(kSettleSeconds);
}

// Null when the template or the player root is missing, so callers have to check the result. The
// copy is placed at the root's own position and rotation.
GameEngineAnimatedCharacter* RenderVolumePlayer::CopyCharacter(
    const GameEngineAnimatedCharacterAddressable& addressable) {
    if (!addressable.templateAnimatedCharacter || !transformPlayerRoot) return nullptr;
    engine::Transform& root = *transformPlayerRoot;
    return GameEngineAnimatedCharacter::InstantiateCharacter(
        *addressable.templateAnimatedCharacter, &root, nullptr, root.Position(), root.Rotation(), nullptr);
}

void RenderVolumePlayer::SetPlayer(std::shared_ptr<Player> shown, std::function<void()> onDone) {
    if (!GameEngineMisc::IsSafeToPerformOnThis(engine::Ref<RenderVolumePlayer>(this)) || !animator) {
        if (GameEngineAutoplayBase::Running())
            engine::Log::Error("RenderVolumePlayer: Invalid access on RenderVolume");
        return;
    }
    if (!shown || !shown->characterDefinition) return;
    const AnimationMemory memory = RememberAnimation();
    // The player already on show needs no new model: his texture is made again, the ball is
    // dressed again and the animation runs on. onDone is not called here; it belongs to a newly
    // shown character.
    if (shown == player && animatedCharacter) {
        shown->GenerateTextureAsyncAndApply(*animatedCharacter, PreviewShader(), {}, textureScale);
        SetBall(OwnTeamBall());
        return;
    }
    ShowLoading(true);
    GameEngineAnimatedCharacterAddressable& addressable =
        shown->characterDefinition->animatedCharacterAddressable;
    const engine::Ref<RenderVolumePlayer> self(this);
    addressable.LoadAnimatedCharacter(
        [self, shown, memory, onDone = std::move(onDone)](GameEngineAnimatedCharacterAddressable* loaded) {
            // A preview gone in the meantime shows nothing; the use the load took goes back.
            if (!self) return loaded->Release();
            GameEngineAnimatedCharacter* copy = self->CopyCharacter(*loaded);
            if (!copy) {
                engine::Log::Warning("RenderVolumePlayer: no character in the template of " +
                                     shown->characterDefinition->itemID);
                self->ShowLoading(false);
                return loaded->Release();
            }
            // The copy stays hidden until its texture is ready, so the previous character remains
            // in view meanwhile and the new one never appears undressed.
            copy->Owner().SetActive(false);
            const engine::Ref<GameEngineAnimatedCharacter> copyRef(copy);
            shown->GenerateTextureAsyncAndApply(
                *copy, PreviewShader(),
                [self, copyRef, shown, memory, onDone, loaded] {
                    // The preview or the copy may have gone while the texture was made, so both
                    // are tested again before the use is handed on to ShowPlayer.
                    if (!self || !copyRef) return loaded->Release();
                    self->ShowPlayer(shown, *copyRef, memory, onDone);
                },
                self->textureScale);
        });
}

void RenderVolumePlayer::ShowPlayer(std::shared_ptr<Player> shown, GameEngineAnimatedCharacter& copy,
                                    const AnimationMemory& memory, const std::function<void()>& onDone) {
    // Must come first: Release reads the old player to find the use to return, and clears the very
    // fields set below. The new load has already taken its use, so showing the same template again
    // does not drop it in between.
    Release();
    animatedCharacter = &copy;
    player = std::move(shown);
    AnimatedCharacterAddressable = nullptr;
    copy.Owner().SetActive(true);
    if (templateBallPreview) {
        // The ball hangs from the copy's first child, or from the copy itself if it has none.
        engine::Transform* pivot = copy.GetTransform().GetChild(0);
        engine::SceneObject& made =
            engine::Instantiate(*templateBallPreview, pivot ? pivot : &copy.GetTransform());
        made.SetName(kBallPivot);
        ball = made.GetComponentInChildren<BallPreview>(true);
    }
    // Only now, because SetBall does nothing while there is no ball.
    SetBall(OwnTeamBall());
    RestoreAnimation(memory, AnimationType::Idle);
    ShowLoading(false);
    if (onDone) onDone();
}

void RenderVolumePlayer::SetCheerleader(std::shared_ptr<ClothCheerleaderDefinition> definition,
                                        std::function<void()> onDone) {
    if (definition) SetClothCharacter(definition->animatedCharacterAddressable, false, std::move(onDone));
}

void RenderVolumePlayer::SetMascot(std::shared_ptr<ClothMascotDefinition> definition,
                                   std::function<void()> onDone) {
    if (definition) SetClothCharacter(definition->animatedCharacterAddressable, true, std::move(onDone));
}

void RenderVolumePlayer::SetClothCharacter(GameEngineAnimatedCharacterAddressable& addressable, bool isMascot,
                                           std::function<void()> onDone) {
    // Remembered at the request rather than when the load ends, so the pose resumed is the one
    // from that moment.
    const AnimationMemory memory = RememberAnimation();
    ShowLoading(true);
    const engine::Ref<RenderVolumePlayer> self(this);
    // The definitions, and so their template references, live for the whole run.
    addressable.LoadAnimatedCharacter(
        [self, isMascot, memory, onDone = std::move(onDone)](GameEngineAnimatedCharacterAddressable* loaded) {
            if (!self) return loaded->Release();
            self->ShowClothCharacter(*loaded, isMascot, memory);
            if (!isMascot) self->ApplyCheerleaderColours();
            if (onDone) onDone();
        });
}

void RenderVolumePlayer::ShowClothCharacter(GameEngineAnimatedCharacterAddressable& addressable,
                                            bool isMascot, const AnimationMemory& memory) {
    ShowLoading(false);
    // A mascot skips the release when no character is on show; a cheerleader always releases
    // first.
    if (!isMascot || animatedCharacter) Release();
    player.reset();
    // With player empty, this address is what Release uses to return the template's use.
    AnimatedCharacterAddressable = &addressable;
    animatedCharacter = CopyCharacter(addressable);
    if (animatedCharacter && isMascot)
        animatedCharacter->GetTransform().SetLocalScale(engine::Vector3::One() * kMascotScale);
    RestoreAnimation(memory, AnimationType::Dance);
}

void RenderVolumePlayer::ApplyCheerleaderColours() {
    const Team* team = OwnTeam();
    // Colours come only from a shirt definition; a missing team or another kind of cloth leaves
    // the material alone.
    const auto* shirt =
        team ? dynamic_cast<const ClothShirtDefinition*>(team->clothDefinitionShirt.get()) : nullptr;
    if (!shirt || !animatedCharacter || !animatedCharacter->meshRenderer) return;
    const std::shared_ptr<engine::Material> material = animatedCharacter->meshRenderer->SharedMaterial();
    if (!material) return;
    const auto& colours = shirt->cheerLeadersColors;
    // The first colour goes to the overlay and the second to the details, so a shirt with one
    // colour changes the overlay only.
    if (!colours.empty()) material->SetColor("OverlayColor", colours[0]);
    if (colours.size() > 1) material->SetColor("DetailsColor", colours[1]);
    // With no textures in the profile the details stay as they are.
    const GameProfile* profile = GameProfile::Instance();
    if (!profile || profile->cheerleadersDetailsTextures.empty()) return;
    const auto& textures = profile->cheerleadersDetailsTextures;
    material->SetTexture(
        "DetailsTexture",
        textures[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(textures.size())))]);
}

void RenderVolumePlayer::SetBall(std::shared_ptr<ClothDefinition> clothDefinition) {
    if (!clothDefinition || !ball) return;
    GameEngineAddressables* cache = GameEngineAddressables::Instance();
    if (!cache) return;
    // The preview keeps the texture's use for the run.
    auto texture = std::make_shared<GameEngineAddressablesAssetReferenceTexture2D>(
        clothDefinition->assetReferenceClothTexture);
    const engine::Ref<RenderVolumePlayer> self(this);
    cache->LoadAsync<engine::Texture2D>(texture,
                                        [self, clothDefinition](std::shared_ptr<engine::Texture2D> loaded) {
                                            // Release may have removed the ball during the load,
                                            // hence the second test. The captured definition stays
                                            // alive for the reference DressBall takes.
                                            if (self && self->ball) self->DressBall(loaded, *clothDefinition);
                                        });
}

void RenderVolumePlayer::DressBall(const std::shared_ptr<engine::Texture2D>& texture,
                                   const ClothDefinition& cloth) {
    auto* renderer = ball->Owner().GetComponent<engine::Renderer>();
    if (!renderer) return;
    ballMaterial.reset();
    const std::shared_ptr<engine::Material> shared = renderer->SharedMaterial();
    // Working on a copy keeps the texture off the material that other balls may share.
    ballMaterial =
        shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
    ballMaterial->SetTexture("_BaseMap", texture);
    renderer->SetMaterial(ballMaterial);
    // Only ball definitions carry a preview rotation; for other cloth the ball keeps its present
    // one.
    if (const auto* ballCloth = dynamic_cast<const ClothBallDefinition*>(&cloth))
        ball->GetTransform().SetLocalRotation(engine::Quaternion::Euler(ballCloth->previewRotation));
}

void RenderVolumePlayer::SetAnimationByClothType(Cloth::ClothType clothType) {
    if (clothType != Cloth::ClothType::Cheerleader && clothType != Cloth::ClothType::Mascot) return;
    if (animator) animator->SetTrigger(kTriggerShowDance);
    // Recording the dance lets a following cheerleader or mascot resume it instead of triggering
    // it again, while the next player triggers the idle.
    animationType = AnimationType::Dance;
}

void RenderVolumePlayer::ShowBall() {
    if (ball) ball->Owner().SetActive(true);
}

// The ball is only hidden, so it keeps its texture for ShowBall. ShowPlayer makes a new ball,
// which does not take over this state.
void RenderVolumePlayer::OnHideBall() {
    if (ball) ball->Owner().SetActive(false);
}

void RenderVolumePlayer::EnableAnimatedCharacter(bool isEnabled) {
    if (animatedCharacter) animatedCharacter->Owner().SetActive(isEnabled);
}

void RenderVolumePlayer::Release() {
    // On quitting nothing is returned or destroyed here.
    if (GameEngine::isQuitting()) return;
    // Only one of the two holds a use: a player's template is reached through his definition, a
    // cheerleader's or mascot's through the stored address. Both are cleared below, so a second
    // Release returns nothing twice.
    if (player && player->characterDefinition) {
        player->characterDefinition->animatedCharacterAddressable.Release();
    } else if (AnimatedCharacterAddressable) {
        AnimatedCharacterAddressable->Release();
    }
    player.reset();
    AnimatedCharacterAddressable = nullptr;
    if (GameEngineAnimatedCharacter* copy = animatedCharacter.Get()) {
        // Hidden before it is destroyed, so that the old copy is out of view whenever its removal
        // takes effect.
        copy->Owner().SetActive(false);
        engine::Destroy(copy->Owner());
    }
    animatedCharacter = nullptr;
    ballMaterial.reset();
    if (BallPreview* shownBall = ball.Get()) engine::Destroy(shownBall->Owner());
    ball = nullptr;
}

}  // namespace courtrover
