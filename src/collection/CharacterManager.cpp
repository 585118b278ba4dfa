#include "collection/CharacterManager.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

namespace {

// One character as the build data lists it; "model" is the catalogue key of its model template.
struct CharacterDefinitionData {
    std::string itemID;
    std::string itemName;
    std::string model;
    CharacterConfiguration characterConfiguration;
};
ENGINE_RECORD(CharacterDefinitionData, itemID, itemName, model, characterConfiguration);

struct CharacterManagerData {
    std::vector<CharacterDefinitionData> characterDefinitions;
    std::vector<CharacterDefinitionData> refereeDefinitions;
    std::vector<CharacterDefinitionData> slamDunkerDefinitions;
    std::vector<CharacterDefinitionData> tutorialPlayerDefinitions;
};
ENGINE_RECORD(CharacterManagerData, characterDefinitions, refereeDefinitions, slamDunkerDefinitions,
              tutorialPlayerDefinitions);

std::vector<std::shared_ptr<CharacterDefinition>> Definitions(
    const std::vector<CharacterDefinitionData>& list) {
    std::vector<std::shared_ptr<CharacterDefinition>> definitions;
    definitions.reserve(list.size());
    for (const CharacterDefinitionData& data : list) {
        auto definition = std::make_shared<CharacterDefinition>();
        definition->itemID = data.itemID;
        definition->itemName = data.itemName;
        definition->characterConfiguration = data.characterConfiguration;
        definition->animatedCharacterAddressable =
            GameEngineAnimatedCharacterAddressable(engine::AssetReference(data.model));
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

}  // namespace

std::shared_ptr<CharacterDefinition> CharacterManager::GetCharacterDefinition(
    const std::string& itemID) const {
    for (const auto& definition : characterDefinitions) {
        if (definition->itemID == itemID) return definition;
    }
    return nullptr;
}

void CharacterManager::RegisterTemplate() {
    engine::Templates::Register(kResourceName, [](engine::SceneObject& root) {
        auto& manager = root.AddComponent<CharacterManager>();
        const std::optional<std::string> text = engine::Resources::LoadText(kResourceName);
        if (!text) {
            engine::Log::Warning("CharacterManager: no characters in the build data");
            return;
        }
        engine::MappingProblems problems;
        if (auto data = engine::FromJsonText<CharacterManagerData>(*text, &problems)) {
            manager.characterDefinitions = Definitions(data->characterDefinitions);
            manager.refereeDefinitions = Definitions(data->refereeDefinitions);
            manager.slamDunkerDefinitions = Definitions(data->slamDunkerDefinitions);
            manager.tutorialPlayerDefinitions = Definitions(data->tutorialPlayerDefinitions);
        }
        for (const auto& problem : problems)
            engine::Log::Warning("CharacterManager: " + problem.ToString());
    });
}

}  // namespace courtrover
