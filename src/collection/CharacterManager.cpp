/*
 * Turns the build data's character lists into shared CharacterDefinition objects and looks player
 * characters up by item id. RegisterTemplate supplies the callback that fills a manager: it passes
 * the four lists through Definitions, which copies the plain records and builds each upgrade
 * table.
 */
#include "collection/CharacterManager.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "framework/DataTemplate.h"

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

// Keeps the order and length of the list, which the tutorial players rely on because their
// position decides the team. An entry with inconsistent lists is logged but still kept, so
// positions do not shift.
std::vector<std::shared_ptr<CharacterDefinition>> Definitions(
    const std::vector<CharacterDefinitionData>& list) {
    std::vector<std::shared_ptr<CharacterDefinition>> definitions;
    definitions.reserve(list.size());
    for (const CharacterDefinitionData& data : list) {
        auto definition = std::make_shared<CharacterDefinition>();
        // The id serves as the object's name too; the name from the data goes to itemName.
        definition->name = data.itemID;
        definition->itemID = data.itemID;
        definition->itemName = data.itemName;
        definition->characterConfiguration = data.characterConfiguration;
        // Before the catalog comes (and for the characters it does not list) the build data's lists make
        // the table.
        if (!definition->characterConfiguration.HasConsistentLists())
            engine::Log::Warning("CharacterManager: the lists of " + data.itemID + " do not agree");
        // Must follow the assignment of the configuration, since the table is built from its
        // lists.
        definition->characterConfiguration.BuildUpgrades();
        definition->animatedCharacterAddressable =
            GameEngineAnimatedCharacterAddressable(engine::AssetReference(data.model));
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

}  // namespace

// Searches the player list alone, so a referee's or slam dunker's id finds nothing. With duplicate
// ids the first entry wins. The result shares the catalogue's object, so changes to it show
// everywhere.
std::shared_ptr<CharacterDefinition> CharacterManager::GetCharacterDefinition(
    const std::string& itemID) const {
    for (const auto& definition : characterDefinitions) {
        if (definition->itemID == itemID) return definition;
    }
    return nullptr;
}

void CharacterManager::RegisterTemplate() {
    RegisterDataTemplate<CharacterManager, CharacterManagerData>(
        kResourceName, [](auto& manager, auto& data) {
            // Each assignment replaces the whole list; definitions held elsewhere live on but are
            // no longer the manager's.
            manager.characterDefinitions = Definitions(data.characterDefinitions);
            manager.refereeDefinitions = Definitions(data.refereeDefinitions);
            manager.slamDunkerDefinitions = Definitions(data.slamDunkerDefinitions);
            manager.tutorialPlayerDefinitions = Definitions(data.tutorialPlayerDefinitions);
        });
}

}  // namespace courtrover
