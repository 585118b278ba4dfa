// The combined player info of sign-ins and GetPlayerCombinedInfo: account info, profile, statistics, title
// data, user data, read-only data, inventory and balances, each only when the parameters ask for it.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Ledger.h"
#include "RequestFields.h"
#include "Service.h"

namespace courtrover::backend {

namespace {

constexpr std::string_view kEntityType = "title_player_account";

// Each name once, in the order first given.
std::optional<std::vector<std::string>> Distinct(std::optional<std::vector<std::string>> names) {
    if (!names) return names;
    std::vector<std::string> distinct;
    for (std::string& name : *names) {
        if (std::find(distinct.begin(), distinct.end(), name) == distinct.end())
            distinct.push_back(std::move(name));
    }
    return distinct;
}

Json EntityKey(const Account& player) {
    return {{"Id", player.entityId}, {"Type", kEntityType}};
}

Json AccountInfo(StoreTransaction& store, const Account& player, bool self) {
    Json title = Json::object();
    if (!player.displayName.empty()) title["DisplayName"] = player.displayName;
    title["Origination"] = player.origination;
    title["Created"] = FormatUtc(player.createdMs);
    if (player.lastLoginMs) title["LastLogin"] = FormatUtc(*player.lastLoginMs);
    title["FirstLogin"] = FormatUtc(player.createdMs);
    title["isBanned"] = false;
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
        }
    }
    return info;
}

Json PlayerProfile(const Service& service, const Account& player, const InfoRequest& request) {
    Json profile = Json::object();
    profile["PlayerId"] = player.playerId;
    profile["TitleId"] = service.settings.titleId;
    if (request.showDisplayName && !player.displayName.empty()) profile["DisplayName"] = player.displayName;
    if (request.showCreated) profile["Created"] = FormatUtc(player.createdMs);
    if (request.showLastLogin && player.lastLoginMs) profile["LastLogin"] = FormatUtc(*player.lastLoginMs);
    if (request.showOrigination) profile["Origination"] = player.origination;
    if (request.showTotalValueToDateInUsd) profile["TotalValueToDateInUSD"] = 0;
    return profile;
}

Json TitleDataValues(const Service& service, const InfoRequest& request) {
    Json values = Json::object();
    for (const std::string& key : request.titleDataKeys ? *request.titleDataKeys : service.titleData.Keys()) {
        if (auto text = service.titleData.Text(key, service.baseUrl)) values[key] = std::move(*text);
    }
    return values;
}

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
    request.titleDataKeys = Distinct(fields.Texts("TitleDataKeys"));
    request.userDataKeys = Distinct(fields.Texts("UserDataKeys"));
    request.userReadOnlyDataKeys = Distinct(fields.Texts("UserReadOnlyDataKeys"));
    if (const Json* constraints = fields.Object("ProfileConstraints")) {
        RequestFields shown(*constraints, "InfoRequestParameters.ProfileConstraints.");
        request.showDisplayName = shown.Flag("ShowDisplayName");
        request.showCreated = shown.Flag("ShowCreated");
        request.showLastLogin = shown.Flag("ShowLastLogin");
        request.showOrigination = shown.Flag("ShowOrigination");
        request.showTotalValueToDateInUsd = shown.Flag("ShowTotalValueToDateInUsd");
        if (shown.Problem()) return *shown.Problem();
    }
    if (fields.Problem()) return *fields.Problem();
    return request;
}

Json BuildCombinedInfo(Service& service, StoreTransaction& store, const Account& player,
                       const InfoRequest& request, bool self) {
    Json payload = Json::object();
    if (request.userAccountInfo) payload["AccountInfo"] = AccountInfo(store, player, self);
    if (request.playerProfile) payload["PlayerProfile"] = PlayerProfile(service, player, request);
    if (request.playerStatistics) payload["PlayerStatistics"] = Json::array();
    if (request.titleData) payload["TitleData"] = TitleDataValues(service, request);
    if (!self) return payload;
    if (request.userData) {
        payload["UserData"] = UserDataValues(store, player, DataScope::User, request.userDataKeys);
        payload["UserDataVersion"] = store.DataVersion(player.playerId, DataScope::User);
    }
    Ledger ledger(store, service.economy);
    if (request.userInventory) payload["UserInventory"] = ledger.Inventory(player.playerId);
    if (request.userReadOnlyData) {
        payload["UserReadOnlyData"] =
            UserDataValues(store, player, DataScope::ReadOnly, request.userReadOnlyDataKeys);
        payload["UserReadOnlyDataVersion"] = store.DataVersion(player.playerId, DataScope::ReadOnly);
    }
    if (request.userVirtualCurrency) {
        payload["UserVirtualCurrency"] = ledger.VirtualCurrency(player.playerId);
        payload["UserVirtualCurrencyRechargeTimes"] = ledger.RechargeTimes(player.playerId);
    }
    return payload;
}

}  // namespace courtrover::backend
