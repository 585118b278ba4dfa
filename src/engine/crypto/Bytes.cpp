/*
 * Writes bytes as hexadecimal text, high digit first, and reads such text back pair by pair.
 */
#include "engine/crypto/Bytes.h"

#include "engine/text/Ascii.h"

namespace engine {

std::string ToHexLower(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 0x0f]);
    }
    return hex;
}

std::optional<Bytes> HexToBytes(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = AsciiHexDigitValue(hex[i]);
        const int low = AsciiHexDigitValue(hex[i + 1]);
        // Checked before the digits are joined, as a negative value marks a character that is no
        // digit; "4f" gives 4 << 4 | 15 = 79.
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return bytes;
}

}  // namespace engine
