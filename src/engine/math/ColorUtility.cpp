/*
 * Converts between colour text and Color, passing through the 8-bit Color32 in both directions.
 * Parsing branches on a leading '#': hexadecimal digits are decoded in pairs into channel bytes,
 * while other text is looked up in a fixed name table, and failure on either path gives nullopt
 * instead of a default colour. Formatting writes the digit order that parsing reads, so its output
 * parses again once '#' is put in front.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color32 color;
};

// The array size must match the entries, since a spare slot would have an empty name and so match
// empty text.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", {0, 255, 255, 255}},        {"black", {0, 0, 0, 255}},      {"blue", {0, 0, 255, 255}},
    {"brown", {165, 42, 42, 255}},       {"cyan", {0, 255, 255, 255}},   {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}},     {"green", {0, 128, 0, 255}},    {"grey", {128, 128, 128, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},     {"magenta", {255, 0, 255, 255}},
    {"maroon", {128, 0, 0, 255}},        {"navy", {0, 0, 128, 255}},     {"olive", {128, 128, 0, 255}},
    {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}}, {"red", {255, 0, 0, 255}},
    {"silver", {192, 192, 192, 255}},    {"teal", {0, 128, 128, 255}},   {"white", {255, 255, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
}};

// Gives -1 for a non-digit, so the caller must test the sign before combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only a is folded, so b must already be lower case, as the table's names are.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<Color> ColorUtility::TryParseHtmlString(std::string_view text) {
    if (text.starts_with('#')) {
        const std::string_view digits = text.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        // Alpha starts at 255 because six digits fill only the first three channels.
        std::array<uint8_t, 4> channels{0, 0, 0, 255};
        for (size_t i = 0; i < digits.size(); i += 2) {
            const int high = HexDigit(digits[i]);
            const int low = HexDigit(digits[i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[i / 2] = static_cast<uint8_t>(high * 16 + low);
        }
        return Color(Color32(channels[0], channels[1], channels[2], channels[3]));
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoringAsciiCase(text, named.name)) return Color(named.color);
    }
    return std::nullopt;
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Color32 bytes(color);
    std::string text;
    for (uint8_t channel : {bytes.r, bytes.g, bytes.b, bytes.a}) {
        // The high half comes first: 165 splits into 10 and 5, giving "A5".
        text.push_back(kDigits[channel >> 4]);
        text.push_back(kDigits[channel & 15]);
    }
    return text;
}

}  // namespace engine
