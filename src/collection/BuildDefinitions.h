#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace courtrover {

class GameEngineItemDefinition;

// One definition of a manager's build data: its class, id and name.
struct BuildDefinitionEntry {
    std::string className;
    std::string itemID;
    std::string itemName;
};

// The entries of data/resources/{resource}.json ({"<listKey>": [{"class"?, "itemID", "itemName"?}, ...]});
// none, with a warning, when the file is missing or broken.
std::vector<BuildDefinitionEntry> LoadBuildDefinitions(std::string_view resource, std::string_view listKey);

}  // namespace courtrover
