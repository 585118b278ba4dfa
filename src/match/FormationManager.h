#pragma once

#include <memory>
#include <vector>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

class FormationDefinition;

// The team's formations. Its template reads them from the build data "FormationManager".
class FormationManager : public GameEngineSingleton<FormationManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kResourceName = "FormationManager";

    std::vector<std::shared_ptr<FormationDefinition>> formationDefinitions;

    // Registers the "FormationManager" template, whose list comes from the build data.
    static void RegisterTemplate();
};

}  // namespace courtrover
