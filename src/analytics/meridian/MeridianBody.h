#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/meridian/MeridianEventStore.h"

namespace Tallpine::Meridian {

// The request body of a package, joined as text: the first event's global parameters (with `userId` put
// in place of its "user_id" when given) stamped with `nowTicks`, then one list per event type in the
// types' order, each event stamped with its time and age. Times in ms since 0001-01-01 UTC.
std::string BuildBody(std::vector<Event> package, const std::string* userId, int64_t nowTicks);

// Base64 of HMAC-SHA1 over the body's bytes with the key's bytes: 28 characters.
std::string Checksum(std::string_view body, std::string_view hmacKey);

}  // namespace Tallpine::Meridian
