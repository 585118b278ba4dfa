#pragma once

// What a local back end's store holds of a player's read-only data, read as a test checks it.

#include <cstdint>
#include <string>
#include <vector>

#include "backend/Json.h"
#include "backend/Store.h"

namespace testkit {

// Writes the record under the key, as the back end's functions would have.
inline bool SeedReadOnly(courtrover::backend::Store& store, const std::string& playerId,
                         const std::string& key, const std::string& record) {
    auto write = store.Begin();
    return write.SetUserData(playerId, courtrover::backend::DataScope::ReadOnly, key, record) &&
           write.Commit();
}

// The record under the key as JSON; null when there is none.
inline courtrover::backend::Json StoredReadOnly(courtrover::backend::Store& store,
                                                const std::string& playerId, const std::string& key) {
    const std::vector<std::string> keys = {key};
    auto read = store.BeginRead();
    const auto entries = read.UserData(playerId, courtrover::backend::DataScope::ReadOnly, &keys);
    return entries.empty() ? courtrover::backend::Json()
                           : courtrover::backend::Json::parse(entries.front().value);
}

// The stored entry of "Players" with that ItemID; null when there is none.
inline courtrover::backend::Json StoredPlayer(courtrover::backend::Store& store, const std::string& playerId,
                                              const std::string& itemId) {
    const auto players = StoredReadOnly(store, playerId, "Players");
    if (players.is_object() && players.contains("Players"))
        for (const auto& entry : players["Players"])
            if (entry["ItemID"] == itemId) return entry;
    return courtrover::backend::Json();
}

// Raised by every write of the player's read-only data.
inline uint32_t ReadOnlyVersion(courtrover::backend::Store& store, const std::string& playerId) {
    return store.BeginRead().DataVersion(playerId, courtrover::backend::DataScope::ReadOnly);
}

}  // namespace testkit
