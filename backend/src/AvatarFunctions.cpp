/*
 * Decides whether an address may become a player's avatar, lists granted avatars as owned, and
 * credits missions when the stored address has changed. The list of owned avatars and the address
 * last credited share one read-only record, so each writer changes its own field and writes the
 * rest back as it was read. An address passes as the linked Facebook picture or as the "URL" of an
 * owned catalog item, and ownership follows either from rank or from the list.
 */
#include "AvatarFunctions.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "ReadOnlyRecords.h"
#include "TeamContent.h"

namespace courtrover::backend {

namespace {

constexpr const char* kAvatarDefinition = "AvatarDefinition";
// Names both the read-only record and the list inside it, so the stored form is "Avatars" holding
// {"Avatars":[...]}.
constexpr const char* kAvatars = "Avatars";
// Beside the owned list, the address the last "PlayerAvatarChanged" credited the missions for.
constexpr const char* kCreditedUrl = "CreditedAvatarUrl";
constexpr const char* kMissions = "Missions";
constexpr const char* kChangeAvatar = "ChangeAvatar";
constexpr const char* kPlayerAvatarChanged = "PlayerAvatarChanged";

// The record under "Avatars"; nothing when the value there is not a JSON object.
std::optional<Json> AvatarsRecord(StoreTransaction& store, const std::string& playerId) {
    auto record = ReadOnlyValue(store, playerId, kAvatars);
    // No record yet counts as owning nothing, which lets ListOwnedAvatar start one. A value that
    // is not an object is kept apart from this, so that it is never overwritten.
    if (!record) return Json::object();
    if (!record->is_object()) return std::nullopt;
    return record;
}

bool Lists(const Json& record, const std::string& itemId) {
    const auto list = record.find(kAvatars);
    // A record that holds just the credited address has no list yet and counts as an empty one.
    if (list == record.end() || !list->is_array()) return false;
    return std::any_of(list->begin(), list->end(), [&](const Json& entry) {
        return entry.is_object() && entry.value("ItemID", "") == itemId;
    });
}

// The rank the game reads off its rank table for the player's experience: 0 while he has none.
int64_t TableRank(StoreTransaction& store, const AvatarServices& services, const std::string& playerId) {
    const std::optional<int32_t> xp = ReadStatistic(store, services.statistics, playerId, "XP");
    return services.teams.RankOf(xp.value_or(0));
}

// A positive integer "Locked" makes the rank decide alone: with 5, rank 4 does not own the item
// even when it is listed, and rank 5 owns it unlisted. When "Locked" is absent, zero, negative or
// not an integer, the list decides.
bool Owns(const Json& avatars, int64_t rank, const CatalogEntry& item, const Json& custom) {
    const auto locked = custom.find("Locked");
    const int64_t lockedRank =
        locked != custom.end() && locked->is_number_integer() ? locked->get<int64_t>() : 0;
    if (lockedRank > 0) return rank >= lockedRank;
    return Lists(avatars, item.itemId);
}

// The picture address the device shows for a linked Facebook identity, by the title data's "Facebook".
std::optional<std::string> FacebookPicture(StoreTransaction& store, const TitleData& titleData,
                                           const std::string& playerId) {
    const Json* facebook = titleData.Find("Facebook");
    if (!facebook || !facebook->is_object()) return std::nullopt;
    const std::string base = RecordText(*facebook, "GraphBaseURL");
    const std::string suffix = RecordText(*facebook, "GraphProfilePictureSuffix");
    // Without a base there is no usable address, so the linked identities are not read at all.
    if (base.empty()) return std::nullopt;
    for (const LinkedIdentity& identity : store.Identities(playerId))
        if (identity.kind == IdentityKind::Facebook) return base + identity.externalId + suffix;
    return std::nullopt;
}

// Each incomplete "ChangeAvatar" mission gains one step; the missions that gained.
Json CreditChangeAvatar(Json& missions) {
    // Changes the missions in place and returns copies of those that gained, so the caller still
    // has to store the record. With "Value" 2 of "RequestedValue" 3 a mission leaves with
    // "PrevValue" 2 and "Value" 3, and the next change passes it over. The copy is taken after
    // both fields are set.
    Json gained = Json::array();
    const auto list = missions.find(kMissions);
    if (list == missions.end() || !list->is_array()) return gained;
    for (Json& mission : *list) {
        if (!mission.is_object() || RecordText(mission, "Type") != kChangeAvatar) continue;
        const int64_t value = RecordNumber(mission, "Value");
        const int64_t requested = RecordNumber(mission, "RequestedValue");
        if (value >= requested) continue;
        mission["PrevValue"] = value;
        mission["Value"] = value + 1;
        gained.push_back(mission);
    }
    return gained;
}

FunctionReply PlayerAvatarChanged(FunctionCall& call) {
    const std::string& playerId = call.player.playerId;
    const std::optional<std::string> url = call.store.AvatarUrl(playerId);
    if (call.store.Failed()) StoreFailed(call);
    Json avatars = ReadOnlyRecord(call.store, playerId, kAvatars);
    if (!url || url->empty() || RecordText(avatars, kCreditedUrl) == *url)
        return FunctionReply::Data(Json::object());
    // The address is stored as credited even when no mission gains, so a mission that comes later
    // gets nothing for it. Just the last address is kept: going from A to B and back to A credits
    // three times.
    avatars[kCreditedUrl] = *url;
    WriteReadOnlyRecord(call.store, playerId, kAvatars, avatars);
    Json missions = ReadOnlyRecord(call.store, playerId, kMissions);
    Json gained = CreditChangeAvatar(missions);
    if (gained.empty()) return FunctionReply::Data(Json::object());
    WriteReadOnlyRecord(call.store, playerId, kMissions, missions);
    return FunctionReply::Data({{"UpdateMissions", {{kMissions, std::move(gained)}}}});
}

}  // namespace

bool IsAvatar(const CatalogEntry& item) {
    return item.itemClass == kAvatarDefinition;
}

bool ListOwnedAvatar(StoreTransaction& store, std::string_view playerId, const std::string& itemId) {
    const std::string player(playerId);
    std::optional<Json> record = AvatarsRecord(store, player);
    // An absent value looks like a new record, so a failed store is ruled out before anything is
    // built on it.
    if (store.Failed() || !record) return false;
    if (Lists(*record, itemId)) return true;
    // Indexing adds a null when the list is missing, and the next line turns that into an array.
    Json& list = (*record)[kAvatars];
    if (!list.is_array()) list = Json::array();
    list.push_back({{"ItemID", itemId}});
    return store.SetUserData(player, DataScope::ReadOnly, kAvatars, DumpJson(*record));
}

bool MayUseAvatarUrl(StoreTransaction& store, const AvatarServices& services, const Account& player,
                     std::string_view url) {
    if (url.empty()) return false;
    if (const auto facebook = FacebookPicture(store, services.titleData, player.playerId);
        facebook && *facebook == url)
        return true;
    // An unreadable record refuses the catalog avatars altogether, those unlocked by rank
    // included.
    const std::optional<Json> avatars = AvatarsRecord(store, player.playerId);
    if (!avatars) return false;
    const int64_t rank = TableRank(store, services, player.playerId);
    for (const CatalogEntry& item : services.economy.Items()) {
        if (!IsAvatar(item)) continue;
        const Json custom = item.CustomData();
        // The search goes on past an item that matches but is not owned, since another item may
        // carry the same address.
        if (RecordText(custom, "URL") == url && Owns(*avatars, rank, item, custom)) return true;
    }
    return false;
}

void RegisterAvatarFunctions(FunctionRegistry& functions) {
    functions.Register(kPlayerAvatarChanged, ReplayedByExecuteId(kPlayerAvatarChanged, &PlayerAvatarChanged));
}

}  // namespace courtrover::backend
