// The game's server functions of profiles: another player's public stats, a report of another player,
// clearing the caller's avatar, the caller's consent choices, and a tester's exhausted team.

#include <string>
#include <string_view>

#include "EconomyFunctions.h"
#include "LoginFunctions.h"
#include "ReadOnlyRecords.h"
#include "ReportContent.h"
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

FunctionReply Invalid(const char* field, const std::string& problem) {
    return FunctionReply::Error(ErrorOf(ServiceError::InvalidParams(field, problem)));
}

// One address a person can be answered at: "name@host", no white space or control characters, within the
// length an address may have.
bool IsOneAddress(std::string_view address) {
    constexpr size_t kLongestAddress = 254;
    const size_t at = address.find('@');
    if (address.size() > kLongestAddress || at == std::string_view::npos || at == 0 ||
        at + 1 == address.size() || address.find('@', at + 1) != std::string_view::npos)
        return false;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

// A report of another player's name or picture: kept as the reporter's event, answered with the mail to
// the support that names it. A refused report keeps nothing.
FunctionReply ReportPlayer(FunctionCall& call, const ReportContent& content) {
    RequestFields fields(call.argument);
    const std::string email = fields.Text("email").value_or("");
    const bool image = fields.Flag("inappropriateProfileImage");
    const bool username = fields.Flag("inappropriateUsername");
    const std::string reported = fields.Text("playfabId").value_or("");
    if (fields.Problem()) return FunctionReply::Error(ErrorOf(*fields.Problem()));
    if (!IsOneAddress(email)) return Invalid("email", "expected one e-mail address");
    if (!image && !username)
        return Invalid("inappropriateUsername", "a report names the username, the profile image or both");
    if (reported.empty()) return Invalid("playfabId", "the reported player's id is required");
    if (reported == call.player.playerId) return Invalid("playfabId", "players do not report themselves");
    const auto account = call.store.FindAccount(reported);
    if (call.store.Failed()) return FunctionReply::Error(StoreFailure(call.store));
    if (!account) return FunctionReply::Error({"No player " + reported, 1001, "AccountNotFound", {}});

    const Json row = {{"ReportedPlayFabId", reported},
                      {"ReportedDisplayName", account->displayName},
                      {"InappropriateUsername", username},
                      {"InappropriateProfileImage", image},
                      {"Email", email}};
    const int64_t now = call.store.Now();
    const auto reportId =
        call.store.AddPlayerEvent(call.player.playerId, "player_report", DumpJson(row), now);
    if (!reportId) return FunctionReply::Error(StoreFailure(call.store));
    const ReportContent::Filled filled{
        account->displayName, reported, call.player.playerId, email, *reportId, username, image};
    return FunctionReply::Data(
        {{"Email", content.Email()}, {"Subject", content.Subject(filled)}, {"Body", content.Body(filled)}});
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

// The game's mirror of its experiment values, kept in the read-only "Segments" record beside the debug
// overrides (which it leaves as they are): an object of at most a few hundred short texts.
FunctionReply SegmentsUpdateCobalt(FunctionCall& call) {
    constexpr size_t kMostValues = 256;
    constexpr size_t kLongestText = 256;
    const auto cobalt = call.argument.is_object() ? call.argument.find("Cobalt") : call.argument.end();
    if (!call.argument.is_object() || cobalt == call.argument.end() || !cobalt->is_object() ||
        cobalt->size() > kMostValues)
        return Invalid("Cobalt", "expected an object of experiment values");
    for (const auto& [key, value] : cobalt->items())
        if (key.empty() || key.size() > kLongestText || !value.is_string() ||
            value.get_ref<const std::string&>().size() > kLongestText)
            return Invalid("Cobalt", "every experiment value is a short text under a short name");
    Json record = ReadOnlyRecord(call.store, call.player.playerId, "Segments");
    record["Cobalt"] = *cobalt;
    WriteReadOnlyRecord(call.store, call.player.playerId, "Segments", record);
    return FunctionReply::Data(Json::object());
}

// A tester's shortcut to an exhausted team: every lined-up player's stamina to 0, the players as the reply
// key "UpdatePlayers" carries them. A lined-up player regains nothing until he is benched, so the bench time
// goes too.
FunctionReply StaminaReduce(FunctionCall& call) {
    const std::string& playerId = call.player.playerId;
    const Json team = ReadOnlyRecord(call.store, playerId, "Team");
    Json players = ReadOnlyRecord(call.store, playerId, "Players");
    Json reduced = Json::array();
    const auto lineUp = team.find("Players");
    const auto owned = players.find("Players");
    if (lineUp != team.end() && lineUp->is_array() && owned != players.end() && owned->is_array()) {
        for (const Json& slot : *lineUp) {
            const std::string itemId = slot.is_object() ? slot.value("ItemID", "") : "";
            for (Json& entry : *owned) {
                if (itemId.empty() || !entry.is_object() || entry.value("ItemID", "") != itemId) continue;
                entry["Stamina"] = 0;
                entry.erase("TimeBenched");
                reduced.push_back(entry);
            }
        }
    }
    if (!reduced.empty()) WriteReadOnlyRecord(call.store, playerId, "Players", players);
    return FunctionReply::Data(Json::object({{"UpdatePlayers", {{"Players", std::move(reduced)}}}}));
}

}  // namespace

void RegisterProfileFunctions(FunctionRegistry& functions, const ReportContent& reports) {
    functions.Register("GetPlayerStats", &GetPlayerStats, FunctionAccess::AnyPlayer,
                       FunctionStore::ReadsOnly);
    // Sent again after a lost answer, a report is kept once.
    functions.Register("ReportPlayer", ReplayedByExecuteId("ReportPlayer", [&reports](FunctionCall& call) {
                           return ReportPlayer(call, reports);
                       }));
    functions.Register("ClearPlayerAvatar", &ClearPlayerAvatar);
    functions.Register("UpdateConsent", &UpdateConsent);
    functions.Register("SegmentsUpdateCobalt", &SegmentsUpdateCobalt);
    functions.Register("StaminaReduce", &StaminaReduce, FunctionAccess::TestUsersOnly);
}

}  // namespace courtrover::backend
