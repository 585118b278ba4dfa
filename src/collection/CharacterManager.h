#pragma once

#include <memory>
#include <vector>

#include "collection/CharacterDefinition.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The character catalogue: the player characters and those of the referees, the slam dunkers and the
// tutorial players. Its template reads the build data "CharacterManager".
class CharacterManager : public GameEngineSingleton<CharacterManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kResourceName = "CharacterManager";

    std::vector<std::shared_ptr<CharacterDefinition>> characterDefinitions;
    std::vector<std::shared_ptr<CharacterDefinition>> refereeDefinitions;
    std::vector<std::shared_ptr<CharacterDefinition>> slamDunkerDefinitions;
    // At least three: the user's team's two, then the opponent's.
    std::vector<std::shared_ptr<CharacterDefinition>> tutorialPlayerDefinitions;

    // The player character with that item id, or nothing.
    std::shared_ptr<CharacterDefinition> GetCharacterDefinition(const std::string& itemID) const;

    // Registers the "CharacterManager" template, whose lists come from the build data.
    static void RegisterTemplate();
};

}  // namespace courtrover
