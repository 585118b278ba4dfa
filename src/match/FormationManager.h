#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

class FormationDefinition;

// Every formation of the game and the default one. Its template reads the build data "FormationManager":
// the formations with their layouts, whose slot markers it keeps as children of its own object.
class FormationManager : public GameEngineSingleton<FormationManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kResourceName = "FormationManager";

    std::shared_ptr<FormationDefinition> defaultFormationDefinition;
    std::vector<std::shared_ptr<FormationDefinition>> formationDefinitions;

    // The formation with that item id, or nothing.
    std::shared_ptr<FormationDefinition> GetFormationDefinition(const std::string& itemID) const;

    // Registers the "FormationManager" template.
    static void RegisterTemplate();
};

}  // namespace courtrover
