/*
 * Reads and writes the JSON records a player has in the store's read-only scope. A caller loads a
 * record, takes members out with the forgiving Record helpers, writes the whole record back, then
 * builds the reply from what the store now holds. Work that must not go on without the store
 * throws, with the store's own error in the message.
 */
#include "ReadOnlyRecords.h"

#include <stdexcept>
#include <vector>

#include "backend/Clock.h"

namespace courtrover::backend {

std::optional<Json> ReadOnlyValue(StoreTransaction& store, const std::string& playerId,
                                  const std::string& key) {
    // The store takes a list of keys; with one key the loop returns at the first entry.
    const std::vector<std::string> keys = {key};
    for (const UserDataEntry& entry : store.UserData(playerId, DataScope::ReadOnly, &keys))
        return ParseJson(entry.value);
    return std::nullopt;
}

Json ReadOnlyRecord(StoreTransaction& store, const std::string& playerId, const std::string& key) {
    const std::vector<std::string> keys = {key};
    const auto entries = store.UserData(playerId, DataScope::ReadOnly, &keys);
    // This must come before the empty test: a failed read would otherwise pass for a player
    // without a record, and a later write could replace a real one.
    if (store.Failed()) throw std::runtime_error("the store failed: " + store.Error());
    if (entries.empty()) return Json::object();
    auto record = ParseJson(entries.front().value);
    if (!record || !record->is_object())
        throw std::runtime_error("the read-only \"" + key + "\" of " + playerId + " is no JSON object");
    // The move takes the value out of the optional; returning *record alone would copy it.
    return std::move(*record);
}

void WriteReadOnlyRecord(StoreTransaction& store, const std::string& playerId, const std::string& key,
                         const Json& record) {
    if (!store.SetUserData(playerId, DataScope::ReadOnly, key, DumpJson(record)))
        throw std::runtime_error("the store failed: " + store.Error());
}

int64_t RecordNumber(const Json& record, const char* key, int64_t otherwise) {
    const auto found = record.find(key);
    // The type is tested before get, so 5.0 or "5" gives `otherwise` instead of throwing.
    return found != record.end() && found->is_number_integer() ? found->get<int64_t>() : otherwise;
}

bool RecordFlag(const Json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_boolean() && found->get<bool>();
}

std::string RecordText(const Json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Json ReadOnlyUpdate(FunctionCall& call, const std::vector<std::string>& keys) {
    Json data = Json::object();
    // Keys without an entry are left out of "Data"; "Value" stays the stored JSON text, unparsed.
    for (const UserDataEntry& entry : call.store.UserData(call.player.playerId, DataScope::ReadOnly, &keys))
        data[entry.key] = {{"Value", entry.value},
                           {"LastUpdated", FormatUtc(entry.updatedMs)},
                           {"Permission", entry.permission}};
    const uint32_t version = call.store.DataVersion(call.player.playerId, DataScope::ReadOnly);
    // One test after both reads covers the entries and the version.
    if (call.store.Failed()) throw std::runtime_error("the store failed: " + call.store.Error());
    return {{"Data", std::move(data)}, {"DataVersion", version}};
}

}  // namespace courtrover::backend
