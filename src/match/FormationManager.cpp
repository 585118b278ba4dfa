#include "match/FormationManager.h"

#include "collection/BuildDefinitions.h"
#include "match/FormationDefinition.h"

namespace courtrover {

void FormationManager::Awake() {
    for (const BuildDefinitionEntry& entry :
         LoadBuildDefinitions("FormationManager", "formationDefinitions")) {
        auto definition = std::make_shared<FormationDefinition>();
        definition->name = entry.itemID;
        definition->itemID = entry.itemID;
        definition->itemName = entry.itemName;
        formationDefinitions.push_back(std::move(definition));
    }
}

}  // namespace courtrover
