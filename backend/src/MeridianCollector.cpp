/*
 * Takes in event packages and client metrics over HTTP and keeps them in the store. A package
 * passes its key and checksum checks, then any set misbehaviour, then a check of its shape, and
 * only then is a store transaction begun. Events, drawn experiment values and the package's answer
 * are written through that one transaction, so a repeated package id gets its first answer again.
 * The environments' keys and the experiments come from a JSON file in the data directory. The
 * record methods at the end run the SQL and do not commit; the two handlers do.
 */
#include "MeridianCollector.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "Database.h"
#include "MessageSignature.h"
#include "Service.h"

namespace courtrover::backend {

namespace {

// The name misbehaviours of the collector are set under (BackendServer::Misbehave).
constexpr std::string_view kCollectorName = "meridian";

Outgoing Answer(int status, Json body) {
    return {status, body.dump()};
}

// The reason travels as the "error" member of a JSON object.
Outgoing Refused(int status, std::string_view message) {
    return Answer(status, {{"error", message}});
}

// The checksum a package carries: Base64 of its body's HMAC-SHA1 under the environment's key.
std::string Checksum(std::string_view body, std::string_view key) {
    const std::string digest = KeyedDigest(SignatureDigest::Sha1, key, body);
    // Base64 writes four characters for each started group of three bytes: a 20-byte SHA-1 digest
    // gives 4 * (22 / 3) = 28. The encoder also writes a closing zero, which lands on the string's
    // own terminator.
    std::string text(4 * ((digest.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                    reinterpret_cast<const unsigned char*>(digest.data()), static_cast<int>(digest.size()));
    return text;
}

// Why a body is not a package, or nothing when it is one.
std::optional<std::string> PackageFault(const Json& body) {
    // A body that failed to parse arrives as a discarded value, which is not an object, so it is
    // refused here too.
    if (!body.is_object()) return "the body is not a JSON object";
    const auto globals = body.find("global_parameters");
    if (globals == body.end() || !globals->is_object()) return "\"global_parameters\" is not an object";
    // The member must be known to exist before it is indexed, because indexing a constant JSON
    // object with a missing key is undefined.
    if (!globals->contains("timestamp") || !(*globals)["timestamp"].is_number_integer())
        return "\"global_parameters.timestamp\" is not an integer";
    // Both ids may be missing or null; the handler then reads them as empty texts.
    for (const char* id : {"user_id", "session_id"})
        if (globals->contains(id) && !(*globals)[id].is_string() && !(*globals)[id].is_null())
            return "\"global_parameters." + std::string(id) + "\" is not a text";
    const auto events = body.find("events");
    if (events == body.end() || !events->is_object() || events->empty())
        return "\"events\" is not an object of event lists";
    // One bad event condemns the whole package, and since this runs before the transaction begins,
    // no part of such a package is stored.
    for (const auto& [type, list] : events->items()) {
        if (type.empty() || !list.is_array() || list.empty())
            return "\"events." + type + "\" is not a list of events";
        for (const Json& event : list) {
            if (!event.is_object()) return "an event of \"" + type + "\" is not an object";
            for (const char* stamp : {"timestamp", "event_age"})
                if (!event.contains(stamp) || !event[stamp].is_number_integer())
                    return "an event of \"" + type + "\" has no integer \"" + stamp + "\"";
        }
    }
    return std::nullopt;
}

// Gives an empty text when the member is missing or is not a string, so callers can't tell those
// cases from a member that is really empty.
std::string TextOr(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The user's experiment values: those drawn before, else one value of each experiment drawn now.
std::optional<Json> ExperimentValues(MeridianRecords& records, const MeridianContent& content,
                                     const std::string& userId) {
    auto held = records.UserProperties(userId);
    // Any held value ends the drawing: a user who has one gets just the held ones, even when the
    // content has since gained experiments.
    if (held.empty()) {
        static std::mutex mutex;
        static std::mt19937 draw{std::random_device{}()};
        for (const MeridianContent::Experiment& experiment : content.Experiments()) {
            // Without values the upper bound below, size minus one, would wrap around to a huge
            // number.
            if (experiment.values.empty()) continue;
            std::string value;
            {
                // The generator is shared by all calls and is not thread-safe, so the draw is
                // locked; the store write stays outside the lock. With three values the index is
                // 0, 1 or 2, each equally likely.
                std::lock_guard lock(mutex);
                value =
                    experiment
                        .values[std::uniform_int_distribution<size_t>(0, experiment.values.size() - 1)(draw)];
            }
            // Written through the caller's transaction, so the value is kept only if the whole
            // package commits.
            if (!records.StoreUserProperty(userId, experiment.name, value)) return std::nullopt;
            held.emplace_back(experiment.name, value);
        }
    }
    Json list = Json::array();
    for (const auto& [name, value] : held)
        list.push_back({{"type", "user_property"}, {"name", name}, {"value", value}});
    return list;
}

}  // namespace

// Either the whole file is accepted or nothing is returned and, if the caller passed a place for
// it, the problem is described with the file's path.
std::optional<MeridianContent> MeridianContent::Load(const std::string& dataDirectory, std::string* problem) {
    const std::filesystem::path path = std::filesystem::path(dataDirectory) / "meridian.json";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions turns a missing, empty or malformed file into a discarded value,
    // which the object check below refuses.
    const Json parsed = Json::parse(text.str(), nullptr, false);
    auto fail = [&](const std::string& why) -> std::optional<MeridianContent> {
        if (problem) *problem = path.string() + ": " + why;
        return std::nullopt;
    };
    if (!in || !parsed.is_object()) return fail("not a JSON object");
    MeridianContent content;
    const auto environments = parsed.find("Environments");
    if (environments == parsed.end() || !environments->is_object())
        return fail("\"Environments\" is not an object");
    for (const auto& [name, keys] : environments->items()) {
        const std::string apiKey = keys.is_object() ? TextOr(keys, "ApiKey") : "";
        const std::string hmacKey = keys.is_object() ? TextOr(keys, "HmacKey") : "";
        // Only the length is checked: 32 digits and four hyphens make 36 characters. Keys that are
        // missing or not strings were read as empty and fail here as well.
        if (apiKey.size() != 36 || hmacKey.size() != 36)
            return fail("environment \"" + name + "\" has no keys of GUID form");
        content.environments_.push_back({name, apiKey, hmacKey});
    }
    // Experiments are optional: without a list of them the content loads with none.
    if (const auto experiments = parsed.find("Experiments");
        experiments != parsed.end() && experiments->is_array()) {
        for (const Json& experiment : *experiments) {
            MeridianContent::Experiment made{TextOr(experiment, "Name"), {}};
            // An entry that is not an object has already given an empty name, so the test stops
            // before its values are looked up.
            if (made.name.empty() || !experiment.contains("Values") || !experiment["Values"].is_array())
                return fail("an experiment has no name or values");
            // Values that are not strings are passed over, so an experiment may end up with none;
            // the draw then skips it.
            for (const Json& value : experiment["Values"])
                if (value.is_string()) made.values.push_back(value.get<std::string>());
            content.experiments_.push_back(std::move(made));
        }
    }
    return content;
}

// The pointer leads into this content's own list, so it must not outlive the content. Null means
// that no environment has the key.
const MeridianContent::Environment* MeridianContent::FindByApiKey(std::string_view apiKey) const {
    for (const Environment& environment : environments_)
        if (SameBytes(apiKey, environment.apiKey)) return &environment;
    return nullptr;
}

Outgoing HandleMeridianPackage(Service& service, const Incoming& call) {
    if (service.meridian == nullptr) return Refused(404, "No collector here");
    // The path's key must be the header's and one of the content's; the checksum is checked before anything
    // of the body is read.
    const MeridianContent::Environment* environment = service.meridian->FindByApiKey(call.apiKey);
    if (environment == nullptr || !SameBytes(call.name, call.apiKey))
        return Refused(401, "The API key is not one of this game's");
    // The checksum covers the body's bytes as received; parsing and writing the JSON out again
    // could change them and break the match.
    if (!SameBytes(call.checksum, Checksum(call.body, environment->hmacKey)))
        return Refused(401, "The checksum does not match the body");
    // Faults are taken after the key and checksum checks, so a call refused there does not reach
    // them.
    const auto faults = service.misbehaviour.TakeTransportFaults(kCollectorName);
    if (faults.delayMilliseconds > 0 && !service.sleep(faults.delayMilliseconds))
        return Refused(503, "The server is stopping");
    // This drop happens before anything is stored, so the same package sent again is handled as
    // new.
    if (faults.drop) return {200, "", true};
    if (faults.failStatus != 0) return Refused(faults.failStatus, "The collector misbehaves on purpose");

    const Json body = Json::parse(call.body, nullptr, false);
    if (const auto fault = PackageFault(body)) return Refused(400, "Not a package: " + *fault);

    StoreTransaction store = service.store.Begin();
    MeridianRecords records(store);
    // The lookup comes before the events are written, or a repeated package would store its events
    // twice. A package without an id can't be recognised and is stored each time.
    if (!call.packageId.empty())
        if (const auto stored = records.StoredAnswer(call.packageId)) return {200, *stored};
    const Json& globals = body["global_parameters"];
    const std::string userId = TextOr(globals, "user_id");
    const std::string sessionId = TextOr(globals, "session_id");
    bool clientInit = false;
    for (const auto& [type, list] : body["events"].items()) {
        // Once set, the flag stays set whatever types follow, so the place of "client_init" among
        // the events does not matter.
        clientInit = clientInit || type == "client_init";
        for (const Json& event : list)
            if (!records.StoreEvent({call.packageId, userId, sessionId, type, event.dump()}))
                return ClientStoreFailure(service, store);
    }
    Json answer = Json::object();
    // Experiment values need a user to belong to; other packages are answered with an empty
    // object.
    if (clientInit && !userId.empty()) {
        const auto values = ExperimentValues(records, *service.meridian, userId);
        if (!values) return ClientStoreFailure(service, store);
        answer["content"] = *values;
    }
    const std::string answerText = answer.dump();
    // The answer is recorded in the same transaction as the events, so a known package id means
    // its events were kept too. The text stored is exactly the one sent below.
    if (!call.packageId.empty() && !records.StorePackage(call.packageId, call.apiKey, answerText))
        return ClientStoreFailure(service, store);
    if (!store.Commit()) return ClientStoreFailure(service, store);
    // Unlike the earlier drop, this one follows the commit: a client that sends the package again
    // under its id gets the stored answer.
    return {200, answerText, faults.dropAfterCommit};
}

// Stores one row for each instance: an event with the values 60 and 58 gives two rows under its
// name. Checking and storing run side by side, so a fault found late returns before the commit. An
// empty event list is accepted.
Outgoing HandleClientMetrics(Service& service, const Incoming& call) {
    const Json body = Json::parse(call.body, nullptr, false);
    if (!body.is_object() || !body.contains("events") || !body["events"].is_array())
        return Refused(400, "Not a metrics message: \"events\" is not a list");
    StoreTransaction store = service.store.Begin();
    MeridianRecords records(store);
    for (const Json& event : body["events"]) {
        const std::string name = event.is_object() ? TextOr(event, "name") : "";
        if (name.empty() || !event.contains("instances") || !event["instances"].is_array())
            return Refused(400, "Not a metrics message: an event has no name or instances");
        for (const Json& instance : event["instances"]) {
            if (!instance.is_object() || !instance.contains("value") ||
                !instance["value"].is_number_integer())
                return Refused(400, "Not a metrics message: an instance has no integer value");
            // An instance without tags is stored with an empty list, "[]".
            const Json tags = instance.value("tags", Json::array());
            if (!records.StoreMetric(name, instance["value"].get<int64_t>(), tags.dump()))
                return ClientStoreFailure(service, store);
        }
    }
    if (!store.Commit()) return ClientStoreFailure(service, store);
    return Answer(200, Json::object());
}

// Nothing is returned both for an unknown package and for an unusable store; in the second case
// the writes that follow in the handler report the failure.
std::optional<std::string> MeridianRecords::StoredAnswer(std::string_view packageId) {
    if (!store_.Usable()) return std::nullopt;
    Statement select(store_.Db(), "SELECT answer FROM meridian_packages WHERE package_id = ?1");
    select.Bind(1, packageId);
    if (select.Step()) return select.Text(0);
    return std::nullopt;
}

bool MeridianRecords::StorePackage(std::string_view packageId, std::string_view apiKey,
                                   std::string_view answer) {
    if (!store_.Usable()) return false;
    Statement insert(
        store_.Db(),
        "INSERT INTO meridian_packages (package_id, api_key, answer, received_ms) VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, packageId).Bind(2, apiKey).Bind(3, answer).Bind(4, store_.Now());
    // The error is handed to the store when the insert fails, and the handler then answers with
    // the store failure.
    return insert.Run() || store_.Fail(insert.Error());
}

bool MeridianRecords::StoreEvent(const StoredEvent& event) {
    if (!store_.Usable()) return false;
    Statement insert(
        store_.Db(),
        "INSERT INTO meridian_events (package_id, user_id, session_id, event_type, event_json, received_ms)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.Bind(1, event.packageId)
        .Bind(2, event.userId)
        .Bind(3, event.sessionId)
        .Bind(4, event.type)
        .Bind(5, event.json)
        .Bind(6, store_.Now());
    return insert.Run() || store_.Fail(insert.Error());
}

std::vector<std::pair<std::string, std::string>> MeridianRecords::UserProperties(std::string_view userId) {
    std::vector<std::pair<std::string, std::string>> properties;
    if (!store_.Usable()) return properties;
    // Row order is the order of drawing, so later answers list the values as the first one did.
    Statement select(store_.Db(),
                     "SELECT name, value FROM meridian_user_properties WHERE user_id = ?1 ORDER BY rowid");
    select.Bind(1, userId);
    while (select.Step())
        properties.emplace_back(select.Text(0), select.Text(1));
    return properties;
}

bool MeridianRecords::StoreUserProperty(std::string_view userId, std::string_view name,
                                        std::string_view value) {
    if (!store_.Usable()) return false;
    Statement insert(store_.Db(),
                     "INSERT INTO meridian_user_properties (user_id, name, value) VALUES (?1, ?2, ?3)");
    insert.Bind(1, userId).Bind(2, name).Bind(3, value);
    return insert.Run() || store_.Fail(insert.Error());
}

bool MeridianRecords::StoreMetric(std::string_view name, int64_t value, std::string_view tagsJson) {
    if (!store_.Usable()) return false;
    Statement insert(store_.Db(),
                     "INSERT INTO meridian_metrics (name, value, tags, received_ms) VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, name).Bind(2, value).Bind(3, tagsJson).Bind(4, store_.Now());
    return insert.Run() || store_.Fail(insert.Error());
}

// Lists the events in the order they were stored, leaving out the time of receipt.
std::vector<MeridianRecords::StoredEvent> MeridianRecords::Events() {
    std::vector<StoredEvent> events;
    if (!store_.Usable()) return events;
    Statement select(
        store_.Db(),
        "SELECT package_id, user_id, session_id, event_type, event_json FROM meridian_events ORDER BY rowid");
    while (select.Step())
        events.push_back({select.Text(0), select.Text(1), select.Text(2), select.Text(3), select.Text(4)});
    return events;
}

// Counts stored instances, not messages; an unusable store or a failed query counts as zero.
int64_t MeridianRecords::MetricCount(std::string_view name) {
    if (!store_.Usable()) return 0;
    Statement select(store_.Db(), "SELECT COUNT(*) FROM meridian_metrics WHERE name = ?1");
    select.Bind(1, name);
    return select.Step() ? select.Integer(0) : 0;
}

}  // namespace courtrover::backend
