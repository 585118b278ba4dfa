#pragma once

// What the avatars and the clothes share about owning: an item locked to a rank, and the read-only record
// the back end lists owned items in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/data/JsonMapping.h"
#include "engine/data/OrderedMap.h"

namespace courtrover::collection {

// An item locked to a rank (0: not locked) is owned from that rank on: below it the item is neither owned
// nor new; reaching it owns it, and only a rank-up the player saw happen (not the first reading after login
// or a catalog) marks it new.
template <class Item>
void ApplyRankLock(Item& item, int32_t locked, int32_t rank, int32_t previousRank) {
    if (locked == 0) return;
    if (rank < locked) {
        item.isOwning = false;
        item.isNew = false;
    } else if (!item.isOwning) {
        item.isOwning = true;
        if (previousRank != 0 && previousRank != rank) item.isNew = true;
    }
}

// Before the owned-items record is read again: an unlocked item is not owned until the record lists it, a
// rank-locked one is owned once its rank is reached.
template <class Items, class LockedRankOf>
void ResetToRankOwnership(const Items& items, int32_t rank, LockedRankOf lockedRankOf) {
    for (const auto& item : items) {
        const int32_t locked = lockedRankOf(*item);
        if (locked == 0)
            item->isOwning = false;
        else if (rank >= locked)
            item->isOwning = true;
    }
}

// The read-only record under `key`, once the catalog came; nothing without it, and nothing (with a warning
// in the owner's name) when it cannot be read, so the last good one is kept.
template <class Record>
std::optional<Record> ReadOwnedRecord(
    const std::optional<engine::OrderedMap<std::string, std::string>>& readOnly, std::string_view key,
    std::string_view owner) {
    if (!readOnly) return std::nullopt;
    const auto found = readOnly->find(std::string(key));
    if (found == readOnly->end()) return std::nullopt;
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->didReceiveCatalog) return std::nullopt;
    engine::MappingProblems problems;
    auto record = engine::FromJsonText<Record>(found->second, &problems);
    if (!record || !problems.empty()) {
        engine::Log::Warning(std::string(owner) + ": read-only \"" + std::string(key) +
                             "\" cannot be read, kept as it was");
        return std::nullopt;
    }
    return record;
}

}  // namespace courtrover::collection
