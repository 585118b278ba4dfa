#pragma once

#include <functional>
#include <memory>
#include <string>

#include "collection/CharacterConfiguration.h"
#include "collection/ItemDefinition.h"
#include "framework/GameEngineAnimatedCharacterAddressable.h"

namespace engine {
class Shader;
}

namespace courtrover {

class ClothDefinition;
class GameEngineAnimatedCharacter;

// One character of the catalogue: a player, referee, tutorial player or slam dunker, with its model. The
// characters are build data; the catalog fills in a player's price and custom data.
class CharacterDefinition : public ItemDefinition {
public:
    CharacterConfiguration characterConfiguration;
    GameEngineAnimatedCharacterAddressable animatedCharacterAddressable{engine::AssetReference()};

    // The upgrade entry at level + 1, or at the level; nothing outside the table.
    const CharacterUpgradeConfiguration* GetNextUpgradeDefinition(int32_t level) const;
    const CharacterUpgradeConfiguration* GetCurrentUpgradeDefinition(int32_t level) const;
    // A field role that is the character's own.
    bool IsRole(PlayerRole role) const;

    // Composes an outfit texture from the given items (any may be missing) and applies it to the model,
    // then calls onDone. The texture is named after the items it was composed from.
    void GenerateTextureAsyncAndApply(GameEngineAnimatedCharacter& model, const ClothDefinition* shirt,
                                      const ClothDefinition* shortCloth, const ClothDefinition* shoes,
                                      const ClothDefinition* logo, std::shared_ptr<engine::Shader> shader,
                                      const std::function<void()>& onDone) const;
};
// The catalog's custom data sets none of its build values.
ENGINE_RECORD(CharacterDefinition);

}  // namespace courtrover
