#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/GameEngineItemDefinition.h"

namespace courtrover {

// One definition of a manager's build data: its class, id and name.
struct BuildDefinitionEntry {
    std::string className;
    std::string itemID;
    std::string itemName;
};

// The entries of data/resources/{resource}.json ({"<listKey>": [{"class"?, "itemID", "itemName"?}, ...]});
// none, with a warning, when the file is missing or broken.
std::vector<BuildDefinitionEntry> LoadBuildDefinitions(std::string_view resource, std::string_view listKey);

// The definition's object name, id and name from its entry.
void FillBuildDefinition(GameEngineItemDefinition& definition, const BuildDefinitionEntry& entry);

// A definition of the class for each entry, in their order.
template <class Definition>
std::vector<std::shared_ptr<Definition>> MakeBuildDefinitions(std::string_view resource,
                                                              std::string_view listKey) {
    std::vector<std::shared_ptr<Definition>> definitions;
    for (const BuildDefinitionEntry& entry : LoadBuildDefinitions(resource, listKey)) {
        auto definition = std::make_shared<Definition>();
        FillBuildDefinition(*definition, entry);
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

}  // namespace courtrover
