#include "match/FormationManager.h"

#include <string>

#include "framework/DataTemplate.h"
#include "match/FormationDefinition.h"

namespace courtrover {

namespace {

// One formation as the build data lists it.
struct FormationDefinitionData {
    std::string itemID;
    std::string itemName;
};
ENGINE_RECORD(FormationDefinitionData, itemID, itemName);

struct FormationManagerData {
    std::vector<FormationDefinitionData> formationDefinitions;
};
ENGINE_RECORD(FormationManagerData, formationDefinitions);

}  // namespace

void FormationManager::RegisterTemplate() {
    RegisterDataTemplate<FormationManager, FormationManagerData>(
        kResourceName, [](auto& manager, auto& data) {
            manager.formationDefinitions.reserve(data.formationDefinitions.size());
            for (const FormationDefinitionData& entry : data.formationDefinitions) {
                auto definition = std::make_shared<FormationDefinition>();
                definition->name = entry.itemID;
                definition->itemID = entry.itemID;
                definition->itemName = entry.itemName;
                manager.formationDefinitions.push_back(std::move(definition));
            }
        });
}

}  // namespace courtrover
