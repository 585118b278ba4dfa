#include "engine/text/UnicodeCategory.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

// (first code point << 5) | category, sorted; each range ends where the next begins.
constexpr uint32_t kCategoryRanges[] = {
#include "engine/text/UnicodeCategoryTable.inc"
};

constexpr uint32_t kCategoryBits = 5;

}  // namespace

UnicodeCategory GetUnicodeCategory(char32_t codePoint) {
    if (codePoint > 0x10FFFF) return UnicodeCategory::OtherNotAssigned;
    // The first entry whose start is above the code point; the one before it holds the code point.
    const uint32_t key = (static_cast<uint32_t>(codePoint) << kCategoryBits) | ((1u << kCategoryBits) - 1);
    const auto* next = std::upper_bound(std::begin(kCategoryRanges), std::end(kCategoryRanges), key);
    const uint32_t entry = *(next - 1);  // the table starts at U+0000, so next is never the first entry
    return static_cast<UnicodeCategory>(entry & ((1u << kCategoryBits) - 1));
}

bool IsWhiteSpace(char32_t codePoint) {
    if (codePoint == U' ' || (codePoint >= U'\t' && codePoint <= U'\r') || codePoint == 0x85) return true;
    if (codePoint < 0xA0) return false;
    const UnicodeCategory category = GetUnicodeCategory(codePoint);
    return category == UnicodeCategory::SpaceSeparator || category == UnicodeCategory::LineSeparator ||
           category == UnicodeCategory::ParagraphSeparator;
}

}  // namespace engine
