#include "match/Player.h"

#include "collection/CharacterDefinition.h"
#include "collection/ClothDefinition.h"
#include "match/Team.h"
#include "match/TeamManager.h"

namespace courtrover {

Player::Player(std::shared_ptr<CharacterDefinition> definition) : characterDefinition(std::move(definition)) {
    if (characterDefinition) {
        playerName = characterDefinition->itemName;
        playerNumber = characterDefinition->characterConfiguration.Nr;
    }
}

void Player::GenerateTextureAsyncAndApply(GameEngineAnimatedCharacter& model,
                                          std::shared_ptr<engine::Shader> shader,
                                          const std::function<void()>& onDone,
                                          [[maybe_unused]] float textureScale) const {
    if (!characterDefinition) return;
    const Team* kit = team;
    if (!kit && TeamManager::IsAwake()) kit = TeamManager::Instance()->teamOwn.get();
    if (!kit) {
        characterDefinition->GenerateTextureAsyncAndApply(model, nullptr, nullptr, nullptr, nullptr,
                                                          std::move(shader), onDone);
        return;
    }
    characterDefinition->GenerateTextureAsyncAndApply(
        model, kit->clothDefinitionShirt.get(), kit->clothDefinitionShort.get(),
        kit->clothDefinitionShoes.get(), kit->clothDefinitionLogo.get(), std::move(shader), onDone);
}

}  // namespace courtrover
