// The game's server functions of the login and the session: "PlayerLogin" (the new account's start data, the
// login's records, its login session and the maintenance it still needs), "PlayerMaintenance",
// "ReportNewSession", "ValidateServerVersion", the debug probe "ServerStats", and the account's deletion
// request ("DeleteAccount") and its cancellation within the grace ("CancelDeletionRequest").
// Everything they count is the back end's own: the sessions, the played time (capped by the time since
// the previous login), the maintenance steps; what the client reports is only recorded.

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "EconomyFunctions.h"
#include "FacebookOffer.h"
#include "LoginContent.h"
#include "LoginFunctions.h"
#include "RequestFields.h"
#include "Service.h"
#include "backend/Clock.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

namespace {

constexpr const char* kInstallation = "Installation";
constexpr const char* kLoginSession = "LoginSession";
constexpr const char* kPlayTime = "PlayTime";
constexpr const char* kTotalPlayedSeconds = "TotalPlayedSeconds";
constexpr const char* kMaintenance = "Maintenance";
constexpr const char* kMatchStates = "MatchStates";
constexpr const char* kAccountDeletion = "AccountDeletion";
constexpr const char* kSessionCount = "SessionCount";
constexpr const char* kRequestedUtc = "RequestedUTC";
constexpr int64_t kDefaultGraceDays = 30;
constexpr size_t kMaxRecordedText = 200;
constexpr size_t kMaxRecordedBytes = 4096;

FunctionError ErrorOf(const ServiceError& error) {
    return {error.message, error.errorCode, error.error, error.details};
}

[[noreturn]] void StoreFailed(const StoreTransaction& store) {
    throw std::runtime_error("the store failed: " + store.Error());
}

// A read-only value of the player as JSON; an empty object when it is absent or not an object.
Json ReadOnlyObject(StoreTransaction& store, const std::string& playerId, const std::string& key) {
    const std::vector<std::string> keys = {key};
    for (const UserDataEntry& entry : store.UserData(playerId, DataScope::ReadOnly, &keys)) {
        auto value = ParseJson(entry.value);
        if (value && value->is_object()) return std::move(*value);
    }
    return Json::object();
}

void WriteReadOnly(StoreTransaction& store, const std::string& playerId, const std::string& key,
                   const Json& value) {
    if (!store.SetUserData(playerId, DataScope::ReadOnly, key, DumpJson(value))) StoreFailed(store);
}

bool HasReadOnly(StoreTransaction& store, const std::string& playerId, const std::string& key) {
    const std::vector<std::string> keys = {key};
    return !store.UserData(playerId, DataScope::ReadOnly, &keys).empty();
}

// What the client reports is recorded, never trusted, and never at any length.
std::string Recorded(const std::optional<std::string>& text) {
    return text ? text->substr(0, kMaxRecordedText) : std::string();
}

int64_t IntegerOr(const Json& record, const char* key, int64_t fallback) {
    const auto found = record.find(key);
    return found != record.end() && found->is_number_integer() ? found->get<int64_t>() : fallback;
}

int32_t StatisticValue(StoreTransaction& store, const StatisticSettings& statistics,
                       const std::string& playerId, const char* name) {
    return ReadStatistic(store, statistics, playerId, name).value_or(0);
}

// What a login reads beyond the login's own content.
struct LoginServices {
    const LoginContent& content;
    const AchievementContent& achievements;
    const StatisticSettings& statistics;
    GameDraws& draws;
};

// The start data of a new account, once: the first "PlayerLogin" of an account finds no installation record.
void GiveStartData(FunctionCall& call, const LoginServices& services, const std::string& gameVersion) {
    const std::string& player = call.player.playerId;
    if (HasReadOnly(call.store, player, kInstallation)) return;
    for (const auto& [key, text] : services.content.StartReadOnlyData())
        if (!call.store.SetUserData(player, DataScope::ReadOnly, key, text)) StoreFailed(call.store);
    GiveStartAchievements(call.store, player, services.achievements, services.draws);
    WriteReadOnly(call.store, player, kInstallation,
                  {{"GameVersionInstalled", gameVersion}, {"Created", FormatUtc(call.store.Now())}});
}

// The match state the client left unfinished, recorded once per match id.
void RecordMatchState(FunctionCall& call, const Json& gameState) {
    if (!gameState.is_object()) return;
    const auto id = gameState.find("MatchID");
    if (id == gameState.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) return;
    const std::string matchId = Recorded(id->get<std::string>());
    Json record = ReadOnlyObject(call.store, call.player.playerId, kMatchStates);
    Json& states = record["States"];
    if (!states.is_array()) states = Json::array();
    for (const Json& known : states)
        if (known.is_object() && known.value("MatchID", "") == matchId) return;
    if (DumpJson(gameState).size() > kMaxRecordedBytes) return;
    Json entry = gameState;
    entry["MatchID"] = matchId;
    entry["ReceivedUTC"] = FormatUtc(call.store.Now());
    states.push_back(std::move(entry));
    WriteReadOnly(call.store, call.player.playerId, kMatchStates, record);
}

FunctionReply PlayerLogin(FunctionCall& call, const LoginServices& services) {
    const LoginContent& content = services.content;
    const StatisticSettings& statistics = services.statistics;
    RequestFields fields(call.argument);
    const auto loginReason = fields.Text("LoginReason");
    const auto deviceModel = fields.Text("DeviceModel");
    const auto system = fields.Text("OS");
    const auto gameVersion = fields.Text("GameVersion");
    // A client that sends no play time played none that counts.
    const int64_t playedSeconds = fields.Integer("PlayedSecondsInLastSession").value_or(0);
    const Json* location = fields.Object("Location");
    const Json* gameState = fields.Object("GameState");
    if (fields.Problem()) return FunctionReply::Error(ErrorOf(*fields.Problem()));

    StoreTransaction& store = call.store;
    const std::string& player = call.player.playerId;
    const int64_t now = store.Now();
    GiveStartData(call, services, Recorded(gameVersion));
    StartFacebookOffer(call);

    // The login session: this login is the last one, the one before it the previous.
    const Json previous = ReadOnlyObject(store, player, kLoginSession);
    const std::optional<int64_t> previousMs =
        previous.contains("LastLoginUTC") && previous["LastLoginUTC"].is_string()
            ? ParseUtc(previous["LastLoginUTC"].get<std::string>())
            : std::nullopt;
    const int64_t sessions = StatisticValue(store, statistics, player, kSessionCount);
    Json loginSession = Json::object();
    loginSession["PreviousLogin"] = previousMs ? Json(FormatUtc(*previousMs)) : Json(nullptr);
    loginSession["LastLogin"] = FormatUtc(now);
    loginSession["PreviousLoginUTC"] = loginSession["PreviousLogin"];
    loginSession["LastLoginUTC"] = FormatUtc(now);
    loginSession["SessionTier"] = content.TierForSessions(sessions);
    WriteReadOnly(store, player, kLoginSession, loginSession);

    // The last session cannot have lasted longer than the time since the login before this one.
    const int64_t sinceLast = std::max<int64_t>(0, (now - previousMs.value_or(now)) / 1000);
    const int64_t played = std::clamp<int64_t>(playedSeconds, 0, sinceLast);
    Json playTime = ReadOnlyObject(store, player, kPlayTime);
    const int64_t total = std::min<int64_t>(TotalPlayedSeconds(store, player) + played, INT32_MAX);
    playTime[kTotalPlayedSeconds] = total;
    WriteReadOnly(store, player, kPlayTime, playTime);

    if (location && DumpJson(*location).size() <= kMaxRecordedBytes)
        WriteReadOnly(store, player, "Location", *location);
    if (gameState) RecordMatchState(call, *gameState);
    const Json event = {{"LoginReason", Recorded(loginReason)},
                        {"DeviceModel", Recorded(deviceModel)},
                        {"OS", Recorded(system)},
                        {"GameVersion", Recorded(gameVersion)},
                        {"PlayedSecondsInLastSession", played}};
    if (!store.AddPlayerEvent(player, "player_login", DumpJson(event), now)) StoreFailed(store);

    const Json installation = ReadOnlyObject(store, player, kInstallation);
    const Json configuration = {{"GameVersionInstalled", installation.value("GameVersionInstalled", "")},
                                {kTotalPlayedSeconds, total}};
    Json reply = Json::object();
    reply["Configuration"] = DumpJson(configuration);
    reply["LoginSession"] = loginSession;
    const int64_t stepsDone = IntegerOr(ReadOnlyObject(store, player, kMaintenance), "StepsDone", 0);
    if (stepsDone < content.MaintenanceSteps()) reply["PlayerMaintenanceRequired"] = true;
    if (store.Failed()) StoreFailed(store);
    return FunctionReply::Data(std::move(reply));
}

FunctionReply PlayerMaintenance(FunctionCall& call, const LoginContent& content) {
    RequestFields fields(call.argument);
    const auto count = fields.Integer("Count", 0, INT32_MAX);
    if (fields.Problem()) return FunctionReply::Error(ErrorOf(*fields.Problem()));
    Json maintenance = ReadOnlyObject(call.store, call.player.playerId, kMaintenance);
    int64_t done = IntegerOr(maintenance, "StepsDone", 0);
    if (done < content.MaintenanceSteps()) {
        maintenance["StepsDone"] = ++done;
        WriteReadOnly(call.store, call.player.playerId, kMaintenance, maintenance);
    }
    return FunctionReply::Data({{"Count", count.value_or(0)}, {"Again", done < content.MaintenanceSteps()}});
}

FunctionReply ReportNewSession(FunctionCall& call, const StatisticSettings& statistics) {
    const int32_t sessions = StatisticValue(call.store, statistics, call.player.playerId, kSessionCount);
    const int32_t next = sessions == INT32_MAX ? sessions : sessions + 1;
    if (!WriteStatistic(call.store, statistics, call.player.playerId, kSessionCount, next))
        StoreFailed(call.store);
    return FunctionReply::Data({{kSessionCount, next}});
}

FunctionReply ValidateServerVersion(FunctionCall& call, const LoginContent& content) {
    RequestFields fields(call.argument);
    const auto version = fields.Integer("ServerVersion");
    if (fields.Problem()) return FunctionReply::Error(ErrorOf(*fields.Problem()));
    if (version && *version == content.ServerVersion()) return FunctionReply::Data(Json::object());
    return FunctionReply::Data({{"SyncPlayerAccount", true}});
}

FunctionReply ServerStats(FunctionCall&, const ServerFacts& facts) {
    return FunctionReply::Data({{"AvailableWorkerThreads", facts.workerThreads},
                                {"MaxWorkerThreads", facts.workerThreads},
                                {"OccupiedThreads", 0},
                                {"availableIO", 0},
                                {"maxIO", 0},
                                {"entityTokenCacheRequest", 0},
                                {"entityTokenCacheMiss", 0},
                                {"entityTokenCacheHit", 0},
                                {"entityTokenCacheAdd", 0},
                                {"entityTokenCacheInvalid", 0},
                                {"entityTokenCacheExpired", 0},
                                {"titleTokenRequests", 0},
                                {"sqlConnectionTimeout", 0},
                                {"sqlCommandTimeout", 0},
                                {"cacheExpireEarlyMinutes", 0},
                                {"entityTokenPreExpireMinutes", 0},
                                {"entityTokenCacheEnabled", false},
                                {"requestTimeout", facts.requestTimeoutMs}});
}

// The deletion state as the client keeps it: the read-only record in its update key.
Json DeletionReply(const Json& deletion) {
    return {{"UserReadOnlyData", {{"Data", {{kAccountDeletion, {{"Value", DumpJson(deletion)}}}}}}}};
}

// The days a request can be cancelled in, the same title data the client shows the player.
int64_t GraceDays(const TitleData& titleData) {
    const Json* settings = titleData.Find("GameSettings");
    if (!settings || !settings->is_object()) return kDefaultGraceDays;
    const auto deletion = settings->find(kAccountDeletion);
    if (deletion == settings->end() || !deletion->is_object()) return kDefaultGraceDays;
    return std::max<int64_t>(0, IntegerOr(*deletion, "GraceDays", kDefaultGraceDays));
}

// A request is marked and counted; the grace counts from the first request of the mark, so that asking
// again does not move the end of the time to cancel in.
FunctionReply DeleteAccount(FunctionCall& call) {
    Json deletion = ReadOnlyObject(call.store, call.player.playerId, kAccountDeletion);
    const bool wasMarked = deletion.value("MarkedForDeletion", false) && deletion.contains(kRequestedUtc);
    deletion["MarkedForDeletion"] = true;
    deletion["DeletionRequests"] =
        std::min<int64_t>(IntegerOr(deletion, "DeletionRequests", 0) + 1, INT32_MAX);
    if (!wasMarked) deletion[kRequestedUtc] = FormatUtc(call.store.Now());
    WriteReadOnly(call.store, call.player.playerId, kAccountDeletion, deletion);
    return FunctionReply::Data(DeletionReply(deletion));
}

FunctionReply CancelDeletionRequest(FunctionCall& call) {
    Json deletion = ReadOnlyObject(call.store, call.player.playerId, kAccountDeletion);
    const auto requested = deletion.contains(kRequestedUtc) && deletion[kRequestedUtc].is_string()
                               ? ParseUtc(deletion[kRequestedUtc].get<std::string>())
                               : std::nullopt;
    if (!deletion.value("MarkedForDeletion", false) || !requested)
        return FunctionReply::Error({"There is no deletion request to cancel", 1000, "InvalidParams", {}});
    constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;
    if (call.store.Now() - *requested > GraceDays(call.titleData) * kDayMs)
        return FunctionReply::Error(
            {"The deletion request is past the time it could be cancelled in", 1000, "InvalidParams", {}});
    deletion["MarkedForDeletion"] = false;
    deletion.erase(kRequestedUtc);
    WriteReadOnly(call.store, call.player.playerId, kAccountDeletion, deletion);
    return FunctionReply::Data(DeletionReply(deletion));
}

// The login's answer tells the client the back end's time, so that its timers count from this clock rather
// than the device's. Added to a replayed answer too: the time is the one of this answer, not the first.
FunctionHandler WithServerTime(FunctionHandler handler) {
    return [handler = std::move(handler)](FunctionCall& call) {
        FunctionReply reply = handler(call);
        if (reply.data && !reply.error && reply.data->is_object()) {
            (*reply.data)["ServerTimeUTC"] = DumpJson(Json{{"Date", FormatUtc(call.store.Now())}});
            (*reply.data)["UseServerTimeUTC"] = true;
        }
        return reply;
    };
}

}  // namespace

int32_t TotalPlayedSeconds(StoreTransaction& store, const std::string& playerId) {
    const int64_t total = IntegerOr(ReadOnlyObject(store, playerId, kPlayTime), kTotalPlayedSeconds, 0);
    return static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
}

void RegisterLoginFunctions(FunctionRegistry& functions, const LoginContent& content,
                            const AchievementContent& achievements, const StatisticSettings& statistics,
                            GameDraws& draws, ServerFacts facts) {
    // Sent again after a lost answer, a call counts once.
    const LoginServices services{content, achievements, statistics, draws};
    functions.Register("PlayerLogin",
                       WithServerTime(ReplayedByExecuteId("PlayerLogin", [services](FunctionCall& call) {
                           return PlayerLogin(call, services);
                       })));
    functions.Register("PlayerMaintenance",
                       ReplayedByExecuteId("PlayerMaintenance", [&content](FunctionCall& call) {
                           return PlayerMaintenance(call, content);
                       }));
    functions.Register("ReportNewSession",
                       ReplayedByExecuteId("ReportNewSession", [&statistics](FunctionCall& call) {
                           return ReportNewSession(call, statistics);
                       }));
    functions.Register(
        "ValidateServerVersion",
        [&content](FunctionCall& call) { return ValidateServerVersion(call, content); },
        FunctionAccess::AnyPlayer, FunctionStore::ReadsOnly);
    functions.Register(
        "ServerStats", [facts](FunctionCall& call) { return ServerStats(call, facts); },
        FunctionAccess::TestUsersOnly, FunctionStore::ReadsOnly);
    functions.Register("DeleteAccount", ReplayedByExecuteId("DeleteAccount", &DeleteAccount));
    functions.Register("CancelDeletionRequest",
                       ReplayedByExecuteId("CancelDeletionRequest", &CancelDeletionRequest));
}

}  // namespace courtrover::backend
