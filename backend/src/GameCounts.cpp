/*
 * Keeps a player's won and lost counts inside one read-only record. Counting a game reads the
 * whole record, raises one number and writes it all back through the caller's transaction.
 */
#include "GameCounts.h"

#include <algorithm>
#include <cstdint>

#include "ReadOnlyRecords.h"

namespace courtrover::backend {

namespace {

constexpr const char* kStatisticsKey = "Statistics";
constexpr const char* kGamesWon = "GamesWon";
constexpr const char* kGamesLost = "GamesLost";
// The client holds its statistics as 32-bit numbers.
constexpr int64_t kMostGames = INT32_MAX;

}  // namespace

GameCounts ReadGameCounts(StoreTransaction& store, const std::string& playerId) {
    const Json record = ReadOnlyRecord(store, playerId, kStatisticsKey);
    return {RecordNumber(record, kGamesWon), RecordNumber(record, kGamesLost)};
}

Json CountFinishedGame(StoreTransaction& store, const std::string& playerId, bool won) {
    // Other statistics kept in the record stay as they are.
    Json record = ReadOnlyRecord(store, playerId, kStatisticsKey);
    const char* counted = won ? kGamesWon : kGamesLost;
    // Stops at the client's limit: at 2147483647 one more win leaves the count unchanged.
    record[counted] = std::min(RecordNumber(record, counted) + 1, kMostGames);
    WriteReadOnlyRecord(store, playerId, kStatisticsKey, record);
    // Both counts go out, though only one was raised.
    return {{kGamesWon, RecordNumber(record, kGamesWon)}, {kGamesLost, RecordNumber(record, kGamesLost)}};
}

}  // namespace courtrover::backend
