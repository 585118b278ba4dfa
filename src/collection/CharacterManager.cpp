#include "collection/CharacterManager.h"

#include "collection/BuildDefinitions.h"
#include "collection/CharacterDefinition.h"

namespace courtrover {

void CharacterManager::Awake() {
    for (const BuildDefinitionEntry& entry :
         LoadBuildDefinitions("CharacterManager", "characterDefinitions")) {
        auto definition = std::make_shared<CharacterDefinition>();
        definition->name = entry.itemID;
        definition->itemID = entry.itemID;
        definition->itemName = entry.itemName;
        characterDefinitions.push_back(std::move(definition));
    }
}

}  // namespace courtrover
