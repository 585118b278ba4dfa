#include "collection/CollectionTemplates.h"

#include "collection/CharacterManager.h"
#include "collection/ClothManager.h"
#include "collection/PlayerCard.h"
#include "collection/RenderVolumePig.h"
#include "collection/UserPics.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace courtrover {

namespace {

// The piggy bank's preview; its animator, outside the content, plays on between draws.
void BuildPigPreview(engine::SceneObject& root) {
    auto& preview = root.AddComponent<RenderVolumePig>();
    engine::Transform& content = GameEngineRenderVolume::BuildPreviewScene(preview);
    engine::SceneObject::Create("Pig").GetTransform().SetParent(&content, false);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController("piggybank");
    preview.animator = &animator;
}

}  // namespace

void RegisterCollectionTemplates() {
    CharacterManager::RegisterTemplate();
    ClothManager::RegisterTemplate();
    UserPics::RegisterTemplate();
    PlayerCard::RegisterTemplates();
    engine::Templates::Register("RenderVolumePig", BuildPigPreview);
    engine::StateMachineBehaviours::Register<PiggyBankIdleBehavior>(PiggyBankIdleBehavior::kName);
    engine::StateMachineBehaviours::Register<PiggyBankLoopBehavior>(PiggyBankLoopBehavior::kName);
}

}  // namespace courtrover
