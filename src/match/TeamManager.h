#pragma once

#include <memory>

#include "framework/GameEngineSingleton.h"
#include "match/Team.h"

namespace courtrover {

// Holds the game's two teams: the user's own and the opponent of the current match.
class TeamManager : public GameEngineSingleton<TeamManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // None until the first login that delivers the player's team.
    std::unique_ptr<Team> teamOwn;
    std::unique_ptr<Team> teamOpponent;
};

}  // namespace courtrover
