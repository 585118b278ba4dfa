/*
 * Maps case one code point at a time and compares UTF-8 texts without regard to case. ASCII is
 * handled by arithmetic and the rest by binary search in sorted tables. The comparison folds both
 * texts as it walks them, so it builds no mapped strings.
 */
#include "engine/text/CaseMapping.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/text/Utf.h"

namespace engine {

namespace {

struct CaseMappingPair {
    uint32_t from;
    uint32_t to;
};

#include "engine/text/UnicodeCaseTable.inc"

template <std::size_t N>
char32_t Lookup(const CaseMappingPair (&table)[N], char32_t codePoint) {
    // The table must be sorted by its from field, or the search misses entries. A code point
    // without an entry maps to itself.
    const auto* found = std::lower_bound(std::begin(table), std::end(table), static_cast<uint32_t>(codePoint),
                                         [](const CaseMappingPair& p, uint32_t c) { return p.from < c; });
    return found != std::end(table) && found->from == codePoint ? static_cast<char32_t>(found->to)
                                                                : codePoint;
}

template <typename MapOne>
std::string MapText(std::string_view text, MapOne map) {
    std::string out;
    // Only a first guess at the size, since a mapped character may need a different number of
    // bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, i);
        if (step.valid) {
            AppendUtf8(out, map(step.codePoint));
        } else {
            // Copies the raw bytes, because encoding the decoded code point would not restore
            // them.
            out.append(text.substr(i, step.length));
        }
        i += step.length;
    }
    return out;
}

// Code points as their UTF-16 form would order them: the supplementary planes (surrogate pairs, D800-DFFF)
// sort before U+E000-U+FFFF.
uint32_t Utf16OrderKey(char32_t c) {
    // U+1F600 gets the key 0xD83D and so sorts before U+E000, though its code point is larger.
    if (c >= 0x10000) return 0xD800 + ((c - 0x10000) >> 10);  // the lead surrogate decides first
    return c;
}

int CompareUpper(char32_t a, char32_t b) {
    if (a == b) return 0;
    const uint32_t ka = Utf16OrderKey(a);
    const uint32_t kb = Utf16OrderKey(b);
    if (ka != kb) return ka < kb ? -1 : 1;
    return a < b ? -1 : 1;  // same lead surrogate: the trail orders as the code point does
}

}  // namespace

char32_t ToUpperInvariant(char32_t codePoint) {
    if (codePoint < 0x80) return codePoint >= U'a' && codePoint <= U'z' ? codePoint - 0x20 : codePoint;
    return Lookup(kUpperCaseMappings, codePoint);
}

char32_t ToLowerInvariant(char32_t codePoint) {
    if (codePoint < 0x80) return codePoint >= U'A' && codePoint <= U'Z' ? codePoint + 0x20 : codePoint;
    return Lookup(kLowerCaseMappings, codePoint);
}

std::string ToUpperInvariant(std::string_view text) {
    // The lambda picks the code point overload; the bare overloaded name could not be deduced as
    // MapOne.
    return MapText(text, [](char32_t c) { return ToUpperInvariant(c); });
}

std::string ToLowerInvariant(std::string_view text) {
    return MapText(text, [](char32_t c) { return ToLowerInvariant(c); });
}

int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    // Two positions, because characters that match after folding may differ in byte length.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const Utf8Step sa = DecodeUtf8At(a, i);
        const Utf8Step sb = DecodeUtf8At(b, j);
        int order = CompareUpper(ToUpperInvariant(sa.codePoint), ToUpperInvariant(sb.codePoint));
        if (order == 0 && !sa.valid && !sb.valid) {
            // Two ill-formed subparts are equal only when their bytes are.
            order = a.substr(i, sa.length).compare(b.substr(j, sb.length));
        }
        if (order != 0) return order < 0 ? -1 : 1;
        i += sa.length;
        j += sb.length;
    }
    // Reached when one text is a prefix of the other after folding: the longer sorts later, so
    // "AB" against "abc" gives -1.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    return CompareOrdinalIgnoreCase(a, b) == 0;
}

}  // namespace engine
