#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "EconomyContent.h"
#include "ReceiptCheck.h"
#include "backend/FunctionRegistry.h"
#include "backend/Misbehaviour.h"
#include "backend/ServiceError.h"
#include "backend/Statistics.h"
#include "backend/Store.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

class TeamContent;
class VideoReportKey;
class MeridianContent;

// One call as it arrived, reduced to what the handlers read.
struct Incoming {
    std::string name;  // the call or function name of the path
    std::string body;
    std::string authorization;  // X-Authorization
    std::string entityToken;    // X-EntityToken
    // X-Report-Signature: the ads network's signature of a report it sends.
    std::string reportSignature;
    // The analytics collector's "apikey", "checksum" and "packageid".
    std::string apiKey;
    std::string checksum;
    std::string packageId;
};

struct Outgoing {
    int status = 200;
    std::string body;
    // Close the connection after the headers instead of sending the body.
    bool drop = false;
    std::string contentType = "application/json";
};

struct ServiceSettings {
    std::string titleId;
    int64_t sessionLifetimeMs = 0;
    int64_t entityTokenLifetimeMs = 0;
};

// Everything a call's handling needs; shared by the server's threads.
struct Service {
    Store& store;
    const TitleData& titleData;
    const EconomyContent& economy;
    const ReceiptKeys& receiptKeys;
    FunctionRegistry& functions;
    MisbehaviourTable& misbehaviour;
    ServiceSettings settings;
    std::string baseUrl;
    std::function<void(std::string_view)> log;
    // Waits that long unless the server stops first; answers false when it stopped.
    std::function<bool(int milliseconds)> sleep;
    const StatisticSettings& statistics;
    // The content folder; its cdn/ holds the content-delivery files.
    std::string dataDirectory;
    // What the ads network signs its reports of watched videos with.
    const VideoReportKey* videoReportKey = nullptr;
    // The analytics collector's keys and experiments.
    const MeridianContent* meridian = nullptr;
    // The rank table the avatar rules read; none in a service that rules on no avatar.
    const TeamContent* teams = nullptr;
};

Outgoing HandleClientCall(Service& service, const Incoming& call);
Outgoing HandleFunctionCall(Service& service, const Incoming& call);
// GET /cdn/{name}: the file of data/cdn or of a folder in it, for names of at most 128 characters whose
// "/"-separated parts are letters, digits, ".", "_" and "-" and do not begin with "."; not found (404) for
// any other name or a missing file.
Outgoing HandleCdnFile(Service& service, const Incoming& call);
// POST /Identity/{Name}: the identity stand-in of the social services, which issues the credentials their
// stand-ins on the device hand the game ("FacebookLogin", "GoogleServerAuthCode").
Outgoing HandleIdentityProviderCall(Service& service, const Incoming& call);
// An answer of the server itself rather than of a call: {"Error":{"ErrorMessage":...}}.
Outgoing HttpFailure(int status, std::string message);

// The client API's answers.
Outgoing ClientSuccess(Json data);
Outgoing ClientFailure(const ServiceError& error);
// The store's failure, logged, answered as the server's.
Outgoing ClientStoreFailure(Service& service, const StoreTransaction& store);
// The player whose session ticket the call carries, or the answer that refuses the call. When the store
// cannot tell (it failed, or stayed locked past its busy timeout), that is the server's failure: a valid
// ticket never reads as an invalid one.
std::variant<Account, Outgoing> AuthenticateSession(Service& service, StoreTransaction& store,
                                                    const std::string& ticket);
// A client-API call of a signed-in player, as the call tables name it.
struct SessionCall {
    using Handler = Outgoing (*)(Service&, StoreTransaction&, const Account&, const Json&);
    std::string_view name;
    Handler handler;
    // A call that only reads runs in a read transaction: it never waits for a call that writes.
    bool writes = false;
};
// Runs the table's call of the request's name for the session's player in one transaction, committed only
// when the call succeeds; nothing when the table has no call of that name.
std::optional<Outgoing> RunSessionCall(Service& service, const Incoming& call, const Json& request,
                                       std::span<const SessionCall> calls);
// The statistics, leaderboard and avatar calls of the client API; nothing for another call.
std::optional<Outgoing> HandleStatisticsCall(Service& service, const Incoming& call, const Json& request);
// The catalog, stores, inventory, purchase and receipt calls of the client API; nothing for another call.
std::optional<Outgoing> HandleEconomyCall(Service& service, const Incoming& call, const Json& request);
// The identity calls of the client API (social sign-ins, links, display name, friends); nothing for another
// call.
std::optional<Outgoing> HandleIdentityCall(Service& service, const Incoming& call, const Json& request);
class ReportContent;
// The game's server functions of profiles and statistics ("GetPlayerStats", "ReportPlayer",
// "ClearPlayerAvatar", "UpdateConsent"). The report's content must outlive the registry.
void RegisterProfileFunctions(FunctionRegistry& functions, const ReportContent& reports);

// What a call's "ProfileConstraints" ask to see of a player's profile.
struct ProfileConstraints {
    bool showDisplayName = false;
    bool showCreated = false;
    bool showLastLogin = false;
    bool showOrigination = false;
    bool showTotalValueToDateInUsd = false;
    bool showAvatarUrl = false;
    bool showStatistics = false;
    bool showLocations = false;
};

// InvalidParams naming the first member of a wrong type, behind `prefix` ("ProfileConstraints.").
std::variant<ProfileConstraints, ServiceError> ReadProfileConstraints(const Json& constraints,
                                                                      const std::string& prefix);

// What a call's "InfoRequestParameters" ask for.
struct InfoRequest {
    bool userAccountInfo = false;
    bool playerProfile = false;
    bool playerStatistics = false;
    bool titleData = false;
    bool userData = false;
    bool userInventory = false;
    bool userReadOnlyData = false;
    bool userVirtualCurrency = false;
    // Every key when absent.
    std::optional<std::vector<std::string>> titleDataKeys;
    std::optional<std::vector<std::string>> userDataKeys;
    std::optional<std::vector<std::string>> userReadOnlyDataKeys;
    // Every statistic when absent.
    std::optional<std::vector<std::string>> playerStatisticNames;
    ProfileConstraints profile;
};

// InvalidParams naming the first member of a wrong type.
std::variant<InfoRequest, ServiceError> ReadInfoRequest(const Json& parameters);

// The combined player info the request asks for ("InfoResultPayload"). Another player's info holds only
// what anyone may see of them.
Json BuildCombinedInfo(Service& service, StoreTransaction& store, const Account& player,
                       const InfoRequest& request, bool self);

// A player's profile as the constraints show it: in the combined info and on leaderboard entries.
Json PlayerProfile(Service& service, StoreTransaction& store, const Account& player,
                   const ProfileConstraints& shown);

// A player's value of a statistic's current version.
struct CurrentStatisticValue {
    std::string name;
    int32_t value = 0;
    int64_t version = 0;
};
// The current values of the player's statistics, by name; of the named ones only when names are given.
std::vector<CurrentStatisticValue> CurrentStatisticValues(Service& service, StoreTransaction& store,
                                                          const Account& player,
                                                          const std::vector<std::string>* names);

// "2026-01-01T12:30:05Z", with or without a fraction; nothing when the text is not such a UTC time.
std::optional<int64_t> ParseUtc(std::string_view text);

// A sign-in of an identity the call named.
struct SignInRequest {
    IdentityKind kind;
    std::string externalId;
    std::string origination;
    bool createAccount = false;
};

// The account of the identity (made when it may be), refused when banned (1002), then its session ticket,
// entity token and the combined info asked for, committed with the store's transaction. `onAccount` runs on
// the account found before its login is recorded (a social sign-in updates the identity's profile there).
Outgoing SignInIdentity(Service& service, StoreTransaction& store, const SignInRequest& signIn,
                        const std::optional<InfoRequest>& info,
                        const std::function<void(const Account&)>& onAccount = {});

// The accounts whose Facebook identity is a Facebook friend of the player's own.
std::vector<Account> FacebookFriendAccounts(StoreTransaction& store, const Account& player);

}  // namespace courtrover::backend
