#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One slot of a tournament's bracket: the local player or a simulated opponent.
struct TournamentPlayer {
    // "Male" or "Female": picks the simulated picture.
    std::string Gender;
    // Picks the simulated picture, and the avatar when UseCustomAvatar is set.
    int32_t AvatarModulo = 0;
    bool UseCustomAvatar = false;
    // The slot's picture gets the golden frame.
    bool IsSeasonPremium = false;
    int32_t Rank = 0;
    // The slot's score in each round, index round - 1.
    std::vector<int32_t> Goals;
    // A guest opponent's own name and team names.
    std::string Name;
    bool IsPlayer = false;
    bool IsGuest = false;
    int32_t League = 0;
    std::optional<std::string> TeamNameShort;
    std::optional<std::string> TeamName;
};
ENGINE_RECORD(TournamentPlayer, Gender, AvatarModulo, UseCustomAvatar, IsSeasonPremium, Rank, Goals, Name,
              IsPlayer, IsGuest, League, TeamNameShort, TeamName);

// The tournament member of the match requests: the tournament and the position of the player's next
// opponent in its bracket.
struct TournamentInfo {
    std::string UID;
    std::string TitleID;
    int32_t OpponentIndex = 0;
};
ENGINE_RECORD(TournamentInfo, UID, TitleID, OpponentIndex);

}  // namespace courtrover
