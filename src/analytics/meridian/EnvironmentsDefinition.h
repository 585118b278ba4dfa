#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/meridian/MeridianTypes.h"

namespace Tallpine::MeridianEvents {

// The analytics service's two environments, "staging" and "production", as the build data gives them
// (resources/MeridianEnvironments.json): their keys, collector and metrics addresses. The keys are build
// settings, never constants of the code, and no line shows them.
class EnvironmentsDefinition {
public:
    struct Environment {
        Meridian::EnvironmentProperties keys;
        // With "{apikey}" where a package's key goes.
        std::string collectorAddress;
        std::string metricsAddress;
    };

    // False (and the problem, which names no key) when the file is missing or an environment has no keys of
    // GUID form; the environments are then those of an earlier load, or none.
    static bool Load(const std::filesystem::path& file, std::string* problem);
    // Names compared exactly: "Production" is none.
    static std::optional<Meridian::EnvironmentProperties> GetEnvironmentProperties(
        std::string_view environment);
    static std::optional<Environment> Find(std::string_view environment);
    // Where a game run against its local back end sends: the back end's collector, same keys.
    static void PointAt(const std::string& backendBaseUrl);
};

// 36 characters: lower-case hexadecimal digits 8-4-4-4-12 joined by hyphens.
bool IsLowerCaseGuid(std::string_view text);

}  // namespace Tallpine::MeridianEvents
