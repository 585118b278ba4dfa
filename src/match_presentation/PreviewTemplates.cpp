/*
 * Registers the animator behaviour and the two object templates of the character preview. Each
 * template is a function that adds components to an empty root and wires their references in code.
 * The player template refers to the ball template by name, and RenderVolumePlayer later makes a
 * ball from it for each player it shows.
 */
#include "match_presentation/PreviewTemplates.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "match/Ball.h"
#include "match_presentation/PlayerPreviewAnimatorStateRandom.h"
#include "match_presentation/RenderVolumePlayer.h"

namespace courtrover {

namespace {

constexpr const char* kBallTemplate = "BallPreview";

void BuildBallPreview(engine::SceneObject& root) {
    root.AddComponent<BallPreview>();
    // Each ball gets a material of its own, which DressBall later copies before putting the
    // texture on it.
    auto material = std::make_shared<engine::Material>();
    material->name = "BallPreview";
    root.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
}

// The animator sits on the preview's own object, outside the content, so that it plays on while the content
// waits inactive between draws.
void BuildPlayerPreview(engine::SceneObject& root) {
    auto& preview = root.AddComponent<RenderVolumePlayer>();
    engine::Transform& content = GameEngineRenderVolume::BuildPreviewScene(preview);
    engine::SceneObject& playerRoot = engine::SceneObject::Create("PlayerRoot");
    playerRoot.GetTransform().SetParent(&content, false);
    preview.transformPlayerRoot = &playerRoot.GetTransform();
    // The loading sign hangs from the root beside the content, not inside it, so it does not
    // depend on the content being active.
    engine::SceneObject& loading = engine::SceneObject::Create("Loading");
    loading.GetTransform().SetParent(&root.GetTransform(), false);
    preview.spriteLoading = &loading.GetTransform();
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController("preview");
    preview.animator = &animator;
    preview.templateBallPreview = engine::Templates::Find(kBallTemplate);
}

}  // namespace

void RegisterPreviewTemplates() {
    engine::StateMachineBehaviours::Register<PlayerPreviewAnimatorStateRandom>(
        PlayerPreviewAnimatorStateRandom::kName);
    // The ball comes first, because BuildPlayerPreview looks it up by name.
    engine::Templates::Register(kBallTemplate, BuildBallPreview);
    engine::Templates::Register("RenderVolumePlayer", BuildPlayerPreview);
}

}  // namespace courtrover
