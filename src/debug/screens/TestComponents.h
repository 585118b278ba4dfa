#pragma once

// Small components of the designers' test scenes.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class Texture2D;
}  // namespace engine

namespace courtrover {

class CharacterDefinition;
class GameEngineAnimatedCharacter;
class Player;

// Turns its object 10 degrees about its own up axis every frame.
class Test : public engine::Component {
public:
    static constexpr float kDegreesPerFrame = 10;

    // Kept for the scenes that set it; nothing reads it.
    float rot3dnow = 0;

    void Update() override;
};

// Puts the left character's model at the left position once it has loaded, to look at side by side with
// the right one.
class CharacterTestScene : public engine::Component {
public:
    float textureScaleLeft = 1;
    float textureScaleRight = 1;
    engine::Ref<engine::Transform> positionLeft;
    engine::Ref<engine::Transform> positionRight;
    std::shared_ptr<CharacterDefinition> characterLeft;
    std::shared_ptr<CharacterDefinition> characterRight;
    engine::Ref<GameEngineAnimatedCharacter> animatedCharacterLeft;
    engine::Ref<GameEngineAnimatedCharacter> animatedCharacterRight;
    std::shared_ptr<engine::Texture2D> clothTextureLeft;
    std::shared_ptr<engine::Texture2D> clothTextureRight;
    std::vector<std::shared_ptr<CharacterDefinition>> characterDefinitions;
    // The player made from the left character.
    std::shared_ptr<Player> playerLeft;

    void Start() override;
    // The characters' step of the scene; nothing to do between loads.
    void UpdateCharacters() {}
};

}  // namespace courtrover
