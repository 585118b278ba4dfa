// The client API's statistics, leaderboards and avatar URL: GetPlayerStatisticVersions, GetLeaderboard,
// GetLeaderboardAroundPlayer, GetFriendLeaderboard, UpdateAvatarUrl, and the current values the combined
// player info shows. Positions are 0-based by value, equal values in the order they were reached.

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "AvatarFunctions.h"
#include "RequestFields.h"
#include "Service.h"
#include "backend/ServiceError.h"

namespace courtrover::backend {

namespace {

// The count used when a request names no MaxResultsCount.
constexpr int64_t kDefaultResults = 10;
// ReadCount's upper limit. Its error text spells out "1 to 100" itself, so a change here needs the
// same change there.
constexpr int64_t kMaxResults = 100;
// Counted in bytes, as std::string::size gives it, not in characters.
constexpr size_t kMaxAvatarUrlLength = 1000;
// The versions a statistic lists, newest last.
constexpr int64_t kMaxListedVersions = 100;

// The statistic and version a board call names, checked against what exists.
struct Board {
    std::string name;
    // Once ReadBoard has returned the board, this lies between 0 and the current version.
    int64_t version = 0;
    // Kept beside the version asked for, so that BoardAnswer can tell the running version from an
    // older one.
    StatisticNow now;
};

// Without a Version the board is the current one. With current version 3, 0 to 3 are accepted and
// 4 or -1 is refused. A statistic that has no version yet counts as being at 0, so asking for 0,
// or for none, still gives a board.
std::variant<Board, ServiceError> ReadBoard(StoreTransaction& store, const Service& service,
                                            RequestFields& fields) {
    const auto name = fields.Text("StatisticName");
    const auto version = fields.Integer("Version");
    // A problem with either field is answered before the check for a missing name.
    if (fields.Problem()) return *fields.Problem();
    if (!name || name->empty()) return ServiceError::InvalidParams("StatisticName", "required");
    Board board{*name, 0, CurrentStatistic(store, service.statistics, *name)};
    board.version = version.value_or(board.now.version.value_or(0));
    const int64_t current = board.now.version.value_or(0);
    if (board.version < 0 || board.version > current)
        return ServiceError::InvalidParams("Version", "no such version of " + *name);
    return board;
}

// A count outside 1 to 100 is refused, not clamped, so AroundPlayer can subtract 1 from it without
// going below 0.
std::variant<int64_t, ServiceError> ReadCount(RequestFields& fields) {
    const int64_t count = fields.Integer("MaxResultsCount").value_or(kDefaultResults);
    if (fields.Problem()) return *fields.Problem();
    if (count < 1 || count > kMaxResults) return ServiceError::InvalidParams("MaxResultsCount", "1 to 100");
    return count;
}

// A row whose account is not found is still listed with its id, value and position, but has
// neither DisplayName nor Profile. An empty display name is left out too.
Json Entry(Service& service, StoreTransaction& store, const std::string& playerId, int32_t value,
           int64_t position, const ProfileConstraints& shown) {
    Json entry = Json::object();
    entry["PlayFabId"] = playerId;
    entry["StatValue"] = value;
    entry["Position"] = position;
    if (const auto account = store.FindAccount(playerId)) {
        if (!account->displayName.empty()) entry["DisplayName"] = account->displayName;
        entry["Profile"] = PlayerProfile(service, store, *account, shown);
    }
    return entry;
}

Json BoardAnswer(const Board& board, Json entries) {
    Json data = Json::object();
    data["Leaderboard"] = std::move(entries);
    data["Version"] = board.version;
    // An older version has ended already, so the coming reset is named only when the board shown
    // is the current version.
    if (board.now.nextResetMs && board.version == board.now.version.value_or(0))
        data["NextReset"] = FormatUtc(*board.now.nextResetMs);
    return data;
}

Outgoing StatisticVersions(Service& service, StoreTransaction& store, const Account&, const Json& request) {
    RequestFields fields(request);
    const auto name = fields.Text("StatisticName");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    if (!name || name->empty())
        return ClientFailure(ServiceError::InvalidParams("StatisticName", "required"));
    const StatisticNow now = CurrentStatistic(store, service.statistics, *name);
    const StatisticReset reset = service.statistics.ResetOf(*name);
    Json versions = Json::array();
    // A statistic without a version or an origin has no start times to compute from; the answer is
    // then a success with an empty list.
    if (now.version && now.originMs) {
        // The window ends at the current version. At version 250 it starts at 250 - 100 + 1 = 151
        // and lists 151 to 250; at version 3 the start would be -96, so it is raised to 0 and
        // lists 0 to 3.
        for (int64_t version = std::max<int64_t>(0, *now.version - kMaxListedVersions + 1);
             version <= *now.version; ++version) {
            Json entry = {{"StatisticName", *name}, {"Version", version}};
            entry["ActivationTime"] = FormatUtc(statistic_versions::StartMs(reset, *now.originMs, version));
            // A version ends at the moment the next one starts. The current version is still
            // running and so gets no DeactivationTime.
            if (version < *now.version)
                entry["DeactivationTime"] =
                    FormatUtc(statistic_versions::StartMs(reset, *now.originMs, version + 1));
            versions.push_back(std::move(entry));
        }
    }
    return ClientSuccess({{"StatisticVersions", std::move(versions)}});
}

// What a board call asks for: the board, how many entries from where, the profiles' parts, whose place.
struct Query {
    Board board;
    int64_t count = 0;
    // A 0-based position, at least 0 after ReadQuery. AroundPlayer works out its own start and
    // does not use it.
    int64_t start = 0;
    ProfileConstraints shown;
    // The caller's own id unless the request names a PlayFabId; AroundPlayer is the call that uses
    // it.
    std::string playerId;
};

// Shared by the three leaderboard calls, so they accept the same fields and fail in the same
// order: board, count, the remaining fields, then the profile constraints and a negative start.
std::variant<Query, ServiceError> ReadQuery(Service& service, StoreTransaction& store, const Account& caller,
                                            const Json& request) {
    RequestFields fields(request);
    auto board = ReadBoard(store, service, fields);
    if (auto* error = std::get_if<ServiceError>(&board)) return *error;
    auto count = ReadCount(fields);
    if (auto* error = std::get_if<ServiceError>(&count)) return *error;
    Query query{std::get<Board>(board),
                std::get<int64_t>(count),
                fields.Integer("StartPosition").value_or(0),
                {},
                fields.Text("PlayFabId").value_or(caller.playerId)};
    const Json* constraints = fields.Object("ProfileConstraints");
    // Covers StartPosition and PlayFabId too, which were read into the query above with their
    // defaults before any problem was looked at.
    if (fields.Problem()) return *fields.Problem();
    if (constraints) {
        auto shown = ReadProfileConstraints(*constraints, "ProfileConstraints.");
        if (auto* problem = std::get_if<ServiceError>(&shown)) return *problem;
        query.shown = std::get<ProfileConstraints>(shown);
    }
    if (query.start < 0) return ServiceError::InvalidParams("StartPosition", "0 or more");
    return query;
}

// The store gives rows in board order, so the position is counted up from start: with start 20 the
// rows get 20, 21, 22 and so on. A start past the end gives an empty array.
Json Entries(Service& service, StoreTransaction& store, const Query& query, int64_t start, int64_t count) {
    Json entries = Json::array();
    int64_t position = start;
    for (const StatisticEntry& row :
         store.StatisticBoard(query.board.name, query.board.version, start, count))
        entries.push_back(Entry(service, store, row.playerId, row.value, position++, query.shown));
    return entries;
}

Outgoing Leaderboard(Service& service, StoreTransaction& store, const Account& caller, const Json& request) {
    const auto read = ReadQuery(service, store, caller, request);
    if (const auto* error = std::get_if<ServiceError>(&read)) return ClientFailure(*error);
    const Query& query = std::get<Query>(read);
    return ClientSuccess(BoardAnswer(query.board, Entries(service, store, query, query.start, query.count)));
}

// Shows a stretch of the board with the player near its middle. The answer can hold fewer entries
// than asked for at either end of the board.
Outgoing AroundPlayer(Service& service, StoreTransaction& store, const Account& caller, const Json& request) {
    const auto read = ReadQuery(service, store, caller, request);
    if (const auto* error = std::get_if<ServiceError>(&read)) return ClientFailure(*error);
    const Query& query = std::get<Query>(read);
    // The id may come from the request. Without this check an unknown id would be listed as a
    // player without a value.
    if (!store.FindAccount(query.playerId)) return ClientFailure(ServiceError::AccountNotFound());
    const Board& board = query.board;
    const std::optional<int64_t> own = store.StatisticPosition(query.playerId, board.name, board.version);
    // A player without a value stands after everyone, with 0.
    const int64_t place = own.value_or(store.StatisticEntryCount(board.name, board.version));
    // With count 10 and place 25, (10 - 1) / 2 = 4 puts the start at 21, so 21 to 30 are shown,
    // four above and five below. At place 2 the start is held at 0.
    const int64_t start = std::max<int64_t>(0, place - (query.count - 1) / 2);
    // Without a value one slot is kept for the entry appended next. On a board of 50 with count 10
    // the start is 46, rows 46 to 49 are found, and the player follows at 50.
    Json entries = Entries(service, store, query, start, own ? query.count : query.count - 1);
    if (!own) entries.push_back(Entry(service, store, query.playerId, 0, place, query.shown));
    return ClientSuccess(BoardAnswer(board, std::move(entries)));
}

// The player and, when asked, the player's Facebook friends who play, best first; equal values in the order
// they were reached.
Outgoing FriendLeaderboard(Service& service, StoreTransaction& store, const Account& caller,
                           const Json& request) {
    const auto read = ReadQuery(service, store, caller, request);
    if (const auto* error = std::get_if<ServiceError>(&read)) return ClientFailure(*error);
    const Query& query = std::get<Query>(read);
    // A second reader over the same request, for the flag that ReadQuery does not know.
    RequestFields fields(request);
    const bool includeFacebook = fields.Flag("IncludeFacebookFriends");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    std::vector<std::string> players = {caller.playerId};
    if (includeFacebook)
        for (const Account& other : FacebookFriendAccounts(store, caller))
            players.push_back(other.playerId);
    // The whole board is read and filtered, because positions here count within the group and not
    // on the full board. The rows keep the board's order; a friend or caller without a value is
    // left out.
    std::vector<StatisticEntry> rows;
    for (const StatisticEntry& row :
         store.StatisticBoard(query.board.name, query.board.version, 0, INT64_MAX))
        if (std::find(players.begin(), players.end(), row.playerId) != players.end()) rows.push_back(row);
    Json entries = Json::array();
    // The size is tested first, so start + count is not computed for a start beyond the rows and
    // cannot overflow. With 7 rows, start 5 and count 10, positions 5 and 6 are given.
    for (int64_t position = query.start;
         position < static_cast<int64_t>(rows.size()) && position < query.start + query.count; ++position) {
        const StatisticEntry& row = rows[static_cast<size_t>(position)];
        entries.push_back(Entry(service, store, row.playerId, row.value, position, query.shown));
    }
    return ClientSuccess(BoardAnswer(query.board, std::move(entries)));
}

// Only an address the player may show: one of his avatars' or his linked Facebook picture.
Outgoing UpdateAvatarUrl(Service& service, StoreTransaction& store, const Account& caller,
                         const Json& request) {
    RequestFields fields(request);
    const auto url = fields.Text("ImageUrl");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    const ServiceError refused = ServiceError::InvalidParams(
        "ImageUrl", "the address of an avatar the player owns or of his linked Facebook picture");
    // Without team data the avatars cannot be checked, so the address is refused as if it were not
    // the player's.
    if (!url || url->size() > kMaxAvatarUrlLength || !service.teams) return ClientFailure(refused);
    const AvatarServices avatars{service.economy, *service.teams, service.statistics, service.titleData};
    const bool usable = MayUseAvatarUrl(store, avatars, caller, *url);
    // Asked before the verdict is used: after a failed read, "not usable" may only mean that the
    // store could not tell, and the client would be blamed for it.
    if (store.Failed()) return ClientFailure(ServiceError::Internal());
    if (!usable) return ClientFailure(refused);
    if (!store.SetAvatarUrl(caller.playerId, *url)) return ClientFailure(ServiceError::Internal());
    return ClientSuccess(Json::object());
}

// A handler is reached through its entry here, and they share one signature so that they fit the
// table.
constexpr SessionCall kCalls[] = {
    {"GetPlayerStatisticVersions", &StatisticVersions}, {"GetLeaderboard", &Leaderboard},
    {"GetLeaderboardAroundPlayer", &AroundPlayer},      {"GetFriendLeaderboard", &FriendLeaderboard},
    {"UpdateAvatarUrl", &UpdateAvatarUrl, true},
};

}  // namespace

std::optional<Outgoing> HandleStatisticsCall(Service& service, const Incoming& call, const Json& request) {
    return RunSessionCall(service, call, request, kCalls);
}

// With names null, the statistics the store lists for the player are taken. A statistic without a
// version, or without a value in its current version, is left out, so a value from before a reset
// is not shown as current.
std::vector<CurrentStatisticValue> CurrentStatisticValues(Service& service, StoreTransaction& store,
                                                          const Account& player,
                                                          const std::vector<std::string>* names) {
    std::vector<CurrentStatisticValue> values;
    for (const std::string& name : names ? *names : store.StatisticNames(player.playerId)) {
        const StatisticNow now = CurrentStatistic(store, service.statistics, name);
        if (!now.version) continue;
        if (auto value = store.Statistic(player.playerId, name, *now.version))
            values.push_back({name, *value, *now.version});
    }
    return values;
}

}  // namespace courtrover::backend
