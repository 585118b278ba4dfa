#include "engine/text/Format.h"

#include "engine/text/Utf.h"

namespace engine {

namespace {

// Indexes beyond this cannot have an argument in any real call; it also keeps the parse from overflowing.
constexpr std::size_t kMaxIndex = 1'000'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipSpaces(std::string_view s, std::size_t& i) {
    while (i < s.size() && s[i] == ' ')
        ++i;
}

// One "{...}" item, from just after its "{"; advances past its "}".
struct Item {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

std::optional<Item> ParseItem(std::string_view s, std::size_t& i) {
    Item item;
    if (i >= s.size() || !IsDigit(s[i])) return std::nullopt;
    while (i < s.size() && IsDigit(s[i])) {
        item.index = item.index * 10 + static_cast<std::size_t>(s[i++] - '0');
        if (item.index > kMaxIndex) return std::nullopt;
    }
    SkipSpaces(s, i);
    if (i < s.size() && s[i] == ',') {
        ++i;
        SkipSpaces(s, i);
        const bool left = i < s.size() && s[i] == '-';
        if (left) ++i;
        if (i >= s.size() || !IsDigit(s[i])) return std::nullopt;
        int width = 0;
        while (i < s.size() && IsDigit(s[i])) {
            width = width * 10 + (s[i++] - '0');
            if (width > kMaxFormatAlignment) return std::nullopt;
        }
        SkipSpaces(s, i);
        item.alignment = left ? -width : width;
    }
    if (i < s.size() && s[i] == ':') {
        const std::size_t start = ++i;
        while (i < s.size() && s[i] != '}') {
            if (s[i] == '{') return std::nullopt;
            ++i;
        }
        item.format = s.substr(start, i - start);
    }
    if (i >= s.size() || s[i] != '}') return std::nullopt;
    ++i;
    return item;
}

void AppendAligned(std::string& out, const std::string& text, int alignment) {
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = Utf16Length(text);
    const std::size_t padding = length < width ? width - length : 0;
    if (alignment > 0) out.append(padding, ' ');
    out.append(text);
    if (alignment < 0) out.append(padding, ' ');
}

}  // namespace

FormatArg::FormatArg(char32_t codePoint) {
    AppendUtf8(text_, codePoint);
}

std::optional<std::string> FormatArg::Format(std::string_view format) const {
    switch (kind_) {
        case Kind::Text:
            return text_;
        case Kind::Bool:
            return ToString(bool_);
        case Kind::Integer:
            return TryFormatInteger(integer_, format);
        case Kind::Double:
            return TryToString(double_, format);
        case Kind::Float:
            return TryToString(float_, format);
        case Kind::Custom:
            return custom_ ? custom_(format) : std::string();
    }
    return std::nullopt;
}

std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const std::size_t brace = format.find_first_of("{}", i);
        out.append(format.substr(i, brace == std::string_view::npos ? std::string_view::npos : brace - i));
        if (brace == std::string_view::npos) break;
        i = brace;
        const char c = format[i];
        if (i + 1 < format.size() && format[i + 1] == c) {  // "{{" or "}}"
            out.push_back(c);
            i += 2;
            continue;
        }
        if (c == '}') return std::nullopt;
        ++i;
        const std::optional<Item> item = ParseItem(format, i);
        if (!item || item->index >= args.size()) return std::nullopt;
        const std::optional<std::string> text = args[item->index].Format(item->format);
        if (!text) return std::nullopt;
        AppendAligned(out, *text, item->alignment);
    }
    return out;
}

}  // namespace engine
