#pragma once

// The engine's JSON value by name only, for headers that pass it by reference. Json.h has the full type.

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Objects keep their members in insertion order: several rules of the game read members in the order the
// sender wrote them, and written JSON keeps the order in which it was built.
using Json = nlohmann::ordered_json;

}  // namespace engine
