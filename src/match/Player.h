#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "collection/PlayerRole.h"

namespace engine {
class Shader;
}

namespace courtrover {

class CharacterDefinition;
class GameEngineAnimatedCharacter;
class Team;

// The six attributes of a card.
struct PlayerAttributes {
    float Speed = 0;
    float Agility = 0;
    float Jumping = 0;
    float Passing = 0;
    float ShootingInside = 0;
    float ShootingOutside = 0;
};

// A player card: a character of the catalogue with its upgrade level and the role it fills in its team.
class Player {
public:
    Player() = default;
    explicit Player(std::shared_ptr<CharacterDefinition> definition);

    std::shared_ptr<CharacterDefinition> characterDefinition;
    int32_t upgradeLevel = 0;
    std::string playerName;
    int32_t playerNumber = 0;
    PlayerRole roleApplied = PlayerRole::Bench;
    // The team whose line-up holds the player; it does not own him.
    Team* team = nullptr;
    PlayerAttributes attributes;
    // The attributes with the role boost applied; the match plays with these.
    PlayerAttributes attributesBoosted;

    // Dresses the model in the kit of his team (the user's team when he has none).
    void GenerateTextureAsyncAndApply(GameEngineAnimatedCharacter& model,
                                      std::shared_ptr<engine::Shader> shader,
                                      const std::function<void()>& onDone, float textureScale) const;
};

}  // namespace courtrover
