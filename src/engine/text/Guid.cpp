#include "engine/text/Guid.h"

#include "engine/text/Ascii.h"

namespace engine {

namespace {

// Byte index for each of the 32 hexadecimal digit pairs in text order.
constexpr std::array<int, 16> kTextOrder = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
// After these many byte pairs of the D form comes a hyphen.
constexpr bool HyphenAfter(int pair) {
    return pair == 3 || pair == 5 || pair == 7 || pair == 9;
}

std::optional<Guid> ParseDigits(std::string_view text, bool hyphens) {
    Guid::Bytes bytes{};
    std::size_t i = 0;
    for (int pair = 0; pair < 16; ++pair) {
        if (i + 2 > text.size()) return std::nullopt;
        const int high = AsciiHexDigitValue(text[i]);
        const int low = AsciiHexDigitValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[kTextOrder[pair]] = static_cast<uint8_t>(high * 16 + low);
        i += 2;
        if (hyphens && HyphenAfter(pair)) {
            if (i >= text.size() || text[i] != '-') return std::nullopt;
            ++i;
        }
    }
    if (i != text.size()) return std::nullopt;
    return Guid(bytes);
}

}  // namespace

Guid Guid::FromRandomBytes(Bytes randomBytes) {
    // The version is the high nibble of the third group, which is the little-endian field in bytes 6-7.
    randomBytes[7] = static_cast<uint8_t>((randomBytes[7] & 0x0F) | 0x40);
    // The variant is the top two bits of the fourth group: binary 10.
    randomBytes[8] = static_cast<uint8_t>((randomBytes[8] & 0x3F) | 0x80);
    return Guid(randomBytes);
}

std::string Guid::ToString() const {
    return *TryToString("D");
}

std::string Guid::ToString(std::string_view format) const {
    if (auto text = TryToString(format)) return *std::move(text);
    return ToString();
}

std::optional<std::string> Guid::TryToString(std::string_view format) const {
    const char kind = format.empty() ? 'D' : format.size() == 1 ? format[0] : '\0';
    const bool hyphens =
        kind == 'D' || kind == 'd' || kind == 'B' || kind == 'b' || kind == 'P' || kind == 'p';
    if (!hyphens && kind != 'N' && kind != 'n') return std::nullopt;

    constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    if (kind == 'B' || kind == 'b') out.push_back('{');
    if (kind == 'P' || kind == 'p') out.push_back('(');
    for (int pair = 0; pair < 16; ++pair) {
        const uint8_t byte = bytes_[kTextOrder[pair]];
        out.push_back(kDigits[byte >> 4]);
        out.push_back(kDigits[byte & 0x0F]);
        if (hyphens && HyphenAfter(pair)) out.push_back('-');
    }
    if (kind == 'B' || kind == 'b') out.push_back('}');
    if (kind == 'P' || kind == 'p') out.push_back(')');
    return out;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    std::string_view s = TrimAsciiWhiteSpace(text);
    if (s.size() == 32) return ParseDigits(s, false);
    if (s.size() == 36) return ParseDigits(s, true);
    if (s.size() == 38 && ((s.front() == '{' && s.back() == '}') || (s.front() == '(' && s.back() == ')'))) {
        return ParseDigits(s.substr(1, 36), true);
    }
    return std::nullopt;
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    const std::optional<Guid> parsed = Parse(text);
    if (parsed) result = *parsed;
    return parsed.has_value();
}

}  // namespace engine

std::size_t std::hash<engine::Guid>::operator()(const engine::Guid& guid) const noexcept {
    // FNV-1a over the bytes: cheap and spreads every byte.
    uint64_t hash = 14695981039346656037ULL;
    for (uint8_t byte : guid.ToByteArray()) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
}
