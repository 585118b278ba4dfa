#pragma once

// The player's read-only data as the server functions read and keep it: one JSON text per key.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/FunctionRegistry.h"
#include "backend/Json.h"
#include "backend/Store.h"

namespace courtrover::backend {

// The value of a read-only key as JSON; nothing when it is absent or not JSON.
std::optional<Json> ReadOnlyValue(StoreTransaction& store, const std::string& playerId,
                                  const std::string& key);

// A record that the server functions keep under a read-only key: an empty object while there is none. A
// value that is there but no JSON object was not written by them: reading it throws, so that the call fails
// rather than write over it.
Json ReadOnlyRecord(StoreTransaction& store, const std::string& playerId, const std::string& key);

// Writes the record under the key; throws when the store fails.
void WriteReadOnlyRecord(StoreTransaction& store, const std::string& playerId, const std::string& key,
                         const Json& record);

// A member of a kept record as the functions read it: a whole number (`otherwise` when absent or of another
// type), a flag (false likewise) or a text (empty likewise).
int64_t RecordNumber(const Json& record, const char* key, int64_t otherwise = 0);
bool RecordFlag(const Json& record, const char* key);
std::string RecordText(const Json& record, const char* key);

// The call's player's records under the keys as the reply key "UserReadOnlyData" carries them, so that the
// client's copy follows; throws when the store fails.
Json ReadOnlyUpdate(FunctionCall& call, const std::vector<std::string>& keys);

}  // namespace courtrover::backend
