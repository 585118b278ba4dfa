/*
 * Splices event texts that are already serialized into one request body, without parsing them
 * again; the global parameters alone are parsed, and only when a user id has to be put in. Events
 * are sorted by type so that each type becomes one list. The checksum is taken over the finished
 * text, so the body has to be sent byte for byte as it was built.
 */
#include "analytics/meridian/MeridianBody.h"

#include <algorithm>

#include "analytics/meridian/MeridianLogger.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/data/Json.h"
#include "framework/Json.h"

namespace Tallpine::Meridian {

namespace {

constexpr int64_t kTicksPerMillisecond = 10000;

// Text that does not parse to a JSON object comes back unchanged, without the new user id.
std::string WithUserId(const std::string& globals, const std::string& userId) {
    const std::optional<engine::Json> parsed = engine::ParseJson(globals);
    if (!parsed || !parsed->is_object()) return globals;
    engine::Json replaced = *parsed;
    replaced["user_id"] = userId;
    return Core::Json::Serialize(Core::JsonValue::Tree(replaced));
}

// The members of an object text after its opening brace: "}" alone for an empty one.
std::string_view MembersAfterBrace(std::string_view json, size_t brace) {
    std::string_view rest = json.substr(brace + 1);
    const size_t next = rest.find_first_not_of(" \t\r\n");
    // The view keeps the object's own closing brace, so `{"a":2}` gives `"a":2}`. An empty view
    // tells the caller to leave out the comma and write the brace itself.
    if (next != std::string_view::npos && rest[next] == '}') return {};
    return rest;
}

}  // namespace

std::string BuildBody(std::vector<Event> package, const std::string* userId, int64_t nowTicks) {
    if (package.empty()) {
        MeridianLogger::Instance().Warning("Package was empty, empty body was returned.");
        return "{}";
    }
    // Read before the sort, which may bring another event to the front.
    std::string globals = package.front().globalParametersJson;
    if (userId) globals = WithUserId(globals, *userId);
    // Equal types must be adjacent or a type's key would be written twice; stability keeps the
    // given order within a type.
    std::stable_sort(package.begin(), package.end(),
                     [](const Event& a, const Event& b) { return a.type < b.type; });

    size_t reserve = globals.size() + 128;
    for (const Event& event : package)
        reserve += event.json.size() + 128 + 128;
    std::string body;
    body.reserve(reserve);
    body += R"({"global_parameters":{"timestamp":)";
    body += std::to_string(nowTicks / kTicksPerMillisecond);
    const size_t globalsBrace = globals.find('{');
    const std::string_view globalMembers =
        globalsBrace == std::string::npos ? std::string_view() : MembersAfterBrace(globals, globalsBrace);
    if (globalMembers.empty()) {
        body += '}';
    } else {
        body += ',';
        body += globalMembers;
    }
    body += R"(,"events":{)";
    // Points into `package`, which must not change while the loop runs.
    const std::string* type = nullptr;
    for (const Event& event : package) {
        if (type == nullptr || *type != event.type) {
            if (type != nullptr) body += "],";
            body += '"';
            body += event.type;
            body += "\":[";
            type = &event.type;
        } else {
            body += ',';
        }
        body += R"({"timestamp":)";
        body += std::to_string(event.timeCreated / kTicksPerMillisecond);
        body += R"(,"event_age":)";
        // Divided after subtracting: at 30000 ticks an event of tick 19999 has age 1, though the
        // two timestamps are 3 and 1.
        body += std::to_string((nowTicks - event.timeCreated) / kTicksPerMillisecond);
        const std::string_view members = MembersAfterBrace(event.json, static_cast<size_t>(event.brace));
        if (members.empty()) {
            body += '}';
        } else {
            body += ',';
            body += members;
        }
    }
    // The package is not empty here, so a list is open and needs closing.
    body += "]}}";
    return body;
}

std::string Checksum(std::string_view body, std::string_view hmacKey) {
    const engine::Sha1Digest digest = engine::HmacSha1(hmacKey, body);
    return engine::Base64Encode(std::span<const uint8_t>(digest.data(), digest.size()));
}

}  // namespace Tallpine::Meridian
