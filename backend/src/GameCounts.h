#pragma once

// The games a player won and lost: the game's own statistics, kept in his read-only "Statistics", which his
// profile shows and the promotions' pop-up triggers count. A match left before its end counts as lost.

#include <cstdint>
#include <string>

#include "backend/Json.h"
#include "backend/Store.h"

namespace courtrover::backend {

struct GameCounts {
    int64_t won = 0;
    int64_t lost = 0;
};

// The player's counts; 0 each before his first finished game. Throws when the stored record is no object.
GameCounts ReadGameCounts(StoreTransaction& store, const std::string& playerId);

// Counts one finished game, won or lost, and answers the two counts as {"GamesWon", "GamesLost"}, the form
// the client merges into the statistics it holds. Throws when the store fails.
Json CountFinishedGame(StoreTransaction& store, const std::string& playerId, bool won);

}  // namespace courtrover::backend
