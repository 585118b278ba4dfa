#pragma once

#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"

namespace playfab {

// A player event: a name (letters, digits and underscores, at most 64) and a body object.
struct WriteClientPlayerEventRequest {
    // An object; null is sent as an empty one.
    engine::Json Body;
    std::string EventName;
    // When it happened, in the service's date text; the time of arrival when absent.
    std::optional<std::string> Timestamp;
};
ENGINE_RECORD(WriteClientPlayerEventRequest, Body, EventName, Timestamp);

}  // namespace playfab
