#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"
#include "match/TeamConfiguration.h"

namespace courtrover {

// The opponent of a match set-up: who he is shown as, and how the bot plays him.
struct OpponentConfiguration {
    bool IsGuest = false;
    // The opponent's frame is golden.
    bool IsSeasonPremium = false;
    std::string Name;
    // What his rank badge shows.
    int32_t Rank = 0;
    int32_t League = 0;
    // Picks the simulated opponent's picture and names by gender.
    int32_t AvatarModulo = 0;
    // His picture is one of the catalog's avatars, picked by AvatarModulo.
    bool UseCustomAvatar = false;
    std::string Gender;
    float BehaviorDefending = 0;
    float BehaviorRunning = 0;
    float BehaviorPassing = 0;
    float BehaviorShooting = 0;
    float SkillWin = 0;
};
ENGINE_RECORD(OpponentConfiguration, IsGuest, IsSeasonPremium, Name, Rank, League, AvatarModulo,
              UseCustomAvatar, Gender, BehaviorDefending, BehaviorRunning, BehaviorPassing, BehaviorShooting,
              SkillWin);

// The back end's set-up of a match ("StartMatch"), or an empty one for matches without the back end
// (tutorial, spectator view, slam-dunk game). Field names are the JSON keys.
struct MatchConfiguration {
    // Empty for matches without the back end.
    std::string MatchID;
    OpponentConfiguration Opponent;
    std::optional<TeamConfiguration> OpponentTeamConfiguration;
};
ENGINE_RECORD(MatchConfiguration, MatchID, Opponent, OpponentTeamConfiguration);

}  // namespace courtrover
