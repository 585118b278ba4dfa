/*
 * Test spins its object by a fixed step, while CharacterTestScene loads its left character and
 * places an instance when the load calls back.
 */
#include "debug/screens/TestComponents.h"

#include "collection/CharacterDefinition.h"
#include "engine/core/Transform.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameEngineAnimatedCharacterAddressable.h"
#include "match/Player.h"

namespace courtrover {

// The step ignores frame time: a full turn takes 36 frames, whatever the frame rate.
void Test::Update() {
    GetTransform().Rotate({0, kDegreesPerFrame, 0}, engine::Space::Self);
}

void CharacterTestScene::Start() {
    if (!characterLeft) return;
    playerLeft = std::make_shared<Player>(characterLeft);
    // The load may finish after this scene object is gone, so the callback holds a checked
    // reference instead of a bare pointer.
    const engine::Ref<CharacterTestScene> self(this);
    characterLeft->animatedCharacterAddressable.LoadAnimatedCharacter(
        [self](GameEngineAnimatedCharacterAddressable* loaded) {
            if (!self || !loaded || !loaded->templateAnimatedCharacter) return;
            engine::Transform* at = self->positionLeft ? self->positionLeft.Get() : &self->GetTransform();
            self->animatedCharacterLeft = GameEngineAnimatedCharacter::InstantiateCharacter(
                *loaded->templateAnimatedCharacter, nullptr, nullptr, at->Position(), at->Rotation(),
                nullptr);
        });
}

}  // namespace courtrover
