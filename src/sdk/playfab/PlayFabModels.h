/*
 * Plain data records for calls to the service: requests the game fills in, results it reads, and
 * the parts they share. Each struct is followed by an ENGINE_RECORD line naming its members for
 * the engine's record mapping, so a member added to a struct belongs in that line too. A
 * std::optional member can tell an absent value from an empty or zero one, while a plain member
 * just keeps its default. Smaller records come before the ones that hold them by value: EntityKey
 * goes into EntityTokenResponse, which goes into LoginResult.
 */
#pragma once

// The service's request and result records, member names as the service spells them, members in
// alphabetical order (the order they are written in). Dates stay in the service's ISO-8601 text
// ("2026-01-01T12:00:00.000Z"); ParsePlayFabDate reads them. Reading and writing go through the engine's
// record mapping (JsonMapping.h), which only the .cpp files need.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"
#include "engine/text/DateTime.h"

namespace playfab {

// A date-time of the service as UTC; nothing for an absent or unreadable text.
std::optional<engine::DateTime> ParsePlayFabDate(const std::optional<std::string>& text);

// For JSON objects whose keys are data rather than fixed member names. A balance object such as
// {"GC": 250} is a StringMap<int32_t> with one entry.
template <class Value>
using StringMap = engine::OrderedMap<std::string, Value>;

// Id and Type name an entity together, so compare both: an Id alone does not say what kind of
// entity it belongs to.
struct EntityKey {
    std::string Id;
    std::string Type;
};
ENGINE_RECORD(EntityKey, Id, Type);

struct EntityTokenResponse {
    std::optional<EntityKey> Entity;
    std::string EntityToken;
    // ISO-8601 text like the other dates; put it through ParsePlayFabDate before comparing it with
    // a clock.
    std::optional<std::string> TokenExpiration;
};
ENGINE_RECORD(EntityTokenResponse, Entity, EntityToken, TokenExpiration);

// Every flag starts false, so a default-built record asks for no optional part of the profile.
// Each flag has a counterpart in PlayerProfileModel: ShowLocations asks for its Locations list.
struct PlayerProfileViewConstraints {
    bool ShowAvatarUrl = false;
    bool ShowCreated = false;
    bool ShowDisplayName = false;
    bool ShowLastLogin = false;
    bool ShowLocations = false;
    bool ShowOrigination = false;
    bool ShowStatistics = false;
    // Ends in "Usd" here but in "USD" in PlayerProfileModel. Member names are the service's own
    // spelling, so the two must not be made alike.
    bool ShowTotalValueToDateInUsd = false;
};
ENGINE_RECORD(PlayerProfileViewConstraints, ShowAvatarUrl, ShowCreated, ShowDisplayName, ShowLastLogin,
              ShowLocations, ShowOrigination, ShowStatistics, ShowTotalValueToDateInUsd);

// What a sign-in or GetPlayerCombinedInfo should bring back. Absent key lists ask for every key.
struct GetPlayerCombinedInfoRequestParams {
    // The flags choose sections and the lists below narrow some of them: GetUserData goes with
    // UserDataKeys, GetTitleData with TitleDataKeys, GetPlayerStatistics with
    // PlayerStatisticNames. ProfileConstraints does the same for GetPlayerProfile.
    bool GetPlayerProfile = false;
    bool GetPlayerStatistics = false;
    bool GetTitleData = false;
    bool GetUserAccountInfo = false;
    bool GetUserData = false;
    bool GetUserInventory = false;
    bool GetUserReadOnlyData = false;
    bool GetUserVirtualCurrency = false;
    std::optional<std::vector<std::string>> PlayerStatisticNames;
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;
    std::optional<std::vector<std::string>> TitleDataKeys;
    std::optional<std::vector<std::string>> UserDataKeys;
    std::optional<std::vector<std::string>> UserReadOnlyDataKeys;
};
ENGINE_RECORD(GetPlayerCombinedInfoRequestParams, GetPlayerProfile, GetPlayerStatistics, GetTitleData,
              GetUserAccountInfo, GetUserData, GetUserInventory, GetUserReadOnlyData, GetUserVirtualCurrency,
              PlayerStatisticNames, ProfileConstraints, TitleDataKeys, UserDataKeys, UserReadOnlyDataKeys);

struct UserTitleInfo {
    std::optional<std::string> AvatarUrl;
    std::optional<std::string> Created;
    std::optional<std::string> DisplayName;
    std::optional<std::string> FirstLogin;
    // The lower-case first letter is the service's spelling and must stay. The alphabetical order
    // ignores case, which is why it stands between FirstLogin and LastLogin.
    std::optional<bool> isBanned;
    std::optional<std::string> LastLogin;
    std::optional<std::string> Origination;
    std::optional<EntityKey> TitlePlayerAccount;
};
ENGINE_RECORD(UserTitleInfo, AvatarUrl, Created, DisplayName, FirstLogin, isBanned, LastLogin, Origination,
              TitlePlayerAccount);

// There are two levels of absence: UserAccountInfo may hold no PrivateInfo, and a PrivateInfo may
// hold no Email. Test both before reading the address.
struct UserPrivateAccountInfo {
    std::optional<std::string> Email;
};
ENGINE_RECORD(UserPrivateAccountInfo, Email);

// One of several small link records that UserAccountInfo holds as optionals. The presence of the
// record is the sign of a link, so the id inside can be a plain string.
struct UserAndroidDeviceInfo {
    std::string AndroidDeviceId;
};
ENGINE_RECORD(UserAndroidDeviceInfo, AndroidDeviceId);

struct UserIosDeviceInfo {
    std::string IosDeviceId;
};
ENGINE_RECORD(UserIosDeviceInfo, IosDeviceId);

struct UserAppleIdInfo {
    std::string AppleSubjectId;
};
ENGINE_RECORD(UserAppleIdInfo, AppleSubjectId);

struct UserGameCenterInfo {
    std::string GameCenterId;
};
ENGINE_RECORD(UserGameCenterInfo, GameCenterId);

struct UserCustomIdInfo {
    std::string CustomId;
};
ENGINE_RECORD(UserCustomIdInfo, CustomId);

struct UserFacebookInfo {
    std::string FacebookId;
    std::optional<std::string> FullName;
};
ENGINE_RECORD(UserFacebookInfo, FacebookId, FullName);

// GoogleId is the member to match accounts by; the email and the name may both be absent.
struct UserGoogleInfo {
    std::optional<std::string> GoogleEmail;
    std::string GoogleId;
    std::optional<std::string> GoogleName;
};
ENGINE_RECORD(UserGoogleInfo, GoogleEmail, GoogleId, GoogleName);

// Only PlayFabId is a plain member; everything else may be absent and has to be tested first. An
// account known by a custom id alone would have CustomIdInfo set and FacebookInfo empty.
struct UserAccountInfo {
    std::optional<UserAndroidDeviceInfo> AndroidDeviceInfo;
    std::optional<UserAppleIdInfo> AppleAccountInfo;
    // TitleInfo carries a Created of its own; the two are separate values and should not be
    // swapped.
    std::optional<std::string> Created;
    std::optional<UserCustomIdInfo> CustomIdInfo;
    std::optional<UserFacebookInfo> FacebookInfo;
    std::optional<UserGameCenterInfo> GameCenterInfo;
    std::optional<UserGoogleInfo> GoogleInfo;
    std::optional<UserIosDeviceInfo> IosDeviceInfo;
    std::string PlayFabId;
    std::optional<UserPrivateAccountInfo> PrivateInfo;
    std::optional<UserTitleInfo> TitleInfo;
    std::optional<std::string> Username;
};
ENGINE_RECORD(UserAccountInfo, AndroidDeviceInfo, AppleAccountInfo, Created, CustomIdInfo, FacebookInfo,
              GameCenterInfo, GoogleInfo, IosDeviceInfo, PlayFabId, PrivateInfo, TitleInfo, Username);

// Where a player was seen; the country is its two-letter code.
struct LocationModel {
    std::optional<std::string> City;
    std::optional<std::string> ContinentCode;
    std::optional<std::string> CountryCode;
    // Absent when unknown, not 0: zero is a real latitude and longitude, so it cannot serve as the
    // fallback.
    std::optional<double> Latitude;
    std::optional<double> Longitude;
};
ENGINE_RECORD(LocationModel, City, ContinentCode, CountryCode, Latitude, Longitude);

// The profile's form of a statistic. StatisticValue carries the same three facts but calls the
// name StatisticName and has an unsigned Version, so the two records are not interchangeable.
struct StatisticModel {
    std::string Name;
    int32_t Value = 0;
    int32_t Version = 0;
};
ENGINE_RECORD(StatisticModel, Name, Value, Version);

// A player's public profile; each optional part only when the request's constraints asked for it.
struct PlayerProfileModel {
    std::optional<std::string> AvatarUrl;
    std::optional<std::string> Created;
    std::optional<std::string> DisplayName;
    std::optional<std::string> LastLogin;
    std::optional<std::vector<LocationModel>> Locations;
    std::optional<std::string> Origination;
    std::string PlayerId;
    std::optional<std::vector<StatisticModel>> Statistics;
    std::string TitleId;
    std::optional<uint32_t> TotalValueToDateInUSD;
};
ENGINE_RECORD(PlayerProfileModel, AvatarUrl, Created, DisplayName, LastLogin, Locations, Origination,
              PlayerId, Statistics, TitleId, TotalValueToDateInUSD);

struct StatisticValue {
    std::string StatisticName;
    // Whole and signed, from -2147483648 to 2147483647; a score with fractions has to be scaled
    // before it is stored as a statistic.
    int32_t Value = 0;
    uint32_t Version = 0;
};
ENGINE_RECORD(StatisticValue, StatisticName, Value, Version);

struct UserDataRecord {
    std::optional<std::string> LastUpdated;
    // "Private" or "Public".
    std::optional<std::string> Permission;
    // Text whatever it stands for: a number kept as user data arrives as "12", and its reader does
    // the parsing.
    std::string Value;
};
ENGINE_RECORD(UserDataRecord, LastUpdated, Permission, Value);

struct ItemInstance {
    std::optional<std::string> Annotation;
    std::optional<std::vector<std::string>> BundleContents;
    std::optional<std::string> BundleParent;
    std::optional<std::string> CatalogVersion;
    std::optional<StringMap<std::string>> CustomData;
    std::optional<std::string> DisplayName;
    // Absent for an item that does not expire. ParsePlayFabDate also returns nothing for
    // unreadable text, so test this member itself when the difference matters.
    std::optional<std::string> Expiration;
    std::optional<std::string> ItemClass;
    // Names the catalog item, while ItemInstanceId names this one owned copy. Two copies of an
    // item share the ItemId, so a call about one copy needs the ItemInstanceId.
    std::string ItemId;
    std::string ItemInstanceId;
    std::optional<std::string> PurchaseDate;
    // Absent for an item whose uses are not counted. Reading absent as 0 would make a permanent
    // item look used up.
    std::optional<int32_t> RemainingUses;
    std::optional<std::string> UnitCurrency;
    // Stays 0 when the reply has no price, so look at UnitCurrency too before taking the item for
    // a free one.
    uint32_t UnitPrice = 0;
    // The change made by the grant, not the total: with RemainingUses 5 and 3 here, the player had
    // 2 uses before.
    std::optional<int32_t> UsesIncrementedBy;
};
ENGINE_RECORD(ItemInstance, Annotation, BundleContents, BundleParent, CatalogVersion, CustomData, DisplayName,
              Expiration, ItemClass, ItemId, ItemInstanceId, PurchaseDate, RemainingUses, UnitCurrency,
              UnitPrice, UsesIncrementedBy);

// The next recharge in two forms. SecondsToRecharge counts from the moment of the reply and goes
// stale as the reply ages; RechargeTime is a point in time and can be compared with a clock later
// on.
struct VirtualCurrencyRechargeTime {
    int32_t RechargeMax = 0;
    std::optional<std::string> RechargeTime;
    int32_t SecondsToRecharge = 0;
};
ENGINE_RECORD(VirtualCurrencyRechargeTime, RechargeMax, RechargeTime, SecondsToRecharge);

// Both maps are keyed by currency code. A currency that does not recharge has a balance but no
// recharge entry, so a failed lookup in the second map is normal.
struct GetUserInventoryResult {
    std::optional<std::vector<ItemInstance>> Inventory;
    std::optional<StringMap<int32_t>> VirtualCurrency;
    std::optional<StringMap<VirtualCurrencyRechargeTime>> VirtualCurrencyRechargeTimes;
};
ENGINE_RECORD(GetUserInventoryResult, Inventory, VirtualCurrency, VirtualCurrencyRechargeTimes);

struct GetUserDataResult {
    std::optional<StringMap<UserDataRecord>> Data;
    uint32_t DataVersion = 0;
};
ENGINE_RECORD(GetUserDataResult, Data, DataVersion);

// One item of a store, priced in the store's currencies (which may differ from the catalog's).
struct StoreItem {
    // Whatever the store's designer put there; the game reads its own keys from it.
    std::optional<engine::Json> CustomData;
    // An item without a position needs a place chosen by the reader; taking absent as 0 would move
    // it to the front.
    std::optional<uint32_t> DisplayPosition;
    std::string ItemId;
    std::optional<StringMap<uint32_t>> RealCurrencyPrices;
    // A currency missing from the map means no price in that currency, which differs from an entry
    // of 0. The item may carry real-money prices as well, so look in both maps.
    std::optional<StringMap<uint32_t>> VirtualCurrencyPrices;
};
ENGINE_RECORD(StoreItem, CustomData, DisplayPosition, ItemId, RealCurrencyPrices, VirtualCurrencyPrices);

struct StoreMarketingModel {
    std::optional<std::string> Description;
    std::optional<std::string> DisplayName;
};
ENGINE_RECORD(StoreMarketingModel, Description, DisplayName);

struct GetStoreItemsResult {
    std::optional<std::string> CatalogVersion;
    std::optional<StoreMarketingModel> MarketingData;
    std::optional<std::string> Source;
    // The list of items, despite the singular name. It may be absent as well as empty, so test it
    // before looping.
    std::optional<std::vector<StoreItem>> Store;
    std::optional<std::string> StoreId;
};
ENGINE_RECORD(GetStoreItemsResult, CatalogVersion, MarketingData, Source, Store, StoreId);

// The combined player info, each part present only when it was asked for.
struct GetPlayerCombinedInfoResultPayload {
    // Members answer the request's flags: GetUserAccountInfo brings AccountInfo, GetUserInventory
    // brings UserInventory, and GetUserVirtualCurrency brings the balances with their recharge
    // times.
    std::optional<UserAccountInfo> AccountInfo;
    std::optional<PlayerProfileModel> PlayerProfile;
    std::optional<std::vector<StatisticValue>> PlayerStatistics;
    // Title data values are JSON texts.
    std::optional<StringMap<std::string>> TitleData;
    std::optional<StringMap<UserDataRecord>> UserData;
    // Reads 0 when user data was not asked for; whether the number means something is told by
    // UserData being present.
    uint32_t UserDataVersion = 0;
    std::optional<std::vector<ItemInstance>> UserInventory;
    std::optional<StringMap<UserDataRecord>> UserReadOnlyData;
    uint32_t UserReadOnlyDataVersion = 0;
    std::optional<StringMap<int32_t>> UserVirtualCurrency;
    std::optional<StringMap<VirtualCurrencyRechargeTime>> UserVirtualCurrencyRechargeTimes;
};
ENGINE_RECORD(GetPlayerCombinedInfoResultPayload, AccountInfo, PlayerProfile, PlayerStatistics, TitleData,
              UserData, UserDataVersion, UserInventory, UserReadOnlyData, UserReadOnlyDataVersion,
              UserVirtualCurrency, UserVirtualCurrencyRechargeTimes);

struct Variable {
    std::string Name;
    // A variable may come without a value, which leaves the reader to use its own default.
    std::optional<std::string> Value;
};
ENGINE_RECORD(Variable, Name, Value);

// Variables is a list, not a map, so finding one means scanning for its Name. Either list may be
// absent for a player who is in no experiment.
struct TreatmentAssignment {
    std::optional<std::vector<Variable>> Variables;
    std::optional<std::vector<std::string>> Variants;
};
ENGINE_RECORD(TreatmentAssignment, Variables, Variants);

// ---- sign-in ---------------------------------------------------------------------------------------------

struct LoginWithAndroidDeviceIDRequest {
    std::optional<std::string> AndroidDevice;
    std::string AndroidDeviceId;
    // Three states: true asks for an account to be made for an unknown id, false refuses that, and
    // absent leaves the choice to the service. The other sign-in requests carry the same member.
    std::optional<bool> CreateAccount;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
    std::optional<std::string> OS;
    // Left empty, it is filled from PlayFabSettings::titleId, so callers need not set it.
    std::string TitleId;
};
ENGINE_RECORD(LoginWithAndroidDeviceIDRequest, AndroidDevice, AndroidDeviceId, CreateAccount,
              InfoRequestParameters, OS, TitleId);

// The iOS twin of the Android request. The id is called plain DeviceId here, and the model goes in
// DeviceModel where Android has AndroidDevice.
struct LoginWithIOSDeviceIDRequest {
    std::optional<bool> CreateAccount;
    std::string DeviceId;
    std::optional<std::string> DeviceModel;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
    std::optional<std::string> OS;
    std::string TitleId;
};
ENGINE_RECORD(LoginWithIOSDeviceIDRequest, CreateAccount, DeviceId, DeviceModel, InfoRequestParameters, OS,
              TitleId);

struct LoginWithCustomIDRequest {
    std::optional<bool> CreateAccount;
    std::string CustomId;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
    std::string TitleId;
};
ENGINE_RECORD(LoginWithCustomIDRequest, CreateAccount, CustomId, InfoRequestParameters, TitleId);

struct LoginWithFacebookRequest {
    std::string AccessToken;
    std::optional<bool> CreateAccount;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
    std::string TitleId;
};
ENGINE_RECORD(LoginWithFacebookRequest, AccessToken, CreateAccount, InfoRequestParameters, TitleId);

struct LoginWithGoogleAccountRequest {
    std::optional<bool> CreateAccount;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
    // Google lets such a code be exchanged only once, so a repeated sign-in needs a newly
    // requested one.
    std::string ServerAuthCode;
    std::string TitleId;
};
ENGINE_RECORD(LoginWithGoogleAccountRequest, CreateAccount, InfoRequestParameters, ServerAuthCode, TitleId);

struct LoginResult {
    std::optional<EntityTokenResponse> EntityToken;
    std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload;
    // The login before this one; absent for a new account.
    std::optional<std::string> LastLoginTime;
    bool NewlyCreated = false;
    std::string PlayFabId;
    // Later client calls identify the player by this ticket, so keep it before making any call
    // that needs a signed-in player. It is empty, not absent, when the reply lacks it.
    std::string SessionTicket;
    // The type is written with its namespace because the member has the same name; unqualified,
    // the name would change meaning inside the struct, which C++ does not allow.
    std::optional<playfab::TreatmentAssignment> TreatmentAssignment;
};
ENGINE_RECORD(LoginResult, EntityToken, InfoResultPayload, LastLoginTime, NewlyCreated, PlayFabId,
              SessionTicket, TreatmentAssignment);

// ---- player info -----------------------------------------------------------------------------------------

struct GetPlayerCombinedInfoRequest {
    // A plain member here but optional in the sign-in requests. Default-built, all its flags are
    // false and it asks for no section.
    GetPlayerCombinedInfoRequestParams InfoRequestParameters;
    // Another player's id; the signed-in player when absent.
    std::optional<std::string> PlayFabId;
};
ENGINE_RECORD(GetPlayerCombinedInfoRequest, InfoRequestParameters, PlayFabId);

// Carries the same payload type as LoginResult, so one routine can take in player info from either
// call.
struct GetPlayerCombinedInfoResult {
    std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload;
    std::string PlayFabId;
};
ENGINE_RECORD(GetPlayerCombinedInfoResult, InfoResultPayload, PlayFabId);

// ---- statistics and leaderboards -------------------------------------------------------------------------

struct GetPlayerStatisticVersionsRequest {
    std::optional<std::string> StatisticName;
};
ENGINE_RECORD(GetPlayerStatisticVersionsRequest, StatisticName);

// One version (reset cycle) of a statistic.
struct PlayerStatisticVersion {
    std::optional<std::string> ActivationTime;
    // Absent while the version is still running. The Scheduled members hold the planned times,
    // which need not equal the actual ones.
    std::optional<std::string> DeactivationTime;
    std::optional<std::string> ScheduledActivationTime;
    std::optional<std::string> ScheduledDeactivationTime;
    std::optional<std::string> StatisticName;
    // Unsigned here, while the leaderboard requests take an optional int32_t, so asking for an old
    // board needs a conversion.
    uint32_t Version = 0;
};
ENGINE_RECORD(PlayerStatisticVersion, ActivationTime, DeactivationTime, ScheduledActivationTime,
              ScheduledDeactivationTime, StatisticName, Version);

// Oldest first.
struct GetPlayerStatisticVersionsResult {
    // The last element is the newest version and the one before it the previous cycle. With
    // versions 0 to 3, index size - 2 gives version 2; check for at least two elements first.
    std::optional<std::vector<PlayerStatisticVersion>> StatisticVersions;
};
ENGINE_RECORD(GetPlayerStatisticVersionsResult, StatisticVersions);

struct PlayerLeaderboardEntry {
    std::optional<std::string> DisplayName;
    std::optional<std::string> PlayFabId;
    // 0-based.
    int32_t Position = 0;
    // Holds what the request's ProfileConstraints asked for; a display name may thus be found
    // here, in DisplayName, or in neither.
    std::optional<PlayerProfileModel> Profile;
    int32_t StatValue = 0;
};
ENGINE_RECORD(PlayerLeaderboardEntry, DisplayName, PlayFabId, Position, Profile, StatValue);

struct GetLeaderboardRequest {
    std::optional<int32_t> MaxResultsCount;
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;
    // 0-based like PlayerLeaderboardEntry::Position. The second page of 20 starts at 20 and covers
    // positions 20 to 39, shown to players as ranks 21 to 40.
    int32_t StartPosition = 0;
    std::string StatisticName;
    // Absent means the running version; an older one is named by its number from
    // GetPlayerStatisticVersions.
    std::optional<int32_t> Version;
};
ENGINE_RECORD(GetLeaderboardRequest, MaxResultsCount, ProfileConstraints, StartPosition, StatisticName,
              Version);

// Has no StartPosition: the window is placed around the player named by PlayFabId, or around the
// signed-in player when that is absent.
struct GetLeaderboardAroundPlayerRequest {
    std::optional<int32_t> MaxResultsCount;
    std::optional<std::string> PlayFabId;
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;
    std::string StatisticName;
    std::optional<int32_t> Version;
};
ENGINE_RECORD(GetLeaderboardAroundPlayerRequest, MaxResultsCount, PlayFabId, ProfileConstraints,
              StatisticName, Version);

struct GetFriendLeaderboardRequest {
    // Unset differs from false: unset leaves the choice to the service, false leaves these friends
    // out.
    std::optional<bool> IncludeFacebookFriends;
    std::optional<bool> IncludeSteamFriends;
    std::optional<int32_t> MaxResultsCount;
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;
    int32_t StartPosition = 0;
    std::string StatisticName;
    std::optional<int32_t> Version;
};
ENGINE_RECORD(GetFriendLeaderboardRequest, IncludeFacebookFriends, IncludeSteamFriends, MaxResultsCount,
              ProfileConstraints, StartPosition, StatisticName, Version);

// The answer of GetLeaderboard and GetFriendLeaderboard.
struct GetLeaderboardResult {
    std::optional<std::vector<PlayerLeaderboardEntry>> Leaderboard;
    // When the statistic resets next; absent for one that never does.
    std::optional<std::string> NextReset;
    int32_t Version = 0;
};
ENGINE_RECORD(GetLeaderboardResult, Leaderboard, NextReset, Version);

// Member for member the same as GetLeaderboardResult but a type of its own, so code meant for both
// must be a template or copy the fields.
struct GetLeaderboardAroundPlayerResult {
    std::optional<std::vector<PlayerLeaderboardEntry>> Leaderboard;
    std::optional<std::string> NextReset;
    int32_t Version = 0;
};
ENGINE_RECORD(GetLeaderboardAroundPlayerResult, Leaderboard, NextReset, Version);

// ---- friends and avatars ---------------------------------------------------------------------------------

struct FriendInfo {
    std::optional<UserFacebookInfo> FacebookInfo;
    // Optional like every other member here, so test it before using it as a key for the friend.
    std::optional<std::string> FriendPlayFabId;
    std::optional<PlayerProfileModel> Profile;
    std::optional<std::vector<std::string>> Tags;
    std::optional<std::string> TitleDisplayName;
    std::optional<std::string> Username;
};
ENGINE_RECORD(FriendInfo, FacebookInfo, FriendPlayFabId, Profile, Tags, TitleDisplayName, Username);

struct UpdateAvatarUrlRequest {
    std::string ImageUrl;
};
ENGINE_RECORD(UpdateAvatarUrlRequest, ImageUrl);

// For calls whose success carries no data. It is still a mapped record, with no members, so such
// calls can name a result type like the others.
struct EmptyResponse {};
ENGINE_RECORD(EmptyResponse);

struct WriteEventResponse {
    std::string EventId;
};
ENGINE_RECORD(WriteEventResponse, EventId);

}  // namespace playfab
