#pragma once

#include <memory>
#include <vector>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

class CharacterDefinition;

// The game's characters (build data: data/resources/CharacterManager.json).
class CharacterManager : public GameEngineSingleton<CharacterManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    std::vector<std::shared_ptr<CharacterDefinition>> characterDefinitions;

    void Awake() override;
};

}  // namespace courtrover
