#pragma once

// Date-times in records: read from an ISO 8601 text as the back end writes it ("2026-12-30T18:00:00Z"),
// written back in the same form with seven fractional digits and "Z". A text that is no date-time, or any
// other kind of value, does not fit.

#include <string>

#include "engine/data/JsonMapping.h"
#include "engine/text/DateTime.h"

namespace engine {

template <>
struct JsonTraits<DateTime> {
    template <JsonSource Source>
    static bool Read(const Source& json, DateTime& value, const JsonReadContext& context) {
        if (!json.is_string()) {
            context.Report("expected a date-time text, found " + std::string(JsonKindName(json)));
            return false;
        }
        const auto parsed = DateTime::ParseIso8601(JsonText(json));
        if (!parsed) {
            context.Report("not a date-time: " + std::string(JsonText(json)));
            return false;
        }
        value = *parsed;
        return true;
    }
    static Json Write(const DateTime& value, JsonFlags) {
        return value.ToUniversalTime().ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff'Z'");
    }
};

}  // namespace engine
