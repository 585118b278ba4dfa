#pragma once

// Base64 with the standard alphabet and "=" padding.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(std::span<const uint8_t> data);

// Strict: the length must be a multiple of four, only alphabet characters may appear before the padding,
// at most two "=" and only at the end, and the unused low bits of the last character must be zero (so every
// byte sequence has exactly one accepted text). White space is not skipped. Anything else gives nothing.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
