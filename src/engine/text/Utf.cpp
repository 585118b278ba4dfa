/*
 * Converts text between UTF-8, UTF-16 and code points, and measures or cuts UTF-8 by either count.
 * Everything that reads UTF-8 steps through DecodeUtf8At and advances by the returned length,
 * which is at least 1, so each loop ends even on garbage and all of them agree on where a
 * character or an ill-formed piece stops. Everything that encodes a code point as UTF-8 goes
 * through AppendUtf8, which replaces what cannot be encoded. No state is kept between calls.
 */
#include "engine/text/Utf.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsSurrogate(char32_t codePoint) {
    return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

// Valid range of the second byte for a given lead byte (Unicode table 3-7); excludes overlong forms,
// surrogates and values above U+10FFFF already at the second byte, which makes the maximal-subpart rule
// fall out naturally.
bool SecondByteFits(unsigned char lead, unsigned char second) {
    // The narrowed cases follow from the values they would give: E0 9F reaches at most U+07FF,
    // which fits two bytes; ED A0 begins at U+D800; F0 8F reaches at most U+FFFF, which fits three
    // bytes; F4 90 begins at U+110000.
    switch (lead) {
        case 0xE0:
            return second >= 0xA0 && second <= 0xBF;
        case 0xED:
            return second >= 0x80 && second <= 0x9F;
        case 0xF0:
            return second >= 0x90 && second <= 0xBF;
        case 0xF4:
            return second >= 0x80 && second <= 0x8F;
        default:
            return IsContinuation(second);
    }
}

}  // namespace

// Reads the lead byte for the sequence length and its payload bits, then shifts in six bits per
// continuation byte. E2 82 AC starts with value 2, becomes 0x82, then 0x20AC. The offset is not
// checked here, so an empty text must not be passed.
Utf8Step DecodeUtf8At(std::string_view text, std::size_t offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};

    std::size_t needed = 0;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        value = lead & 0x07;
    } else {
        // Bytes 80 to BF cannot lead, C0 and C1 could only start overlong forms, and F5 to FF lie
        // beyond U+10FFFF; each is consumed alone.
        return {kReplacementCharacter, 1, false};
    }

    const std::size_t available = text.size() - offset;
    for (std::size_t i = 1; i <= needed; ++i) {
        if (i >= available) return {kReplacementCharacter, i, false};
        const unsigned char next = byte(i);
        const bool fits = i == 1 ? SecondByteFits(lead, next) : IsContinuation(next);
        // The length is i, not i + 1, so the byte that failed is left for the next step. E2 82 41
        // gives one U+FFFD of length 2 and then a plain 'A'.
        if (!fits) return {kReplacementCharacter, i, false};
        value = (value << 6) | (next & 0x3F);
    }
    return {value, needed + 1, true};
}

std::u32string Utf8ToCodePoints(std::string_view text) {
    std::u32string out;
    // The byte count is an upper bound, since each step uses at least one byte and yields one code
    // point.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, i);
        out.push_back(step.codePoint);
        i += step.length;
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, i);
        if (step.codePoint >= 0x10000) {
            // Splits the 20 bits above 0x10000 into two halves: U+1F600 leaves 0xF600, which gives
            // D83D and DE00.
            const char32_t v = step.codePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(step.codePoint));
        }
        i += step.length;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    // Must come before the length is chosen, because the replacement itself takes the three-byte
    // branch.
    if (IsSurrogate(codePoint) || codePoint > 0x10FFFF) codePoint = kReplacementCharacter;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string CodePointsToUtf8(std::u32string_view codePoints) {
    std::string out;
    // Only a lower bound: a code point takes up to four bytes, so the string may still grow.
    out.reserve(codePoints.size());
    for (char32_t c : codePoints)
        AppendUtf8(out, c);
    return out;
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The bound check on i + 1 comes before the read of the partner, so a high surrogate at
        // the very end counts as lone.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Reverses the split in Utf8ToUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // U+1F600. The extra increment then skips the low half.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, unit);  // a lone surrogate becomes U+FFFD there
        }
    }
    return out;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, i);
        units += Utf16UnitCount(step.codePoint);
        i += step.length;
    }
    return units;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count)
        i += DecodeUtf8At(text, i).length;
    return count;
}

// The result is a view into the caller's bytes, so it must not outlive them. Ill-formed bytes are
// kept as they are, not replaced.
std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t taken = 0; end < text.size() && taken < count; ++taken)
        end += DecodeUtf8At(text, end).length;
    return text.substr(0, end);
}

std::string SubstringUtf16(std::string_view text, std::size_t start, std::size_t length) {
    // Compares before adding so that start + length cannot wrap around; with the default length
    // the end becomes npos for any start.
    const std::size_t end = length > std::string_view::npos - start ? std::string_view::npos : start + length;
    std::string out;
    std::size_t unit = 0;  // UTF-16 index of the character at byte i
    for (std::size_t i = 0; i < text.size() && unit < end;) {
        const Utf8Step step = DecodeUtf8At(text, i);
        const std::size_t width = Utf16UnitCount(step.codePoint);
        // A character is taken only when all its units lie inside the range. In "a", U+1F600, "b"
        // the units start at 0, 1 and 3, so start 2 with length 2 skips the pair and returns "b".
        if (unit >= start && unit + width <= end) {
            if (step.valid) {
                out.append(text.substr(i, step.length));
            } else {
                AppendUtf8(out, kReplacementCharacter);
            }
        }
        unit += width;
        i += step.length;
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, i);
        // Tests the flag and not the code point, because a text may hold a properly encoded
        // U+FFFD.
        if (!step.valid) return false;
        i += step.length;
    }
    return true;
}

}  // namespace engine
