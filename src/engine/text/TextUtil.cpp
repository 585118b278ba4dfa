/*
 * Splits, joins, replaces in and trims text. Splitting, joining and replacing build new strings,
 * while trimming returns views into the caller's text, which must outlive them. Searches compare
 * bytes, but white-space trimming decodes UTF-8, so a multi-byte space is removed whole.
 */
#include "engine/text/TextUtil.h"

#include "engine/text/UnicodeCategory.h"
#include "engine/text/Utf.h"

namespace engine {

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> items;
    // An empty separator would match at start each time without moving it, and the loop below
    // would not end.
    if (separator.empty()) {
        items.emplace_back(text);
        return items;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos) break;
        items.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    // The rest after the last separator is an item even when it is empty: "a," gives "a" and "".
    items.emplace_back(text.substr(start));
    return items;
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out.append(separator);
        out.append(items[i]);
    }
    return out;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(from, start);
        if (found == std::string_view::npos) break;
        out.append(text.substr(start, found - start));
        out.append(to);
        // The search goes on behind the match in the source and never sees the inserted text, so
        // replacing "a" with "aa" ends.
        start = found + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string_view TrimStart(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const Utf8Step step = DecodeUtf8At(text, i);
        // Bytes that do not decode count as content, so trimming stops at them and keeps them.
        if (!step.valid || !IsWhiteSpace(step.codePoint)) break;
        i += step.length;
    }
    return text.substr(i);
}

std::string_view TrimEnd(std::string_view text) {
    // Walk forward so that multi-byte characters are decoded from their start; remember where the last
    // character that is not white space ends.
    std::size_t end = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, i);
        i += step.length;
        if (!step.valid || !IsWhiteSpace(step.codePoint)) end = i;
    }
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string_view Trim(std::string_view text, char c) {
    const std::size_t first = text.find_first_not_of(c);
    // The text is empty or holds nothing but c. Without this return, substr would get npos as its
    // start and throw.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(c);
    return text.substr(first, last - first + 1);
}

}  // namespace engine
