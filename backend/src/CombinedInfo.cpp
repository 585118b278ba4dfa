// The combined player info of sign-ins and GetPlayerCombinedInfo: account info, profile, statistics, title
// data, user data, read-only data, inventory and balances, each only when the parameters ask for it.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Service.h"

namespace courtrover::backend {

namespace {

constexpr std::string_view kEntityType = "title_player_account";

bool Flag(const Json& parameters, const char* key) {
    const auto found = parameters.find(key);
    return found != parameters.end() && found->is_boolean() && found->get<bool>();
}

// The texts of a list member; nothing when it is absent (which asks for every key).
std::optional<std::vector<std::string>> Names(const Json& parameters, const char* key) {
    const auto found = parameters.find(key);
    if (found == parameters.end() || !found->is_array()) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& name : *found) {
        if (name.is_string() && std::find(names.begin(), names.end(), name.get<std::string>()) == names.end())
            names.push_back(name.get<std::string>());
    }
    return names;
}

Json EntityKey(const Account& player) {
    return {{"Id", player.entityId}, {"Type", kEntityType}};
}

Json AccountInfo(StoreTransaction& store, const Account& player, bool self) {
    Json title = Json::object();
    if (!player.displayName.empty()) title["DisplayName"] = player.displayName;
    if (const auto avatar = store.AvatarUrl(player.playerId)) title["AvatarUrl"] = *avatar;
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

Json PlayerProfile(Service& service, StoreTransaction& store, const Account& player, const Json& parameters) {
    Json constraints = Json::object();
    if (const auto found = parameters.find("ProfileConstraints");
        found != parameters.end() && found->is_object())
        constraints = *found;
    Json profile = Json::object();
    profile["PlayerId"] = player.playerId;
    profile["TitleId"] = service.settings.titleId;
    if (Flag(constraints, "ShowCreated")) profile["Created"] = FormatUtc(player.createdMs);
    if (Flag(constraints, "ShowLastLogin") && player.lastLoginMs)
        profile["LastLogin"] = FormatUtc(*player.lastLoginMs);
    if (Flag(constraints, "ShowOrigination")) profile["Origination"] = player.origination;
    if (Flag(constraints, "ShowTotalValueToDateInUsd")) profile["TotalValueToDateInUSD"] = 0;
    AddProfileInfo(service, store, player, constraints, profile);
    return profile;
}

Json TitleDataValues(const Service& service, const Json& parameters) {
    const auto keys = Names(parameters, "TitleDataKeys");
    Json values = Json::object();
    for (const std::string& key : keys ? *keys : service.titleData.Keys()) {
        if (auto text = service.titleData.Text(key, service.baseUrl)) values[key] = std::move(*text);
    }
    return values;
}

Json UserDataValues(StoreTransaction& store, const Account& player, DataScope scope, const Json& parameters,
                    const char* keysField) {
    const auto keys = Names(parameters, keysField);
    Json values = Json::object();
    for (const UserDataEntry& entry : store.UserData(player.playerId, scope, keys ? &*keys : nullptr)) {
        values[entry.key] = {{"Value", entry.value},
                             {"LastUpdated", FormatUtc(entry.updatedMs)},
                             {"Permission", entry.permission}};
    }
    return values;
}

}  // namespace

Json BuildCombinedInfo(Service& service, StoreTransaction& store, const Account& player,
                       const Json& parameters, bool self) {
    Json payload = Json::object();
    if (Flag(parameters, "GetUserAccountInfo")) payload["AccountInfo"] = AccountInfo(store, player, self);
    if (Flag(parameters, "GetPlayerProfile"))
        payload["PlayerProfile"] = PlayerProfile(service, store, player, parameters);
    if (Flag(parameters, "GetPlayerStatistics"))
        payload["PlayerStatistics"] = PlayerStatisticsInfo(service, store, player, parameters);
    if (Flag(parameters, "GetTitleData")) payload["TitleData"] = TitleDataValues(service, parameters);
    if (!self) return payload;
    if (Flag(parameters, "GetUserData")) {
        payload["UserData"] = UserDataValues(store, player, DataScope::User, parameters, "UserDataKeys");
        payload["UserDataVersion"] = store.DataVersion(player.playerId, DataScope::User);
    }
    if (Flag(parameters, "GetUserInventory")) payload["UserInventory"] = Json::array();
    if (Flag(parameters, "GetUserReadOnlyData")) {
        payload["UserReadOnlyData"] =
            UserDataValues(store, player, DataScope::ReadOnly, parameters, "UserReadOnlyDataKeys");
        payload["UserReadOnlyDataVersion"] = store.DataVersion(player.playerId, DataScope::ReadOnly);
    }
    if (Flag(parameters, "GetUserVirtualCurrency")) {
        payload["UserVirtualCurrency"] = Json::object();
        payload["UserVirtualCurrencyRechargeTimes"] = Json::object();
    }
    return payload;
}

}  // namespace courtrover::backend
