#pragma once

#include <optional>
#include <string>

#include "account/PlayerAccount.h"
#include "competition/Tournament.h"
#include "competition/TournamentsManager.h"
#include "engine/data/Json.h"

namespace courtrover::testing {

// The player plays the final of a running tournament whose definition names that trophy.
inline void PlayTournamentFinal(const std::string& trophy) {
    // The final's trophy is its definition's.
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account->titleData) account->titleData.emplace();
    account->titleData->Tournaments = engine::Json{
        {"Tournaments", engine::Json::array({{{"ID", "Cup3"}, {"Rounds", 3}, {"Trophy", trophy}}})}};
    Tournament final;
    final.UID = "T1";
    final.TitleID = "Cup3";
    final.Started = true;
    final.Round = 3;
    final.Prizes.resize(3);
    TournamentsManager* tournaments = TournamentsManager::Instance();
    tournaments->userConfiguration = TournamentsConfiguration{std::nullopt, {final}, {}};
    tournaments->runningTournamentUID = final.UID;
}

}  // namespace courtrover::testing
