/*
 * Checks the shape of JSON content one member at a time and keeps the first thing found wrong. A
 * Checker takes members from a parent object by key, with the path so far passed along so that a
 * problem can name its place. Lookups by key go through Member and refusals through Fail, which
 * writes the one shared problem text. A failed check stops nothing by itself: the caller goes on
 * and asks Ok() or Problem() when it needs the outcome.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "backend/Json.h"

namespace courtrover::backend {

// Walks a record and keeps the first problem with the path where it was found.
class Checker {
public:
    bool Ok() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

    // Later problems are dropped, so the report names the first one met in the order the checks
    // are called. The result is false either way, which lets a bool check end with `return
    // Fail(...)`. A problem on the root, whose path is empty, starts with "(value): ".
    bool Fail(const std::string& path, const std::string& what) {
        if (problem_.empty()) problem_ = (path.empty() ? std::string("(value)") : path) + ": " + what;
        return false;
    }

    // The member as an object; nothing (and a problem when required) otherwise.
    const Json* Object(const Json& parent, const std::string& path, const char* key, bool required) {
        const Json* member = Member(parent, path, key, required);
        if (member && !member->is_object()) {
            Fail(Join(path, key), "expected an object");
            return nullptr;
        }
        return member;
    }

    const Json* Array(const Json& parent, const std::string& path, const char* key, bool required) {
        const Json* member = Member(parent, path, key, required);
        if (member && !member->is_array()) {
            Fail(Join(path, key), "expected an array");
            return nullptr;
        }
        return member;
    }

    void Text(const Json& parent, const std::string& path, const char* key) {
        const Json* member = Member(parent, path, key, false);
        if (member && !member->is_string()) Fail(Join(path, key), "expected a text");
    }

    void Bool(const Json& parent, const std::string& path, const char* key) {
        const Json* member = Member(parent, path, key, false);
        if (member && !member->is_boolean()) Fail(Join(path, key), "expected true or false");
    }

    void Integer(const Json& parent, const std::string& path, const char* key, int64_t min, int64_t max) {
        const Json* member = Member(parent, path, key, false);
        if (member) IntegerValue(*member, Join(path, key), min, max);
    }

    void IntegerValue(const Json& value, const std::string& path, int64_t min, int64_t max) {
        // Goes by how the number is stored, not by its value: 3 passes, while 3.0 is held as a
        // floating-point number and is refused.
        if (!value.is_number_integer()) {
            Fail(path, "expected a whole number");
            return;
        }
        // An unsigned value above INT64_MAX would turn negative when read as int64_t:
        // 18446744073709551615 would become -1 and pass a range from -1 to 10. Held at INT64_MAX,
        // it is above any smaller maximum.
        const int64_t number = value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX
                                   ? INT64_MAX
                                   : value.get<int64_t>();
        if (number < min || number > max)
            Fail(path, "expected a number from " + std::to_string(min) + " to " + std::to_string(max));
    }

    void Texts(const Json& array, const std::string& path, size_t minimumCount) {
        if (array.size() < minimumCount)
            Fail(path, "expected at least " + std::to_string(minimumCount) + " entries");
        // Stops at the first bad entry, and looks at none when the count was wrong or an earlier
        // check had failed. The third entry of `names` is reported as names[2].
        for (size_t i = 0; i < array.size() && Ok(); ++i) {
            if (!array[i].is_string() || array[i].get_ref<const std::string&>().empty())
                Fail(path + "[" + std::to_string(i) + "]", "expected a non-empty text");
        }
    }

    // Value-reading forms of the checks above: nothing when absent or wrong (noting the problem).
    std::optional<std::string> ReadText(const Json& parent, const std::string& path, const char* key,
                                        bool required) {
        const Json* member = Member(parent, path, key, required);
        if (!member) return std::nullopt;
        if (!member->is_string()) {
            Fail(Join(path, key), "expected a text");
            return std::nullopt;
        }
        return member->get<std::string>();
    }

    std::optional<int64_t> ReadInteger(const Json& parent, const std::string& path, const char* key,
                                       int64_t min, int64_t max, bool required) {
        const Json* member = Member(parent, path, key, required);
        if (!member) return std::nullopt;
        const bool wasOk = Ok();
        IntegerValue(*member, Join(path, key), min, max);
        if (wasOk && !Ok()) return std::nullopt;
        return member->get<int64_t>();
    }

    std::optional<double> ReadNumber(const Json& parent, const std::string& path, const char* key, double min,
                                     double max, bool required) {
        const Json* member = Member(parent, path, key, required);
        if (!member) return std::nullopt;
        // The type is tested first because reading a text or an object as a double throws. Both
        // ends of the range are allowed.
        if (!member->is_number() || member->get<double>() < min || member->get<double>() > max) {
            Fail(Join(path, key), "expected a number from " + Shown(min) + " to " + Shown(max));
            return std::nullopt;
        }
        return member->get<double>();
    }

    // False stands for absent, null and wrong alike; only a wrong type leaves a problem behind.
    bool ReadBool(const Json& parent, const std::string& path, const char* key) {
        const Json* member = Member(parent, path, key, false);
        if (!member) return false;
        if (!member->is_boolean()) return Fail(Join(path, key), "expected true or false");
        return member->get<bool>();
    }

    // The root's members get no leading dot: an empty path and "price" give price, while items[2]
    // and "price" give items[2].price.
    static std::string Join(const std::string& path, const char* key) {
        return path.empty() ? std::string(key) : path + "." + key;
    }

private:
    // 2, 0.5: as a person writes the number.
    static std::string Shown(double number) {
        std::ostringstream text;
        text << number;
        return text.str();
    }

    const Json* Member(const Json& parent, const std::string& path, const char* key, bool required) {
        const auto found = parent.find(key);
        // An explicit null counts as absent, so an optional member may be written as null and a
        // required one may not. The pointer returned below leads into `parent` and is good only
        // while that value lives unchanged.
        if (found == parent.end() || found->is_null()) {
            if (required) Fail(Join(path, key), "missing");
            return nullptr;
        }
        return &*found;
    }

    std::string problem_;
};

// The JSON value of a content file; nothing, with the file named in `error`, when it cannot be read or is not
// JSON.
inline std::optional<Json> ReadJsonFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    auto value = ParseJson(content.str());
    if (!value && error) *error = path.string() + ": not a JSON value";
    return value;
}

}  // namespace courtrover::backend
