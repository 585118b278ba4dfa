#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "EconomyContent.h"
#include "ReceiptCheck.h"
#include "backend/FunctionRegistry.h"
#include "backend/Misbehaviour.h"
#include "backend/ServiceError.h"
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
    const EconomyContent& economy;
    const ReceiptKeys& receiptKeys;
    FunctionRegistry& functions;
    MisbehaviourTable& misbehaviour;
    ServiceSettings settings;
    std::string baseUrl;
    std::function<void(std::string_view)> log;
    // Waits that long unless the server stops first; answers false when it stopped.
    std::function<bool(int milliseconds)> sleep;
};

Outgoing HandleClientCall(Service& service, const Incoming& call);
Outgoing HandleFunctionCall(Service& service, const Incoming& call);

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
    // "ProfileConstraints"
    bool showDisplayName = false;
    bool showCreated = false;
    bool showLastLogin = false;
    bool showOrigination = false;
    bool showTotalValueToDateInUsd = false;
};

// InvalidParams naming the first member of a wrong type.
std::variant<InfoRequest, ServiceError> ReadInfoRequest(const Json& parameters);

// The combined player info the request asks for ("InfoResultPayload"). Another player's info holds only
// what anyone may see of them.
Json BuildCombinedInfo(Service& service, StoreTransaction& store, const Account& player,
                       const InfoRequest& request, bool self);

// "2026-01-01T12:30:05Z", with or without a fraction; nothing when the text is not such a UTC time.
std::optional<int64_t> ParseUtc(std::string_view text);

}  // namespace courtrover::backend
