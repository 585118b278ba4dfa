#pragma once

#include <optional>
#include <string>

#include "competition/Tournament.h"
#include "competition/TournamentsManager.h"

namespace courtrover::testing {

// The player plays the final of a running tournament whose trophy is named by the definition's title id.
inline void PlayTournamentFinal(const std::string& trophy) {
    Tournament final;
    final.UID = "T1";
    final.TitleID = trophy;
    final.Started = true;
    final.Round = 3;
    final.Prizes.resize(3);
    TournamentsManager* tournaments = TournamentsManager::Instance();
    tournaments->userConfiguration = TournamentsConfiguration{std::nullopt, {final}, {}};
    tournaments->runningTournamentUID = final.UID;
}

}  // namespace courtrover::testing
