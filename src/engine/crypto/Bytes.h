#pragma once

// Byte buffers are std::vector<uint8_t> and are passed as std::span<const uint8_t>; texts are UTF-8
// std::string. These helpers move between the two without copying where they can.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

// The text's own bytes (its UTF-8 form), without a copy.
inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The bytes as a text, unchanged (no validation: a cipher's output may not be UTF-8).
inline std::string BytesToString(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Two lower-case hexadecimal digits per byte.
std::string ToHexLower(std::span<const uint8_t> bytes);

// The bytes of a text of hexadecimal digit pairs (either letter case); nothing when the length is odd or a
// character is not a hexadecimal digit.
std::optional<Bytes> HexToBytes(std::string_view hex);

}  // namespace engine
