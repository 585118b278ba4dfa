// The combined player info of sign-ins and GetPlayerCombinedInfo: account info, profile, statistics, title
// data, user data, read-only data, inventory and balances, each only when the parameters ask for it.

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Ledger.h"
#include "RequestFields.h"
#include "Service.h"

namespace courtrover::backend {

namespace {

constexpr std::string_view kEntityType = "title_player_account";

// Each name once, in the order first given.
std::optional<std::vector<std::string>> Distinct(std::optional<std::vector<std::string>> names) {
    // No list stays distinct from an empty one. For title data, no list means every key and an
    // empty list means none.
    if (!names) return names;
    std::vector<std::string> distinct;
    // Moving a name out is fine here because later names are compared with `distinct`, not with
    // the list being emptied. {"a", "b", "a"} gives {"a", "b"}.
    for (std::string& name : *names) {
        if (std::find(distinct.begin(), distinct.end(), name) == distinct.end())
            distinct.push_back(std::move(name));
    }
    return distinct;
}

// The same id and type that a sign-in returns beside its entity token, so the client can match the
// two.
Json EntityKey(const Account& player) {
    return {{"Id", player.entityId}, {"Type", kEntityType}};
}

// Fields without a value (display name, avatar, last login) are left out instead of sent empty.
// "Created" and "FirstLogin" both come from the account's creation, since a sign-in is what
// creates it here.
Json AccountInfo(StoreTransaction& store, const Account& player, bool self) {
    Json title = Json::object();
    if (!player.displayName.empty()) title["DisplayName"] = player.displayName;
    if (auto avatar = store.AvatarUrl(player.playerId)) title["AvatarUrl"] = std::move(*avatar);
    title["Origination"] = player.origination;
    title["Created"] = FormatUtc(player.createdMs);
    if (player.lastLoginMs) title["LastLogin"] = FormatUtc(*player.lastLoginMs);
    title["FirstLogin"] = FormatUtc(player.createdMs);
    title["isBanned"] = player.isBanned;
    title["TitlePlayerAccount"] = EntityKey(player);

    Json info = Json::object();
    info["PlayFabId"] = player.playerId;
    info["Created"] = FormatUtc(player.createdMs);
    info["TitleInfo"] = std::move(title);
    if (!self) return info;
    // Device and custom ids are credentials: only their owner sees them.
    info["PrivateInfo"] = Json::object();
    for (const LinkedIdentity& identity : store.Identities(player.playerId)) {
        switch (identity.kind) {
            case IdentityKind::AndroidDevice:
                // A player may have several devices linked but the answer has room for one of each
                // kind, so the first listed is kept. The same goes for custom ids.
                if (!info.contains("AndroidDeviceInfo"))
                    info["AndroidDeviceInfo"] = {{"AndroidDeviceId", identity.externalId}};
                break;
            case IdentityKind::IosDevice:
                if (!info.contains("IosDeviceInfo"))
                    info["IosDeviceInfo"] = {{"IosDeviceId", identity.externalId}};
                break;
            case IdentityKind::CustomId:
                if (!info.contains("CustomIdInfo"))
                    info["CustomIdInfo"] = {{"CustomId", identity.externalId}};
                break;
            case IdentityKind::Facebook:
                // Assigned without the check used for devices: if the store listed two, the later
                // one would stand.
                info["FacebookInfo"] = {{"FacebookId", identity.externalId},
                                        {"FullName", identity.displayName}};
                break;
            case IdentityKind::Google:
                info["GoogleInfo"] = {{"GoogleId", identity.externalId},
                                      {"GoogleName", identity.displayName},
                                      {"GoogleEmail", identity.email}};
                break;
        }
    }
    return info;
}

// The countries the server stored for the player (read-only "Location").
Json Locations(StoreTransaction& store, const Account& player) {
    Json locations = Json::array();
    const std::vector<std::string> key = {"Location"};
    for (const UserDataEntry& entry : store.UserData(player.playerId, DataScope::ReadOnly, &key)) {
        const auto location = ParseJson(entry.value);
        // The stored text is not relied on to have the right shape. An entry that doesn't parse,
        // or has no country code as a string, is skipped and the rest of the answer goes out.
        if (!location || !location->is_object()) continue;
        // A missing "country" becomes an empty object and fails the test for "code" below.
        // {"country":{"code":"FR"}} gives [{"CountryCode":"FR"}].
        const Json country = location->value("country", Json::object());
        if (country.is_object() && country.contains("code") && country["code"].is_string())
            locations.push_back({{"CountryCode", country["code"]}});
    }
    return locations;
}

Json PlayerStatistics(Service& service, StoreTransaction& store, const Account& player,
                      const InfoRequest& request) {
    Json statistics = Json::array();
    // A pointer into the request, null when it names no statistics; it is used only while
    // `request` is alive.
    const auto* names = request.playerStatisticNames ? &*request.playerStatisticNames : nullptr;
    for (const CurrentStatisticValue& value : CurrentStatisticValues(service, store, player, names))
        statistics.push_back(
            {{"StatisticName", value.name}, {"Value", value.value}, {"Version", value.version}});
    return statistics;
}

// Takes the store only for its time: a title data value can depend on the moment it is served, as
// the community challenge's dates do, and on the base URL.
Json TitleDataValues(const Service& service, const StoreTransaction& store, const InfoRequest& request) {
    Json values = Json::object();
    for (const std::string& key : request.titleDataKeys ? *request.titleDataKeys : service.titleData.Keys()) {
        // A key without a text is left out of the answer and is no error, so the client has to
        // expect fewer keys than it asked for.
        if (auto text = service.titleData.Text(key, service.baseUrl, store.Now()))
            values[key] = std::move(*text);
    }
    return values;
}

// Serves both scopes, the player's own data and the read-only data, in one shape: an object by key
// with value, update time and permission. Null goes to the store when the request names no keys.
Json UserDataValues(StoreTransaction& store, const Account& player, DataScope scope,
                    const std::optional<std::vector<std::string>>& keys) {
    Json values = Json::object();
    for (const UserDataEntry& entry : store.UserData(player.playerId, scope, keys ? &*keys : nullptr)) {
        values[entry.key] = {{"Value", entry.value},
                             {"LastUpdated", FormatUtc(entry.updatedMs)},
                             {"Permission", entry.permission}};
    }
    return values;
}

}  // namespace

// `prefix` is put to the field names so that a problem names the full path in the request. It is a
// parameter because the constraints can stand at different depths.
std::variant<ProfileConstraints, ServiceError> ReadProfileConstraints(const Json& constraints,
                                                                      const std::string& prefix) {
    RequestFields fields(constraints, prefix);
    ProfileConstraints shown;
    shown.showDisplayName = fields.Flag("ShowDisplayName");
    shown.showCreated = fields.Flag("ShowCreated");
    shown.showLastLogin = fields.Flag("ShowLastLogin");
    shown.showOrigination = fields.Flag("ShowOrigination");
    shown.showTotalValueToDateInUsd = fields.Flag("ShowTotalValueToDateInUsd");
    shown.showAvatarUrl = fields.Flag("ShowAvatarUrl");
    shown.showStatistics = fields.Flag("ShowStatistics");
    shown.showLocations = fields.Flag("ShowLocations");
    // Asked once after all flags are read; the half-filled result is dropped if any was wrong.
    if (fields.Problem()) return *fields.Problem();
    return shown;
}

// Reads every flag and list before it reports a problem and touches neither store nor session, so
// callers run it before they begin a transaction.
std::variant<InfoRequest, ServiceError> ReadInfoRequest(const Json& parameters) {
    RequestFields fields(parameters, "InfoRequestParameters.");
    InfoRequest request;
    request.userAccountInfo = fields.Flag("GetUserAccountInfo");
    request.playerProfile = fields.Flag("GetPlayerProfile");
    request.playerStatistics = fields.Flag("GetPlayerStatistics");
    request.titleData = fields.Flag("GetTitleData");
    request.userData = fields.Flag("GetUserData");
    request.userInventory = fields.Flag("GetUserInventory");
    request.userReadOnlyData = fields.Flag("GetUserReadOnlyData");
    request.userVirtualCurrency = fields.Flag("GetUserVirtualCurrency");
    // Without Distinct, a name given twice would be passed on twice to the lookups behind the
    // answer.
    request.titleDataKeys = Distinct(fields.Texts("TitleDataKeys"));
    request.userDataKeys = Distinct(fields.Texts("UserDataKeys"));
    request.userReadOnlyDataKeys = Distinct(fields.Texts("UserReadOnlyDataKeys"));
    request.playerStatisticNames = Distinct(fields.Texts("PlayerStatisticNames"));
    // Without constraints `request.profile` keeps its defaults. A problem inside them is returned
    // at once, ahead of any found in the outer fields.
    if (const Json* constraints = fields.Object("ProfileConstraints")) {
        auto shown = ReadProfileConstraints(*constraints, "InfoRequestParameters.ProfileConstraints.");
        if (auto* problem = std::get_if<ServiceError>(&shown)) return *problem;
        request.profile = std::get<ProfileConstraints>(shown);
    }
    if (fields.Problem()) return *fields.Problem();
    return request;
}

// The player and title ids are always present; everything else needs its flag. A flag doesn't
// promise the field: an empty display name, a login not recorded yet or a missing avatar leaves it
// out.
Json PlayerProfile(Service& service, StoreTransaction& store, const Account& player,
                   const ProfileConstraints& shown) {
    Json profile = Json::object();
    profile["PlayerId"] = player.playerId;
    profile["TitleId"] = service.settings.titleId;
    if (shown.showDisplayName && !player.displayName.empty()) profile["DisplayName"] = player.displayName;
    if (shown.showCreated) profile["Created"] = FormatUtc(player.createdMs);
    if (shown.showLastLogin && player.lastLoginMs) profile["LastLogin"] = FormatUtc(*player.lastLoginMs);
    if (shown.showOrigination) profile["Origination"] = player.origination;
    if (shown.showTotalValueToDateInUsd) profile["TotalValueToDateInUSD"] = 0;
    if (shown.showAvatarUrl) {
        if (auto url = store.AvatarUrl(player.playerId)) profile["AvatarUrl"] = std::move(*url);
    }
    if (shown.showStatistics) {
        Json statistics = Json::array();
        // Passes no names, so the request's PlayerStatisticNames narrows only the separate
        // "PlayerStatistics" part. The key is "Name" here and "StatisticName" there; the client
        // reads two different shapes.
        for (const CurrentStatisticValue& value : CurrentStatisticValues(service, store, player, nullptr))
            statistics.push_back({{"Name", value.name}, {"Value", value.value}, {"Version", value.version}});
        profile["Statistics"] = std::move(statistics);
    }
    if (shown.showLocations) profile["Locations"] = Locations(store, player);
    return profile;
}

// Puts together the parts asked for, from the caller's open transaction, and reports no store
// failure itself: the caller must find that out when it commits. `self` says whether the reader is
// the player.
Json BuildCombinedInfo(Service& service, StoreTransaction& store, const Account& player,
                       const InfoRequest& request, bool self) {
    Json payload = Json::object();
    // AccountInfo gets `self` as well, because the account part is open to others but the linked
    // ids within it are not.
    if (request.userAccountInfo) payload["AccountInfo"] = AccountInfo(store, player, self);
    if (request.playerProfile)
        payload["PlayerProfile"] = PlayerProfile(service, store, player, request.profile);
    if (request.playerStatistics)
        payload["PlayerStatistics"] = PlayerStatistics(service, store, player, request);
    if (request.titleData) payload["TitleData"] = TitleDataValues(service, store, request);
    // The line between public and private: user data, inventory and balances come after it.
    // Another player's are left out silently, even when asked for, so a new private part belongs
    // below this return.
    if (!self) return payload;
    if (request.userData) {
        payload["UserData"] = UserDataValues(store, player, DataScope::User, request.userDataKeys);
        // Read in the same transaction as the values it goes with. It is the version of the whole
        // scope, also when only some keys were asked for.
        payload["UserDataVersion"] = store.DataVersion(player.playerId, DataScope::User);
    }
    // One ledger serves inventory, balances and recharge times. At a sign-in the balances were
    // opened earlier in the same transaction, so a new player's can be read here.
    Ledger ledger(store, service.economy);
    if (request.userInventory) payload["UserInventory"] = ledger.Inventory(player.playerId);
    if (request.userReadOnlyData) {
        payload["UserReadOnlyData"] =
            UserDataValues(store, player, DataScope::ReadOnly, request.userReadOnlyDataKeys);
        payload["UserReadOnlyDataVersion"] = store.DataVersion(player.playerId, DataScope::ReadOnly);
    }
    if (request.userVirtualCurrency) {
        payload["UserVirtualCurrency"] = ledger.VirtualCurrency(player.playerId);
        // Sent together with the balances under the same flag, since a recharging balance is of
        // little use to the client without its times.
        payload["UserVirtualCurrencyRechargeTimes"] = ledger.RechargeTimes(player.playerId);
    }
    return payload;
}

}  // namespace courtrover::backend
