#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "backend/FunctionRegistry.h"
#include "backend/Misbehaviour.h"
#include "backend/ServiceError.h"
#include "backend/Statistics.h"
#include "backend/Store.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

// One call as it arrived, reduced to what the handlers read.
struct Incoming {
    std::string name;  // the call or function name of the path
    std::string body;
    std::string authorization;  // X-Authorization
    std::string entityToken;    // X-EntityToken
};

struct Outgoing {
    int status = 200;
    std::string body;
    // Close the connection after the headers instead of sending the body.
    bool drop = false;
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
    FunctionRegistry& functions;
    MisbehaviourTable& misbehaviour;
    ServiceSettings settings;
    std::string baseUrl;
    std::function<void(std::string_view)> log;
    // Waits that long unless the server stops first; answers false when it stopped.
    std::function<bool(int milliseconds)> sleep;
    const StatisticSettings& statistics;
};

Outgoing HandleClientCall(Service& service, const Incoming& call);
// The client API's answers, and who a session ticket belongs to.
Outgoing ClientSuccess(Json data);
Outgoing ClientFailure(const ServiceError& error);
std::variant<Account, ServiceError> AuthenticateSession(StoreTransaction& store, const std::string& ticket);
// The statistics and avatar calls of the client API; nothing for another call.
std::optional<Outgoing> HandleStatisticsCall(Service& service, const Incoming& call, const Json& request);
// The statistics and profile parts of the combined player info.
Json PlayerStatisticsInfo(Service& service, StoreTransaction& store, const Account& player,
                          const Json& parameters);
void AddProfileInfo(Service& service, StoreTransaction& store, const Account& player, const Json& constraints,
                    Json& profile);
// The game's server functions of profiles and statistics ("GetPlayerStats", "ClearPlayerAvatar",
// "UpdateConsent").
void RegisterProfileFunctions(FunctionRegistry& functions);
// GET /cdn/{name}: the file of data/cdn, for names of letters, digits, ".", "_" and "-" that do not begin
// with "."; nothing for any other name or a missing file.
std::optional<std::string> CdnFile(const std::string& dataDirectory, const std::string& name);
// The content type of a CDN file, by its extension.
std::string CdnContentType(const std::string& name);
Outgoing HandleFunctionCall(Service& service, const Incoming& call);

// The combined player info the parameters ask for ("InfoResultPayload"). Another player's info holds only
// what anyone may see of them.
Json BuildCombinedInfo(Service& service, StoreTransaction& store, const Account& player,
                       const Json& parameters, bool self);

// "2026-01-01T12:30:05Z", with or without a fraction; nothing when the text is not such a UTC time.
std::optional<int64_t> ParseUtc(std::string_view text);

}  // namespace courtrover::backend
