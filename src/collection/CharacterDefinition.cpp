#include "collection/CharacterDefinition.h"

#include "collection/ClothDefinition.h"
#include "collection/PlayerCard.h"
#include "engine/core/Template.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameProfile.h"

namespace courtrover {

const CharacterUpgradeConfiguration* CharacterDefinition::GetNextUpgradeDefinition(int32_t level) const {
    return GetCurrentUpgradeDefinition(level + 1);
}

const CharacterUpgradeConfiguration* CharacterDefinition::GetCurrentUpgradeDefinition(int32_t level) const {
    if (level < 0 || level >= characterConfiguration.UpgradeLevelsMax()) return nullptr;
    return &characterConfiguration.Upgrades[static_cast<size_t>(level)];
}

bool CharacterDefinition::IsRole(PlayerRole role) const {
    return role != PlayerRole::Bench && role == characterConfiguration.RoleDefault;
}

std::shared_ptr<engine::Sprite> CharacterDefinition::GetPositionSprite() const {
    const GameProfile* profile = GameProfile::IsAwake() ? GameProfile::Instance() : nullptr;
    const auto index = static_cast<size_t>(characterConfiguration.RoleDefault);
    if (!profile || index >= profile->spriteCharacterPosition.size()) return nullptr;
    return profile->spriteCharacterPosition[index];
}

const engine::Template* CharacterDefinition::templateCardSmall() const {
    const auto rarity = characterConfiguration.GetRarity();
    return rarity ? engine::Templates::Find(PlayerCard::SmallTemplateName(*rarity)) : nullptr;
}

void CharacterDefinition::GenerateTextureAsync(
    const ClothDefinition* shirt, const ClothDefinition* shortCloth, const ClothDefinition* shoes,
    const ClothDefinition* logo,
    const std::function<void(std::shared_ptr<engine::Texture2D>)>& onDone) const {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    texture->name = itemID;
    for (const ClothDefinition* item : {shirt, shortCloth, shoes, logo})
        texture->name += "|" + (item ? item->itemID : std::string());
    if (onDone) onDone(std::move(texture));
}

void CharacterDefinition::GenerateTextureAsyncAndApply(
    GameEngineAnimatedCharacter& model, const ClothDefinition* shirt, const ClothDefinition* shortCloth,
    const ClothDefinition* shoes, const ClothDefinition* logo, std::shared_ptr<engine::Shader> shader,
    const std::function<void()>& onDone) const {
    GenerateTextureAsync(shirt, shortCloth, shoes, logo, [&](std::shared_ptr<engine::Texture2D> texture) {
        model.ApplyCustomTextureAndShader(std::move(texture), std::move(shader));
    });
    if (onDone) onDone();
}

}  // namespace courtrover
