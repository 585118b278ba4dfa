#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "competition/TournamentPlayer.h"
#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// One tournament of the player: its bracket run and its prizes.
struct Tournament {
    std::string Name;
    std::string UID;
    // The id of its definition in the title data.
    std::string TitleID;
    // The round the player plays next, from 1.
    int32_t Round = 0;
    bool Started = false;
    // A match of the tournament is under way; it blocks the next one.
    bool Playing = false;
    bool Lost = false;
    bool Won = false;
    // "First", "Second" or "Sealed".
    std::string Mode;
    int32_t Attempt = 0;
    std::optional<int32_t> SessionTier;
    // One prize per round: the prize for winning it.
    std::vector<CardPack> Prizes;
    std::optional<CardPack> EventPrize;
    // The bracket's slots in their order: pairs (0, 1), (2, 3), ... meet in the first round.
    std::vector<TournamentPlayer> Players;
};
ENGINE_RECORD(Tournament, Name, UID, TitleID, Round, Started, Playing, Lost, Won, Mode, Attempt, SessionTier,
              Prizes, EventPrize, Players);

}  // namespace courtrover
