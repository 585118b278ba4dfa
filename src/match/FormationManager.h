#pragma once

#include <memory>
#include <vector>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

class FormationDefinition;

// The team's formations (build data: data/resources/FormationManager.json).
class FormationManager : public GameEngineSingleton<FormationManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    std::vector<std::shared_ptr<FormationDefinition>> formationDefinitions;

    void Awake() override;
};

}  // namespace courtrover
