// The client API's calls of a player's identities: the social sign-ins, linking and unlinking identities,
// the title display name, the friends list; and the identity stand-in that issues the social services'
// credentials. A credential is only ever one this back end issued: an access token works until it expires,
// a server auth code once.

#include <algorithm>
#include <optional>
#include <variant>

#include "FacebookOffer.h"
#include "RequestFields.h"
#include "Service.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

constexpr size_t kMinDisplayName = 3;
constexpr size_t kMaxDisplayName = 25;
constexpr size_t kMaxIdentityLength = 100;
constexpr size_t kMaxFriends = 500;
constexpr size_t kMaxDeviceTokenLength = 1024;
constexpr const char* kPushRegistrationKey = "PushNotificationRegistration";
constexpr int64_t kFacebookTokenLifetimeMs = 2LL * 3600 * 1000;
constexpr int64_t kGoogleCodeLifetimeMs = 5LL * 60 * 1000;

namespace Code {
constexpr int LinkedAccountAlreadyClaimed = 1012;
constexpr int InvalidFacebookToken = 1013;
constexpr int AccountNotLinked = 1014;
constexpr int InvalidGoogleToken = 1026;
constexpr int FacebookAPIError = 1143;
constexpr int LinkedIdentifierAlreadyClaimed = 1184;
}  // namespace Code

ServiceError Refusal(int code, std::string name, std::string message) {
    return {400, std::move(name), code, std::move(message), {}};
}

// The number of characters of UTF-8 text; nothing when it is not UTF-8.
std::optional<size_t> CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return std::nullopt;
        i += length;
    }
    return count;
}

bool IsIdentityId(std::string_view id) {
    return !id.empty() && id.size() <= kMaxIdentityLength && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// How each social service's credential is read and refused.
struct Social {
    IdentityKind kind;
    const char* credentialField;
    const char* origination;
    int invalidCode;
    const char* invalidName;
};
constexpr Social kFacebook{IdentityKind::Facebook, "AccessToken", "Facebook", Code::InvalidFacebookToken,
                           "InvalidFacebookToken"};
constexpr Social kGoogle{IdentityKind::Google, "ServerAuthCode", "Google", Code::InvalidGoogleToken,
                         "InvalidGoogleToken"};

// A sign-in uses a single-use credential up; a link only reads it, so that the sign-in after a link may still
// use it.
std::variant<IdentityCredential, ServiceError> Redeem(StoreTransaction& store, const Social& social,
                                                      const std::optional<std::string>& credential,
                                                      bool useUp) {
    std::optional<IdentityCredential> identity;
    if (credential && !credential->empty())
        identity = store.RedeemIdentityCredential(social.kind, *credential, useUp);
    if (identity) return *identity;
    return Refusal(social.invalidCode, social.invalidName,
                   std::string("The ") + social.credentialField + " was not issued or has expired");
}

void KeepProfile(StoreTransaction& store, const IdentityCredential& identity) {
    store.SetIdentityProfile(
        identity.kind, identity.externalId, identity.displayName, identity.email,
        identity.kind == IdentityKind::Facebook ? std::optional<int64_t>(identity.expiresMs) : std::nullopt);
}

Outgoing SocialLogin(Service& service, const Json& request, const Social& social) {
    RequestFields fields(request);
    const auto credential = fields.Text(social.credentialField);
    const bool createAccount = fields.Flag("CreateAccount");
    const Json* parameters = fields.Object("InfoRequestParameters");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    std::optional<InfoRequest> info;
    if (parameters) {
        auto read = ReadInfoRequest(*parameters);
        if (auto* problem = std::get_if<ServiceError>(&read)) return ClientFailure(*problem);
        info = std::get<InfoRequest>(std::move(read));
    }
    StoreTransaction store = service.store.Begin();
    auto identity = Redeem(store, social, credential, true);
    if (store.Failed()) return ClientStoreFailure(service, store);
    if (auto* refused = std::get_if<ServiceError>(&identity)) return ClientFailure(*refused);
    const IdentityCredential& named = std::get<IdentityCredential>(identity);
    return SignInIdentity(service, store, {social.kind, named.externalId, social.origination, createAccount},
                          info, [&store, &named](const Account&) { KeepProfile(store, named); });
}

// The account already linked to the identity, when another than the caller's.
std::optional<Account> ClaimedByAnother(StoreTransaction& store, IdentityKind kind,
                                        const std::string& externalId, const Account& caller) {
    auto owner = store.FindAccountByIdentity(kind, externalId);
    if (owner && owner->playerId != caller.playerId) return owner;
    return std::nullopt;
}

Outgoing LinkSocial(Service&, StoreTransaction& store, const Account& caller, const Json& request,
                    const Social& social) {
    RequestFields fields(request);
    const auto credential = fields.Text(social.credentialField);
    const bool forceLink = fields.Flag("ForceLink");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    auto identity = Redeem(store, social, credential, false);
    if (auto* refused = std::get_if<ServiceError>(&identity)) return ClientFailure(*refused);
    const IdentityCredential& named = std::get<IdentityCredential>(identity);
    if (!forceLink && ClaimedByAnother(store, social.kind, named.externalId, caller))
        return ClientFailure(Refusal(Code::LinkedAccountAlreadyClaimed, "LinkedAccountAlreadyClaimed",
                                     "The identity is linked to another account"));
    // One identity of each service per account: a new one replaces the one before.
    for (const LinkedIdentity& linked : store.Identities(caller.playerId))
        if (linked.kind == social.kind) store.UnlinkIdentity(caller.playerId, linked.kind, linked.externalId);
    store.LinkIdentity(caller.playerId, social.kind, named.externalId);
    KeepProfile(store, named);
    return ClientSuccess(Json::object());
}

// The first link of a Facebook identity pays the Facebook offer's reward, in the link's transaction.
Outgoing LinkFacebookAccount(Service& service, StoreTransaction& store, const Account& caller,
                             const Json& request) {
    Outgoing linked = LinkSocial(service, store, caller, request, kFacebook);
    if (linked.status != 200 || store.Failed()) return linked;
    if (!RewardFacebookLink(store, service.titleData, caller.playerId))
        return ClientStoreFailure(service, store);
    return linked;
}

Outgoing LinkGoogleAccount(Service& service, StoreTransaction& store, const Account& caller,
                           const Json& request) {
    return LinkSocial(service, store, caller, request, kGoogle);
}

Outgoing UnlinkFacebookAccount(Service&, StoreTransaction& store, const Account& caller, const Json&) {
    bool unlinked = false;
    for (const LinkedIdentity& linked : store.Identities(caller.playerId))
        if (linked.kind == IdentityKind::Facebook)
            unlinked = store.UnlinkIdentity(caller.playerId, linked.kind, linked.externalId) || unlinked;
    if (!unlinked && !store.Failed())
        return ClientFailure(
            Refusal(Code::AccountNotLinked, "AccountNotLinked", "No Facebook account is linked"));
    return ClientSuccess(Json::object());
}

std::variant<std::string, ServiceError> ReadDeviceId(RequestFields& fields) {
    const auto deviceId = fields.Text("AndroidDeviceId");
    if (fields.Problem()) return *fields.Problem();
    if (!deviceId || deviceId->empty() || deviceId->size() > kMaxIdentityLength)
        return ServiceError::InvalidParams("AndroidDeviceId", "1 to 100 characters");
    return *deviceId;
}

Outgoing LinkAndroidDeviceID(Service&, StoreTransaction& store, const Account& caller, const Json& request) {
    RequestFields fields(request);
    const bool forceLink = fields.Flag("ForceLink");
    auto deviceId = ReadDeviceId(fields);
    if (auto* problem = std::get_if<ServiceError>(&deviceId)) return ClientFailure(*problem);
    const std::string& id = std::get<std::string>(deviceId);
    if (!forceLink && ClaimedByAnother(store, IdentityKind::AndroidDevice, id, caller))
        return ClientFailure(Refusal(Code::LinkedIdentifierAlreadyClaimed, "LinkedIdentifierAlreadyClaimed",
                                     "The device is linked to another account"));
    store.LinkIdentity(caller.playerId, IdentityKind::AndroidDevice, id);
    return ClientSuccess(Json::object());
}

Outgoing UnlinkAndroidDeviceID(Service&, StoreTransaction& store, const Account& caller,
                               const Json& request) {
    RequestFields fields(request);
    auto deviceId = ReadDeviceId(fields);
    if (auto* problem = std::get_if<ServiceError>(&deviceId)) return ClientFailure(*problem);
    if (!store.UnlinkIdentity(caller.playerId, IdentityKind::AndroidDevice,
                              std::get<std::string>(deviceId)) &&
        !store.Failed())
        return ClientFailure(Refusal(Code::AccountNotLinked, "AccountNotLinked", "The device is not linked"));
    return ClientSuccess(Json::object());
}

Outgoing UpdateUserTitleDisplayName(Service&, StoreTransaction& store, const Account& caller,
                                    const Json& request) {
    RequestFields fields(request);
    const auto name = fields.Text("DisplayName");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    const std::optional<size_t> length = name ? CharacterCount(*name) : std::nullopt;
    if (!length || *length < kMinDisplayName || *length > kMaxDisplayName)
        return ClientFailure(ServiceError::InvalidParams("DisplayName", "3 to 25 characters"));
    store.SetDisplayName(caller.playerId, *name);
    return ClientSuccess({{"DisplayName", *name}});
}

// The device's messaging token, kept so that the back end can reach the device with push messages; a
// newer token replaces the older.
Outgoing AndroidDevicePushNotificationRegistration(Service&, StoreTransaction& store, const Account& caller,
                                                   const Json& request) {
    RequestFields fields(request);
    const auto token = fields.Text("DeviceToken");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    const bool printable =
        token && std::all_of(token->begin(), token->end(), [](char c) { return c >= ' ' && c < 0x7f; });
    if (!token || token->empty() || token->size() > kMaxDeviceTokenLength || !printable)
        return ClientFailure(ServiceError::InvalidParams("DeviceToken", "1 to 1024 printable characters"));
    store.SetUserData(caller.playerId, DataScope::ReadOnly, kPushRegistrationKey,
                      DumpJson(Json{{"DeviceToken", *token}}));
    return ClientSuccess(Json::object());
}

Outgoing GetFriendsList(Service& service, StoreTransaction& store, const Account& caller,
                        const Json& request) {
    RequestFields fields(request);
    const bool includeFacebook = fields.Flag("IncludeFacebookFriends");
    const Json* constraints = fields.Object("ProfileConstraints");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    ProfileConstraints shown;
    if (constraints) {
        auto read = ReadProfileConstraints(*constraints, "ProfileConstraints.");
        if (auto* problem = std::get_if<ServiceError>(&read)) return ClientFailure(*problem);
        shown = std::get<ProfileConstraints>(read);
    }
    Json friends = Json::array();
    if (includeFacebook) {
        for (const LinkedIdentity& linked : store.Identities(caller.playerId)) {
            if (linked.kind == IdentityKind::Facebook && linked.credentialExpiresMs &&
                *linked.credentialExpiresMs <= store.Now())
                return ClientFailure(
                    Refusal(Code::FacebookAPIError, "FacebookAPIError", "The Facebook link has expired"));
        }
        for (const Account& other : FacebookFriendAccounts(store, caller)) {
            Json entry = Json::object();
            entry["FriendPlayFabId"] = other.playerId;
            if (!other.displayName.empty()) entry["TitleDisplayName"] = other.displayName;
            for (const LinkedIdentity& linked : store.Identities(other.playerId))
                if (linked.kind == IdentityKind::Facebook)
                    entry["FacebookInfo"] = {{"FacebookId", linked.externalId},
                                             {"FullName", linked.displayName}};
            entry["Profile"] = PlayerProfile(service, store, other, shown);
            friends.push_back(std::move(entry));
        }
    }
    return ClientSuccess({{"Friends", std::move(friends)}});
}

constexpr SessionCall kCalls[] = {
    {"LinkFacebookAccount", &LinkFacebookAccount, true},
    {"UnlinkFacebookAccount", &UnlinkFacebookAccount, true},
    {"LinkGoogleAccount", &LinkGoogleAccount, true},
    {"LinkAndroidDeviceID", &LinkAndroidDeviceID, true},
    {"UnlinkAndroidDeviceID", &UnlinkAndroidDeviceID, true},
    {"UpdateUserTitleDisplayName", &UpdateUserTitleDisplayName, true},
    {"GetFriendsList", &GetFriendsList},
    {"AndroidDevicePushNotificationRegistration", &AndroidDevicePushNotificationRegistration, true},
};

// ---- the identity stand-in ----

Outgoing IssueFacebookToken(Service& service, const Json& request) {
    RequestFields fields(request);
    const auto facebookId = fields.Text("FacebookId");
    const auto name = fields.Text("Name");
    const auto friends = fields.Texts("Friends");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    if (!facebookId || !IsIdentityId(*facebookId))
        return ClientFailure(ServiceError::InvalidParams("FacebookId", "1 to 100 letters, digits, _ or -"));
    if (friends && friends->size() > kMaxFriends)
        return ClientFailure(ServiceError::InvalidParams("Friends", "at most 500"));
    StoreTransaction store = service.store.Begin();
    for (const std::string& other : friends.value_or(std::vector<std::string>{})) {
        if (!IsIdentityId(other))
            return ClientFailure(ServiceError::InvalidParams("Friends", "Facebook ids"));
        store.AddFacebookFriend(*facebookId, other);
    }
    const auto token = store.IssueIdentityCredential(
        {IdentityKind::Facebook, *facebookId, name.value_or(""), "", 0}, kFacebookTokenLifetimeMs, false);
    if (!token || !store.Commit()) return ClientStoreFailure(service, store);
    return ClientSuccess(
        {{"AccessToken", *token}, {"Expires", FormatUtc(store.Now() + kFacebookTokenLifetimeMs)}});
}

Outgoing IssueGoogleCode(Service& service, const Json& request) {
    RequestFields fields(request);
    const auto googleId = fields.Text("GoogleId");
    const auto name = fields.Text("Name");
    const auto email = fields.Text("Email");
    if (fields.Problem()) return ClientFailure(*fields.Problem());
    if (!googleId || !IsIdentityId(*googleId))
        return ClientFailure(ServiceError::InvalidParams("GoogleId", "1 to 100 letters, digits, _ or -"));
    StoreTransaction store = service.store.Begin();
    const auto code = store.IssueIdentityCredential(
        {IdentityKind::Google, *googleId, name.value_or(""), email.value_or(""), 0}, kGoogleCodeLifetimeMs,
        true);
    if (!code || !store.Commit()) return ClientStoreFailure(service, store);
    return ClientSuccess({{"ServerAuthCode", *code}});
}

}  // namespace

std::vector<Account> FacebookFriendAccounts(StoreTransaction& store, const Account& player) {
    std::vector<Account> accounts;
    for (const LinkedIdentity& linked : store.Identities(player.playerId)) {
        if (linked.kind != IdentityKind::Facebook) continue;
        for (const std::string& friendId : store.FacebookFriends(linked.externalId))
            if (auto other = store.FindAccountByIdentity(IdentityKind::Facebook, friendId))
                if (other->playerId != player.playerId) accounts.push_back(std::move(*other));
    }
    return accounts;
}

std::optional<Outgoing> HandleIdentityCall(Service& service, const Incoming& call, const Json& request) {
    if (call.name == "LoginWithFacebook") return SocialLogin(service, request, kFacebook);
    if (call.name == "LoginWithGoogleAccount") return SocialLogin(service, request, kGoogle);
    return RunSessionCall(service, call, request, kCalls);
}

Outgoing HandleIdentityProviderCall(Service& service, const Incoming& call) {
    const auto request = ParseJson(call.body);
    if (!request || !request->is_object())
        return ClientFailure(ServiceError::InvalidParams("Request", "the body is not a JSON object"));
    if (call.name == "FacebookLogin") return IssueFacebookToken(service, *request);
    if (call.name == "GoogleServerAuthCode") return IssueGoogleCode(service, *request);
    return ClientFailure(
        {404, "NotImplemented", 1039, "The identity stand-in does not serve " + call.name, {}});
}

}  // namespace courtrover::backend
