#pragma once

#include <memory>

#include "framework/GameEngineSingleton.h"
#include "match/Team.h"

namespace courtrover {

class ClothDefinition;

// Holds the game's two teams: the user's own and the opponent of the current match.
class TeamManager : public GameEngineSingleton<TeamManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // None until the first login that delivers the player's team. Shared with the profile screen's stats.
    std::shared_ptr<Team> teamOwn;
    std::unique_ptr<Team> teamOpponent;
    // The referee shirt in use; the on-court referee wears it.
    std::shared_ptr<ClothDefinition> refereeClothDefinitionShirt;

    // The formations re-evaluated for the account's previous rank once a catalog was applied: owned from
    // their unlock rank on.
    void OnCatalogItemsReceived();
};

}  // namespace courtrover
