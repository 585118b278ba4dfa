/*
 * Keeps one process-wide table of named analytics environments, filled from a JSON file and
 * guarded by a mutex. Load checks the whole file before it swaps the table in, so readers see
 * either the old set or the new one. Lookups hand out copies, which stay valid after a later Load.
 * PointAt rewrites the addresses of what is loaded at that moment, so it has to follow Load, and
 * another Load undoes it.
 */
#include "analytics/meridian/EnvironmentsDefinition.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/data/Json.h"

namespace Tallpine::MeridianEvents {

namespace {

struct Table {
    std::mutex mutex;
    // The transparent comparator lets Find look up a string_view without building a std::string.
    std::map<std::string, EnvironmentsDefinition::Environment, std::less<>> environments;
};

Table& Environments() {
    static Table table;
    return table;
}

// An absent member and one that is not a string both give an empty string, which the GUID check in
// Load then rejects for the keys; the addresses may stay empty.
std::string TextOf(const engine::Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

bool IsLowerCaseGuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        // Rejects both a missing hyphen at 8, 13, 18 or 23 and a hyphen anywhere else.
        if (hyphen != (c == '-')) return false;
        if (!hyphen && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool EnvironmentsDefinition::Load(const std::filesystem::path& file, std::string* problem) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<engine::Json> parsed = engine::ParseJson(text.str());
    auto fail = [&](const std::string& why) {
        if (problem) *problem = file.string() + ": " + why;
        return false;
    };
    // Reading through rdbuf leaves the state of the file stream alone, so a failed open still
    // shows here.
    if (!in || !parsed || !parsed->is_object()) return fail("not a JSON object");
    std::map<std::string, Environment, std::less<>> loaded;
    for (const auto& [name, entry] : parsed->items()) {
        if (!entry.is_object()) return fail("environment \"" + name + "\" is not an object");
        Environment environment{{TextOf(entry, "ApiKey"), TextOf(entry, "HmacKey")},
                                TextOf(entry, "CollectorAddress"),
                                TextOf(entry, "MetricsAddress")};
        if (!IsLowerCaseGuid(environment.keys.ApiKey) || !IsLowerCaseGuid(environment.keys.HmacKey))
            return fail("environment \"" + name + "\" has no keys of GUID form");
        loaded.emplace(name, std::move(environment));
    }
    std::lock_guard lock(Environments().mutex);
    Environments().environments = std::move(loaded);
    return true;
}

std::optional<EnvironmentsDefinition::Environment> EnvironmentsDefinition::Find(
    std::string_view environment) {
    std::lock_guard lock(Environments().mutex);
    const auto found = Environments().environments.find(environment);
    if (found == Environments().environments.end()) return std::nullopt;
    return found->second;
}

std::optional<Meridian::EnvironmentProperties> EnvironmentsDefinition::GetEnvironmentProperties(
    std::string_view environment) {
    // Other names in the file load normally and Find returns them, but their keys are not given
    // out here.
    if (environment != "production" && environment != "staging") return std::nullopt;
    const auto found = Find(environment);
    if (!found) return std::nullopt;
    return found->keys;
}

void EnvironmentsDefinition::PointAt(const std::string& backendBaseUrl) {
    std::lock_guard lock(Environments().mutex);
    for (auto& [name, environment] : Environments().environments) {
        environment.collectorAddress = backendBaseUrl + "/meridian/{apikey}";
        environment.metricsAddress = backendBaseUrl + "/client_metrics";
    }
}

}  // namespace Tallpine::MeridianEvents
