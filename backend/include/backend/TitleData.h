#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Json.h"

namespace courtrover::backend {

// The title data the back end serves: one JSON value per key, each from the file title/{Key}.json under the
// data directory. Loading checks every file (and the "Backend" record field by field) and refuses the whole
// set with a message naming the file and the field at the first problem.
//
// String values may hold the token "{base}", which is served as the server's own base address
// ("http://127.0.0.1:port"): the "Backend" record points the client's server-function calls back here.
class TitleData {
public:
    static constexpr std::string_view kBaseToken = "{base}";

    static std::optional<TitleData> Load(const std::string& dataDirectory, std::string* error);
    static std::optional<TitleData> FromValues(std::map<std::string, Json> values, std::string* error);

    // Makes a value from the file's value and the time when it is served: content on a rolling schedule
    // (seasons that come again) is served with the dates of now. Set before the server serves.
    using Rolled = std::function<Json(const Json& value, int64_t nowMs)>;
    void RollWithClock(std::string key, Rolled rolled);

    // The value of a key as the client gets it at that time: its compact JSON text with the base address
    // filled in.
    std::optional<std::string> Text(std::string_view key, std::string_view baseUrl, int64_t nowMs) const;
    const Json* Find(std::string_view key) const;
    // In key order.
    std::vector<std::string> Keys() const;

private:
    std::map<std::string, Json, std::less<>> values_;
    std::map<std::string, Rolled, std::less<>> rolled_;
};

// What is wrong with a "Backend" record, as "Field.Path[1]: problem"; empty when nothing is.
std::string ValidateBackendSettings(const Json& record);

}  // namespace courtrover::backend
