#pragma once

// The engine's JSON value (see JsonFwd.h for why objects keep their order) and its safe reader.

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

#include "engine/data/JsonFwd.h"

namespace engine {

// Deep enough for every document the game exchanges, shallow enough that nothing recursive over a parsed
// value (copying, comparing, writing) can exhaust the stack.
inline constexpr int kJsonMaxDepth = 64;

// The value of a complete JSON text, or nothing when the text is not one: a syntax error, trailing
// characters, ill-formed UTF-8, or arrays and objects nested more than maxDepth deep. Never throws. A key
// that occurs twice in one object keeps its first position and its last value.
std::optional<Json> ParseJson(std::string_view text, int maxDepth = kJsonMaxDepth);

// Frees everything a value holds, innermost first; an object or array is left empty, anything else as it is.
// For a large tree this takes less than half the time of letting the value go: the JSON library's own
// destructor first moves every value of the tree onto a list, so that no depth can exhaust the stack. Levels
// past maxDepth are left to it.
void ReleaseJson(Json& value, int maxDepth = kJsonMaxDepth);

}  // namespace engine
