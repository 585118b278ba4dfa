/*
 * Holds the title data, one JSON value per key, and gives it out as text for the client. Load
 * reads a folder's JSON files into values, and FromValues repeats the checks of names and of the
 * required "Backend" settings, so values that came from elsewhere pass the same gate. The stored
 * values stay as loaded: Text works on a copy, which it first rolls to the given time and then
 * fills with the base URL. Find shows the stored value itself, without either step. RollWithClock
 * affects just the calls of Text that come after it.
 */
#include "backend/TitleData.h"

#include "ContentCheck.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace courtrover::backend {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBackendKey = "Backend";
// Development, staging and production each take an endpoint by index.
constexpr size_t kEndpointRoles = 3;

// Plain ASCII ranges keep the result independent of the locale. A name of 64 characters passes,
// while an empty one, one of 65 and one with a dot or a dash fail.
bool IsKeyName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Walks arrays and objects down to their strings and changes them in place; the names of object
// members stay untouched.
void FillBase(Json& value, std::string_view baseUrl) {
    if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        // The search goes on behind the inserted URL, so a base URL that itself holds the token is
        // not expanded again and the loop ends.
        for (size_t at = text.find(TitleData::kBaseToken); at != std::string::npos;
             at = text.find(TitleData::kBaseToken, at + baseUrl.size())) {
            text.replace(at, TitleData::kBaseToken.size(), baseUrl);
        }
    } else if (value.is_structured()) {
        for (auto& element : value)
            FillBase(element, baseUrl);
    }
}

}  // namespace

// Returns the problem as text, or an empty string when the settings pass, which is what Load and
// FromValues test. The last argument of Object and Array says whether the part is required; a null
// result skips the checks below it.
std::string ValidateBackendSettings(const Json& record) {
    Checker check;
    if (!record.is_object()) {
        check.Fail("", "expected an object");
        return check.Problem();
    }
    const Json* configurations = check.Object(record, "", "BackendsConfiguration", true);
    const Json* azure =
        configurations ? check.Object(*configurations, "BackendsConfiguration", "Azure", true) : nullptr;
    const std::string azurePath = "BackendsConfiguration.Azure";
    if (azure) {
        check.Text(*azure, azurePath, "CDN");
        if (const Json* endpoints = check.Array(*azure, azurePath, "Endpoints", true))
            check.Texts(*endpoints, azurePath + ".Endpoints", kEndpointRoles);
        if (const Json* overrides = check.Array(*azure, azurePath, "EndpointsOverride", false)) {
            // Stops at the first bad entry, whose index is part of the reported path.
            for (size_t i = 0; i < overrides->size() && check.Ok(); ++i) {
                const std::string path = azurePath + ".EndpointsOverride[" + std::to_string(i) + "]";
                const Json& entry = (*overrides)[i];
                if (!entry.is_object()) {
                    check.Fail(path, "expected an object");
                    break;
                }
                if (const Json* functions = check.Array(entry, path, "Functions", true))
                    check.Texts(*functions, path + ".Functions", 1);
                if (const Json* endpoints = check.Array(entry, path, "Endpoints", true))
                    check.Texts(*endpoints, path + ".Endpoints", kEndpointRoles);
            }
        }
        if (const Json* retry = check.Object(*azure, azurePath, "RetryHandling", false)) {
            const std::string path = azurePath + ".RetryHandling";
            if (const Json* codes = check.Array(*retry, path, "ResponseCode", false)) {
                for (size_t i = 0; i < codes->size(); ++i)
                    check.IntegerValue((*codes)[i], path + ".ResponseCode[" + std::to_string(i) + "]", 100,
                                       599);
            }
            if (const Json* delays = check.Array(*retry, path, "FallOffTime", false)) {
                for (size_t i = 0; i < delays->size(); ++i)
                    check.IntegerValue((*delays)[i], path + ".FallOffTime[" + std::to_string(i) + "]", 0,
                                       600000);
            }
            for (const char* flag :
                 {"RetryOnNetworkError", "RetryOnConnectionError", "RetryOnDataProcessingError",
                  "RetryOnProtocolError", "RetryOnSuccess", "StrictHttpResponse"}) {
                check.Bool(*retry, path, flag);
            }
        }
    }
    if (const Json* balancer = check.Object(record, "", "LoadBalancer", false))
        check.Integer(*balancer, "LoadBalancer", "MaxTasks", 0, 1000);
    return check.Problem();
}

// Takes the map by value, so a caller can move it in and the JSON is moved on rather than copied.
// On failure it returns nothing, and `error` may be null when the reason is of no interest.
std::optional<TitleData> TitleData::FromValues(std::map<std::string, Json> values, std::string* error) {
    TitleData data;
    for (auto& [key, value] : values) {
        if (!IsKeyName(key)) {
            if (error)
                *error = "title data key \"" + key + "\": a key is 1 to 64 letters, digits or underscores";
            return std::nullopt;
        }
        data.values_.emplace(key, std::move(value));
    }
    const auto backend = data.values_.find(kBackendKey);
    if (backend == data.values_.end()) {
        if (error) *error = "title data: the key \"Backend\" is missing";
        return std::nullopt;
    }
    if (const std::string problem = ValidateBackendSettings(backend->second); !problem.empty()) {
        if (error) *error = "title data \"Backend\": " + problem;
        return std::nullopt;
    }
    return data;
}

std::optional<TitleData> TitleData::Load(const std::string& dataDirectory, std::string* error) {
    const fs::path folder = fs::path(dataDirectory) / "title";
    std::error_code failure;
    // With an error code this overload does not throw: a folder that is absent or can't be
    // examined gives false and ends here too.
    if (!fs::is_directory(folder, failure)) {
        if (error) *error = folder.string() + ": not a folder of title data";
        return std::nullopt;
    }
    std::map<std::string, Json> values;
    // Sorted, so that the first problem reported does not depend on the file system's order.
    std::vector<fs::path> files;
    // Stepping with increment reports a failure in `failure`, where ++ would throw. The list may
    // be cut short by such a failure, so it is tested before the files are used.
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure))
        files.push_back(entry->path());
    if (failure) {
        if (error) *error = folder.string() + ": " + failure.message();
        return std::nullopt;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        // Other files may lie in the folder and are passed over, but a .json file with an unfit
        // name fails the load: "a.b.json" has the stem "a.b", whose dot is refused.
        if (path.extension() != ".json") continue;
        const std::string key = path.stem().string();
        if (!IsKeyName(key)) {
            if (error)
                *error = path.string() + ": the file name is not a title data key (letters, digits, _)";
            return std::nullopt;
        }
        auto value = ReadJsonFile(path, error);
        if (!value) return std::nullopt;
        if (key == kBackendKey) {
            // FromValues would find the same problem; checking here lets the message name the
            // file.
            if (const std::string problem = ValidateBackendSettings(*value); !problem.empty()) {
                if (error) *error = path.string() + ": " + problem;
                return std::nullopt;
            }
        }
        values.emplace(key, std::move(*value));
    }
    if (!values.contains(std::string(kBackendKey))) {
        if (error)
            *error =
                (folder / "Backend.json").string() + ": missing (the client needs it to reach the server)";
        return std::nullopt;
    }
    return FromValues(std::move(values), error);
}

// A second call for the same key replaces the first function. The key isn't checked here, and a
// function for a key without a value is never run, since Text looks for the value first.
void TitleData::RollWithClock(std::string key, Rolled rolled) {
    rolled_[std::move(key)] = std::move(rolled);
}

// Gives nothing for an unknown key. Each call starts again from the stored value, so results for
// different times or base URLs don't affect one another.
std::optional<std::string> TitleData::Text(std::string_view key, std::string_view baseUrl,
                                           int64_t nowMs) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    const auto rolled = rolled_.find(key);
    Json value = rolled == rolled_.end() ? found->second : rolled->second(found->second, nowMs);
    // Filling comes after rolling, so that tokens in what the rolling function returns are
    // replaced as well.
    FillBase(value, baseUrl);
    return DumpJson(value);
}

// The pointer leads into this object's own storage and is null for an unknown key.
const Json* TitleData::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

std::vector<std::string> TitleData::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_)
        keys.push_back(key);
    return keys;
}

}  // namespace courtrover::backend
