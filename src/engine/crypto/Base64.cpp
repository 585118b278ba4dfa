/*
 * Converts between bytes and Base64 text, three bytes to four characters. Encoding reads a fixed
 * alphabet; decoding uses the reverse table built from it at compile time and gathers six bits per
 * character until a byte is complete.
 */
#include "engine/crypto/Base64.h"

#include <array>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotInAlphabet = -1;

// Indexed by the character's unsigned value, so bytes above 127 also land inside the 256 entries
// and read as not in the alphabet.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(kNotInAlphabet);
    for (int i = 0; i < 64; ++i)
        table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> kDecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::span<const uint8_t> data) {
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const uint32_t group = uint32_t{data[i]} << 16 | uint32_t{data[i + 1]} << 8 | data[i + 2];
        text.push_back(kAlphabet[group >> 18 & 63]);
        text.push_back(kAlphabet[group >> 12 & 63]);
        text.push_back(kAlphabet[group >> 6 & 63]);
        text.push_back(kAlphabet[group & 63]);
    }
    const size_t rest = data.size() - i;
    if (rest > 0) {
        // One byte left over gives two characters and "==", two give three and "="; the missing
        // low bits are zero, as Base64Decode demands.
        const uint32_t group = uint32_t{data[i]} << 16 | (rest == 2 ? uint32_t{data[i + 1]} << 8 : 0);
        text.push_back(kAlphabet[group >> 18 & 63]);
        text.push_back(kAlphabet[group >> 12 & 63]);
        text.push_back(rest == 2 ? kAlphabet[group >> 6 & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    // A text that is not empty has at least four characters here, so the second-last one exists.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const size_t significant = text.size() - padding;

    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int bitCount = 0;
    for (size_t i = 0; i < significant; ++i) {
        const int8_t value = kDecodeTable[static_cast<uint8_t>(text[i])];
        if (value == kNotInAlphabet) return std::nullopt;  // also a "=" before the end
        bits = bits << 6 | static_cast<uint32_t>(value);
        bitCount += 6;
        // For "TQ==" the values 19 and 16 make 1232 in 12 bits: the top eight give 77 and the four
        // left are 0. "TR==" leaves 1 and is refused at the end.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
            bits &= (1u << bitCount) - 1;
        }
    }
    // One "=" leaves 2 spare bits, two leave 4; they must be zero for the text to be canonical.
    if (bits != 0) return std::nullopt;
    return bytes;
}

}  // namespace engine
