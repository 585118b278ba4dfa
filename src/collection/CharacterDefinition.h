#pragma once

#include <functional>
#include <memory>
#include <string>

#include "collection/CharacterConfiguration.h"
#include "collection/ItemDefinition.h"
#include "framework/GameEngineAnimatedCharacterAddressable.h"

namespace engine {
class Shader;
class Sprite;
struct Template;
class Texture2D;
}  // namespace engine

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
    // The game profile's picture of the character's own court role; nothing for a role without one.
    std::shared_ptr<engine::Sprite> GetPositionSprite() const;
    // The small card template of the character's rarity; nothing for another rarity.
    const engine::Template* templateCardSmall() const;

    // Composes an outfit texture from the given items (any may be missing) on the character's base texture
    // and hands it to onDone. The texture is named after the items it was composed from.
    void GenerateTextureAsync(const ClothDefinition* shirt, const ClothDefinition* shortCloth,
                              const ClothDefinition* shoes, const ClothDefinition* logo,
                              const std::function<void(std::shared_ptr<engine::Texture2D>)>& onDone) const;
    // The same texture applied to the model, then onDone.
    void GenerateTextureAsyncAndApply(GameEngineAnimatedCharacter& model, const ClothDefinition* shirt,
                                      const ClothDefinition* shortCloth, const ClothDefinition* shoes,
                                      const ClothDefinition* logo, std::shared_ptr<engine::Shader> shader,
                                      const std::function<void()>& onDone) const;
};
// The catalog's custom data sets none of its build values.
ENGINE_RECORD(CharacterDefinition);

}  // namespace courtrover
