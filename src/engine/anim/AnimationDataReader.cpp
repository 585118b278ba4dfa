#include "engine/anim/AnimationDataReader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Template.h"

namespace engine::detail {

namespace {
std::string Place(std::string_view where, const char* key) {
    std::string place(where);
    if (!place.empty()) place += '.';
    return place + key;
}
}  // namespace

bool AnimationDataReader::Fail(std::string_view where, std::string_view what) {
    if (error_.empty())
        error_ = where.empty() ? std::string(what) : std::string(where) + ": " + std::string(what);
    return false;
}

std::string AnimationDataReader::String(const Json& object, const char* key, std::string_view where,
                                        bool required) {
    const auto found = object.find(key);
    if (found == object.end()) {
        if (required) Fail(Place(where, key), "missing");
        return {};
    }
    if (!found->is_string()) {
        Fail(Place(where, key), "must be a string");
        return {};
    }
    return found->get<std::string>();
}

float AnimationDataReader::Number(const Json& object, const char* key, std::string_view where,
                                  float fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number()) {
        Fail(Place(where, key), "must be a number");
        return fallback;
    }
    const double value = found->get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        Fail(Place(where, key), "is out of range");
        return fallback;
    }
    return static_cast<float>(value);
}

int AnimationDataReader::Integer(const Json& object, const char* key, std::string_view where, int fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number_integer()) {
        Fail(Place(where, key), "must be a whole number");
        return fallback;
    }
    const bool inRange =
        found->is_number_unsigned()
            ? found->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
            : found->get<int64_t>() >= std::numeric_limits<int>::min() &&
                  found->get<int64_t>() <= std::numeric_limits<int>::max();
    if (!inRange) {
        Fail(Place(where, key), "is out of range");
        return fallback;
    }
    const auto value = found->get<int64_t>();
    return static_cast<int>(value);
}

bool AnimationDataReader::Bool(const Json& object, const char* key, std::string_view where, bool fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_boolean()) {
        Fail(Place(where, key), "must be true or false");
        return fallback;
    }
    return found->get<bool>();
}

const Json* AnimationDataReader::Array(const Json& object, const char* key, std::string_view where,
                                       bool required) {
    const auto found = object.find(key);
    if (found == object.end()) {
        if (required) Fail(Place(where, key), "missing");
        return nullptr;
    }
    if (!found->is_array()) {
        Fail(Place(where, key), "must be an array");
        return nullptr;
    }
    return &*found;
}

bool AnimationDataReader::ExpectObject(const Json& value, std::string_view where) {
    return value.is_object() || Fail(where, "must be an object");
}

void AnimationDataReader::Events(const Json& object, std::string_view where, AnimationClip& clip) {
    const Json* events = Array(object, "events", where);
    if (!events) return;
    for (size_t i = 0; i < events->size() && Ok(); ++i) {
        const Json& item = (*events)[i];
        const std::string place = Where(where, "events", i);
        if (!ExpectObject(item, place)) return;
        AnimationEvent event;
        event.normalizedTime = Number(item, "time", place, 0);
        event.functionName = String(item, "function", place, true);
        event.stringParameter = String(item, "string", place);
        event.floatParameter = Number(item, "float", place, 0);
        event.intParameter = Integer(item, "int", place, 0);
        if (!Ok()) return;
        if (event.functionName.empty()) {
            Fail(place + ".function", "must not be empty");
            return;
        }
        if (event.normalizedTime < 0 || event.normalizedTime > 1) {
            Fail(place + ".time", "must lie within 0..1");
            return;
        }
        clip.AddEvent(std::move(event));
    }
}

bool IsSafeDataName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ReadDataFile(std::string_view folder, std::string_view name, std::string& error) {
    if (!IsSafeDataName(name)) {
        error = "not a valid data name";
        return std::nullopt;
    }
    const std::filesystem::path file =
        Resources::DataDirectory() / std::string(folder) / (std::string(name) + ".json");
    std::error_code status;
    if (!std::filesystem::is_regular_file(file, status)) {
        error = "no file " + file.string();
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<Json> ParseDataObject(std::string_view text, AnimationDataReader& reader) {
    std::optional<Json> document = ParseJson(text);
    if (!document) {
        reader.Fail("", "not valid JSON");
        return std::nullopt;
    }
    if (!reader.ExpectObject(*document, "the document")) return std::nullopt;
    return document;
}

std::string Where(std::string_view parent, std::string_view member, size_t index) {
    std::string place(parent);
    if (!place.empty()) place += '.';
    place += member;
    place += '[';
    place += std::to_string(index);
    place += ']';
    return place;
}

}  // namespace engine::detail
