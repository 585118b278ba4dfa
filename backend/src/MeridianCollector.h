#pragma once

// The analytics service's collector, as the game's local back end stands in for it: POST /meridian/{apikey}
// takes the client's signed packages, POST /client_metrics its health counters. A package counts only when
// its key is one of the content's environments and its "checksum" header is the Base64 HMAC-SHA1 of the
// exact body under that environment's HMAC key; it is stored whole in one transaction, once per package id:
// a package sent again gets the stored answer and stores nothing. The answer to a package holding
// "client_init" carries the user's experiment values, drawn once per user from the content.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Json.h"
#include "backend/Store.h"

namespace courtrover::backend {

struct Service;
struct Incoming;
struct Outgoing;

// backend/data/meridian.json: the environments' keys and the experiments a user is given values of.
class MeridianContent {
public:
    struct Environment {
        std::string name;
        std::string apiKey;
        std::string hmacKey;
    };
    struct Experiment {
        std::string name;
        std::vector<std::string> values;
    };

    // Nothing (and the problem, which names no key) when the file is missing or malformed.
    static std::optional<MeridianContent> Load(const std::string& dataDirectory, std::string* problem);
    const Environment* FindByApiKey(std::string_view apiKey) const;
    const std::vector<Experiment>& Experiments() const { return experiments_; }

private:
    std::vector<Environment> environments_;
    std::vector<Experiment> experiments_;
};

// The collector's tables, reached through the call's transaction.
class MeridianRecords {
public:
    struct StoredEvent {
        std::string packageId;
        std::string userId;
        std::string sessionId;
        std::string type;
        std::string json;
    };

    explicit MeridianRecords(StoreTransaction& store) : store_(store) {}
    std::optional<std::string> StoredAnswer(std::string_view packageId);
    bool StorePackage(std::string_view packageId, std::string_view apiKey, std::string_view answer);
    bool StoreEvent(const StoredEvent& event);
    std::vector<std::pair<std::string, std::string>> UserProperties(std::string_view userId);
    bool StoreUserProperty(std::string_view userId, std::string_view name, std::string_view value);
    bool StoreMetric(std::string_view name, int64_t value, std::string_view tagsJson);
    // Every stored event, oldest first (for tests and tools).
    std::vector<StoredEvent> Events();
    int64_t MetricCount(std::string_view name);

private:
    StoreTransaction& store_;
};

Outgoing HandleMeridianPackage(Service& service, const Incoming& call);
Outgoing HandleClientMetrics(Service& service, const Incoming& call);

}  // namespace courtrover::backend
