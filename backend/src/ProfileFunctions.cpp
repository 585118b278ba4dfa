// The game's server functions of profiles: another player's public stats, clearing the caller's avatar,
// and the caller's consent choices.

#include <string>

#include "LoginFunctions.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "Service.h"

namespace courtrover::backend {

namespace {

constexpr const char* kConsentKeys[] = {"ConsentGivenTargettedAds", "ConsentGivenPolicy",
                                        "ConsentAskedTargettedAds", "ConsentAskedPolicy"};

// A client API error (InvalidParams naming the member) as a function's error reply.
FunctionError ErrorOf(const ServiceError& error) {
    return {error.message, error.errorCode, error.error, error.details};
}

FunctionError StoreFailure(const StoreTransaction& store) {
    return {"The store failed: " + store.Error(), 1123, "ServiceUnavailable", {}};
}

// A list that a read-only record keeps under one member ({"Players":[...]}).
std::optional<Json> ReadOnlyList(StoreTransaction& store, const std::string& playerId, const std::string& key,
                                 const char* member) {
    const auto record = ReadOnlyValue(store, playerId, key);
    if (!record || !record->is_object()) return std::nullopt;
    const auto list = record->find(member);
    if (list == record->end() || !list->is_array()) return std::nullopt;
    return *list;
}

// What anyone may see of a player: team, players, clothes, recent games, trophies, statistics, country,
// played time, achievements. Read from the player's read-only data, which only the server writes.
FunctionReply GetPlayerStats(FunctionCall& call) {
    RequestFields fields(call.argument);
    const std::string playerId = fields.Text("PlayerID").value_or("");
    if (fields.Problem()) return FunctionReply::Error(ErrorOf(*fields.Problem()));
    if (playerId.empty())
        return FunctionReply::Error(
            ErrorOf(ServiceError::InvalidParams("PlayerID", "a player id is required")));
    const auto player = call.store.FindAccount(playerId);
    if (call.store.Failed()) return FunctionReply::Error(StoreFailure(call.store));
    if (!player) return FunctionReply::Error({"No player " + playerId, 1001, "AccountNotFound", {}});

    Json stats = Json::object();
    if (auto team = ReadOnlyValue(call.store, playerId, "Team"))
        stats["TeamConfiguration"] = std::move(*team);
    stats["PlayerConfigurations"] =
        ReadOnlyList(call.store, playerId, "Players", "Players").value_or(Json::array());
    stats["ClothesConfigurations"] =
        ReadOnlyList(call.store, playerId, "Clothes", "Clothes").value_or(Json::array());
    if (auto history = ReadOnlyValue(call.store, playerId, "GameHistory"))
        stats["GameHistory"] = std::move(*history);
    if (auto trophies = ReadOnlyValue(call.store, playerId, "Trophies"))
        stats["Trophies"] = std::move(*trophies);
    const auto statistics = ReadOnlyValue(call.store, playerId, "Statistics");
    stats["PlayerStatistics"] = statistics && statistics->is_object() ? *statistics : Json::object();
    if (auto location = ReadOnlyValue(call.store, playerId, "Location"))
        stats["Location"] = std::move(*location);
    stats["TotalPlayedSeconds"] = TotalPlayedSeconds(call.store, playerId);
    stats["Achievements"] = {
        {"Achievements",
         ReadOnlyList(call.store, playerId, "Achievements", "Achievements").value_or(Json::array())}};
    if (call.store.Failed()) return FunctionReply::Error(StoreFailure(call.store));
    return FunctionReply::Data(std::move(stats));
}

FunctionReply ClearPlayerAvatar(FunctionCall& call) {
    if (!call.store.SetAvatarUrl(call.player.playerId, std::nullopt))
        return FunctionReply::Error(StoreFailure(call.store));
    return FunctionReply::Data(Json::object());
}

FunctionReply UpdateConsent(FunctionCall& call) {
    RequestFields fields(call.argument);
    Json consent = Json::object();
    for (const char* key : kConsentKeys) {
        consent[key] = fields.Flag(key);
        if (fields.Problem()) return FunctionReply::Error(ErrorOf(*fields.Problem()));
        // Every choice is given: a missing one is not a "no".
        if (const auto given = call.argument.find(key); given == call.argument.end() || given->is_null())
            return FunctionReply::Error(ErrorOf(ServiceError::InvalidParams(key, "required: true or false")));
    }
    if (!call.store.SetUserData(call.player.playerId, DataScope::ReadOnly, "Consent", DumpJson(consent)))
        return FunctionReply::Error(StoreFailure(call.store));
    return FunctionReply::Data(Json::object());
}

}  // namespace

void RegisterProfileFunctions(FunctionRegistry& functions) {
    functions.Register("GetPlayerStats", &GetPlayerStats, FunctionAccess::AnyPlayer,
                       FunctionStore::ReadsOnly);
    functions.Register("ClearPlayerAvatar", &ClearPlayerAvatar);
    functions.Register("UpdateConsent", &UpdateConsent);
}

}  // namespace courtrover::backend
