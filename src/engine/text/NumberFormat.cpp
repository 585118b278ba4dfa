#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/text/Ascii.h"

namespace engine {

namespace {

constexpr int kMaxPrecision = 99;
// Significant digits that display formats read from a binary value, as the platform does.
constexpr int kDoubleDisplayDigits = 15;
constexpr int kFloatDisplayDigits = 7;
// General format without precision stays in plain notation up to this many integer digits.
constexpr int kDoubleShortestPlainDigits = 17;
constexpr int kFloatShortestPlainDigits = 9;

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // ‰

// A decimal number: 0.d1d2d3... x 10^scale, the digits without leading or trailing zeros (none for zero).
struct Decimal {
    std::string digits;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return digits.empty(); }
    int DigitCount() const { return static_cast<int>(digits.size()); }
    char DigitAt(int index) const { return index >= 0 && index < DigitCount() ? digits[index] : '0'; }
};

void Normalize(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    d.digits.erase(0, first);
    d.scale -= static_cast<int>(first);
}

Decimal FromInteger(IntegerValue v) {
    Decimal d;
    d.negative = v.negative;
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v.magnitude);
    d.digits.assign(buffer, result.ptr);
    d.scale = d.DigitCount();
    Normalize(d);
    return d;
}

// From to_chars' scientific text "d[.ddd]e+xx" of a finite non-negative value.
Decimal FromScientificText(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') d.digits.push_back(c);
    }
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    d.scale = exponent + 1;
    Normalize(d);
    return d;
}

// The value's decimal digits: correctly rounded to `significantDigits`, or the shortest that read back
// exactly when it is 0.
template <typename Float>
Decimal FromFloating(Float value, int significantDigits) {
    char buffer[160];
    const Float magnitude = std::fabs(value);
    const std::to_chars_result result =
        significantDigits > 0
            ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                            significantDigits - 1)
            : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    return FromScientificText(std::string_view(buffer, result.ptr - buffer), std::signbit(value));
}

// Keeps `count` significant digits, rounding half away from zero (a count of 0 or less can still round up
// to one digit at the next power of ten: 0.5 kept to 0 digits is 1).
void RoundToDigits(Decimal& d, int count) {
    if (d.IsZero() || count >= d.DigitCount()) return;
    if (count < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    const bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.scale += 1;
        } else {
            d.digits[i] += 1;
        }
    }
    Normalize(d);
}

void RoundToDecimals(Decimal& d, int decimals) {
    RoundToDigits(d, d.scale + decimals);
}

void AppendDisplaySign(std::string& out, const Decimal& d) {
    if (d.negative && !d.IsZero()) out.push_back('-');
}

void AppendIntegerPart(std::string& out, const Decimal& d, bool grouping) {
    if (d.scale <= 0) {
        out.push_back('0');
        return;
    }
    for (int i = 0; i < d.scale; ++i) {
        out.push_back(d.DigitAt(i));
        const int remaining = d.scale - 1 - i;
        if (grouping && remaining > 0 && remaining % 3 == 0) out.push_back(',');
    }
}

void AppendFraction(std::string& out, const Decimal& d, int decimals) {
    if (decimals <= 0) return;
    out.push_back('.');
    for (int k = 0; k < decimals; ++k)
        out.push_back(d.DigitAt(d.scale + k));
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
    out.push_back(letter);
    if (exponent < 0) {
        out.push_back('-');
        exponent = -exponent;
    } else if (plusSign) {
        out.push_back('+');
    }
    const std::string digits = std::to_string(exponent);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out.append(digits);
}

// General form: plain while the exponent lies in [-4, maxDigits), else d.ddd E+xx.
void AppendGeneral(std::string& out, const Decimal& d, int maxDigits, char exponentLetter) {
    int position = d.scale;
    const bool scientific = position > maxDigits || position < -3;
    if (scientific) position = 1;
    int next = 0;
    if (position > 0) {
        for (; position > 0; --position)
            out.push_back(d.DigitAt(next++));
    } else {
        out.push_back('0');
    }
    if (next < d.DigitCount() || position < 0) {
        out.push_back('.');
        for (; position < 0; ++position)
            out.push_back('0');
        for (; next < d.DigitCount(); ++next)
            out.push_back(d.digits[next]);
    }
    if (scientific) AppendExponent(out, d.scale - 1, exponentLetter, 2, true);
}

enum class FormatKind { Standard, Custom, Invalid };

struct ParsedFormat {
    FormatKind kind = FormatKind::Custom;
    char letter = 'G';
    int precision = -1;  // -1 when absent
};

ParsedFormat ParseFormat(std::string_view format) {
    if (format.empty()) return {FormatKind::Standard, 'G', -1};
    if (!IsAsciiLetter(format[0]) || format.size() > 10) return {};
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (!IsAsciiDigit(c)) return {};
            precision = precision * 10 + (c - '0');
        }
        if (precision > kMaxPrecision) return {FormatKind::Invalid};
    }
    return {FormatKind::Standard, format[0], precision};
}

// F, N, P and E on a decimal that holds at least the digits they may show. False for other letters.
bool AppendDisplayStandard(std::string& out, Decimal d, char letter, int precision) {
    const char upper = ToUpperAscii(letter);
    switch (upper) {
        case 'F':
        case 'N': {
            const int decimals = precision < 0 ? 2 : precision;
            RoundToDecimals(d, decimals);
            AppendDisplaySign(out, d);
            AppendIntegerPart(out, d, upper == 'N');
            AppendFraction(out, d, decimals);
            return true;
        }
        case 'P': {
            const int decimals = precision < 0 ? 2 : precision;
            if (!d.IsZero()) d.scale += 2;
            RoundToDecimals(d, decimals);
            AppendDisplaySign(out, d);
            AppendIntegerPart(out, d, true);
            AppendFraction(out, d, decimals);
            out.append(" %");
            return true;
        }
        case 'E': {
            const int decimals = precision < 0 ? 6 : precision;
            RoundToDigits(d, decimals + 1);
            AppendDisplaySign(out, d);
            out.push_back(d.DigitAt(0));
            if (decimals > 0) {
                out.push_back('.');
                for (int k = 1; k <= decimals; ++k)
                    out.push_back(d.DigitAt(k));
            }
            AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, letter, 3, true);
            return true;
        }
        default:
            return false;
    }
}

// ---- Custom formats ----

struct Token {
    enum class Kind { Literal, Digit, Point, Comma, Percent, PerMille, Exponent };
    Kind kind = Kind::Literal;
    std::string literal;  // Literal
    bool zero = false;    // Digit: "0" rather than "#"
    char exponentLetter = 'E';
    bool exponentPlus = false;
    int exponentDigits = 0;
};

// Index just past the quoted text that starts at `open` (the quote itself), or the end when unterminated.
std::size_t SkipQuoted(std::string_view s, std::size_t open) {
    const std::size_t close = s.find(s[open], open + 1);
    return close == std::string_view::npos ? s.size() : close + 1;
}

std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\\') {
            i += 2;
        } else if (c == '\'' || c == '"') {
            i = SkipQuoted(format, i);
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = ++i;
        } else {
            ++i;
        }
    }
    sections.push_back(format.substr(std::min(start, format.size())));
    return sections;
}

void AppendLiteral(std::vector<Token>& tokens, std::string_view text) {
    if (tokens.empty() || tokens.back().kind != Token::Kind::Literal) tokens.push_back({});
    tokens.back().literal.append(text);
}

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\\') {
            if (i + 1 < s.size()) AppendLiteral(tokens, s.substr(i + 1, 1));
            i += 2;
        } else if (c == '\'' || c == '"') {
            const std::size_t end = SkipQuoted(s, i);
            const std::size_t contentEnd = end > i + 1 && end <= s.size() && s[end - 1] == c ? end - 1 : end;
            AppendLiteral(tokens, s.substr(i + 1, contentEnd - (i + 1)));
            i = end;
        } else if (c == '0' || c == '#') {
            Token t;
            t.kind = Token::Kind::Digit;
            t.zero = c == '0';
            tokens.push_back(t);
            ++i;
        } else if (c == '.' || c == ',' || c == '%') {
            Token t;
            t.kind = c == '.' ? Token::Kind::Point : c == ',' ? Token::Kind::Comma : Token::Kind::Percent;
            tokens.push_back(t);
            ++i;
        } else if (s.substr(i, kPerMille.size()) == kPerMille) {
            Token t;
            t.kind = Token::Kind::PerMille;
            tokens.push_back(t);
            i += kPerMille.size();
        } else if (c == 'E' || c == 'e') {
            std::size_t j = i + 1;
            bool plus = false;
            if (j < s.size() && (s[j] == '+' || s[j] == '-')) plus = s[j++] == '+';
            std::size_t zeros = 0;
            while (j + zeros < s.size() && s[j + zeros] == '0')
                ++zeros;
            if (zeros == 0) {
                AppendLiteral(tokens, s.substr(i, 1));
                ++i;
                continue;
            }
            Token t;
            t.kind = Token::Kind::Exponent;
            t.exponentLetter = c;
            t.exponentPlus = plus;
            t.exponentDigits = static_cast<int>(zeros);
            tokens.push_back(t);
            i = j + zeros;
        } else {
            AppendLiteral(tokens, s.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

struct Layout {
    int integerPlaceholders = 0;
    int mandatoryIntegerDigits = 0;
    int decimals = 0;
    int mandatoryDecimals = 0;
    bool grouping = false;
    int scaleAdjust = 0;
    bool scientific = false;
};

Layout Analyze(const std::vector<Token>& tokens) {
    Layout layout;
    bool pointSeen = false;
    int firstZero = -1;
    int lastFractionZero = -1;
    int pendingCommas = 0;  // commas after an integer placeholder and not yet followed by one
    for (const Token& t : tokens) {
        switch (t.kind) {
            case Token::Kind::Digit:
                if (!pointSeen) {
                    if (pendingCommas > 0) layout.grouping = true;
                    pendingCommas = 0;
                    if (t.zero && firstZero < 0) firstZero = layout.integerPlaceholders;
                    ++layout.integerPlaceholders;
                } else {
                    if (t.zero) lastFractionZero = layout.decimals;
                    ++layout.decimals;
                }
                break;
            case Token::Kind::Comma:
                if (!pointSeen && layout.integerPlaceholders > 0) ++pendingCommas;
                break;
            case Token::Kind::Point:
                if (!pointSeen) layout.scaleAdjust -= 3 * pendingCommas;
                pendingCommas = 0;
                pointSeen = true;
                break;
            case Token::Kind::Percent:
                layout.scaleAdjust += 2;
                break;
            case Token::Kind::PerMille:
                layout.scaleAdjust += 3;
                break;
            case Token::Kind::Exponent:
                layout.scientific = true;
                break;
            case Token::Kind::Literal:
                break;
        }
    }
    layout.scaleAdjust -= 3 * pendingCommas;
    layout.mandatoryIntegerDigits = firstZero < 0 ? 0 : layout.integerPlaceholders - firstZero;
    layout.mandatoryDecimals = lastFractionZero + 1;
    return layout;
}

std::string FormatCustom(Decimal d, std::string_view format) {
    const std::vector<std::string_view> sections = SplitSections(format);
    const auto sectionOrFirst = [&](std::size_t n) {
        return n < sections.size() && !sections[n].empty() ? n : std::size_t{0};
    };
    std::size_t section = d.IsZero() ? sectionOrFirst(2) : d.negative ? sectionOrFirst(1) : 0;

    std::vector<Token> tokens;
    Layout layout;
    while (true) {
        tokens = Tokenize(sections[section]);
        layout = Analyze(tokens);
        if (!d.IsZero()) {
            d.scale += layout.scaleAdjust;
            RoundToDigits(d, layout.scientific ? layout.integerPlaceholders + layout.decimals
                                               : d.scale + layout.decimals);
            const std::size_t zeroSection = sectionOrFirst(2);
            if (d.IsZero() && zeroSection != section) {
                section = zeroSection;
                continue;
            }
        }
        break;
    }

    int exponent = 0;
    if (layout.scientific && !d.IsZero()) {
        exponent = d.scale - layout.integerPlaceholders;
        d.scale = layout.integerPlaceholders;
    }

    std::string integerDigits;
    for (int i = 0; i < d.scale; ++i)
        integerDigits.push_back(d.DigitAt(i));
    if (static_cast<int>(integerDigits.size()) < layout.mandatoryIntegerDigits) {
        integerDigits.insert(0, layout.mandatoryIntegerDigits - integerDigits.size(), '0');
    }
    const int significantDecimals = std::max(0, d.DigitCount() - d.scale);
    const int integerCount = static_cast<int>(integerDigits.size());

    std::string out;
    if (section == 0) AppendDisplaySign(out, d);
    const auto writeIntegerDigits = [&](int from, int to) {
        for (int k = from; k < to; ++k) {
            out.push_back(integerDigits[k]);
            const int remaining = integerCount - 1 - k;
            if (layout.grouping && remaining > 0 && remaining % 3 == 0) out.push_back(',');
        }
    };

    int integerSeen = 0;
    int fractionSeen = 0;
    bool pointSeen = false;
    for (const Token& t : tokens) {
        switch (t.kind) {
            case Token::Kind::Digit:
                if (!pointSeen) {
                    // The first placeholder also writes the digits that have no placeholder of their own.
                    const int k = integerSeen++;
                    const int position = integerCount - layout.integerPlaceholders + k;
                    if (k == 0) {
                        writeIntegerDigits(0, std::max(0, position + 1));
                    } else if (position >= 0) {
                        writeIntegerDigits(position, position + 1);
                    }
                } else {
                    const int j = fractionSeen++;
                    if (j < layout.mandatoryDecimals || j < significantDecimals)
                        out.push_back(d.DigitAt(d.scale + j));
                }
                break;
            case Token::Kind::Point:
                if (pointSeen) break;
                pointSeen = true;
                if (layout.integerPlaceholders == 0) writeIntegerDigits(0, integerCount);
                if (layout.mandatoryDecimals > 0 || significantDecimals > 0) out.push_back('.');
                break;
            case Token::Kind::Comma:
                break;
            case Token::Kind::Percent:
                out.push_back('%');
                break;
            case Token::Kind::PerMille:
                out.append(kPerMille);
                break;
            case Token::Kind::Exponent:
                AppendExponent(out, exponent, t.exponentLetter, t.exponentDigits, t.exponentPlus);
                break;
            case Token::Kind::Literal:
                out.append(t.literal);
                break;
        }
    }
    return out;
}

// ---- Entry points ----

template <typename Float>
std::optional<std::string> TryFormatFloating(Float value, std::string_view format, int displayDigits,
                                             int shortestPlainDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    const ParsedFormat parsed = ParseFormat(format);
    if (parsed.kind == FormatKind::Invalid) return std::nullopt;
    if (parsed.kind == FormatKind::Custom) return FormatCustom(FromFloating(value, displayDigits), format);

    std::string out;
    const char upper = ToUpperAscii(parsed.letter);
    if (upper == 'G' || upper == 'R') {
        const char exponentLetter = IsAsciiLower(parsed.letter) ? 'e' : 'E';
        const bool shortest = upper == 'R' || parsed.precision <= 0;
        const Decimal d = FromFloating(value, shortest ? 0 : parsed.precision);
        const int plainDigits = shortest ? std::max(d.DigitCount(), shortestPlainDigits) : parsed.precision;
        if (d.negative) out.push_back('-');
        AppendGeneral(out, d, plainDigits, exponentLetter);
        return out;
    }
    if (!AppendDisplayStandard(out, FromFloating(value, displayDigits), parsed.letter, parsed.precision)) {
        return std::nullopt;
    }
    return out;
}

void AppendHex(std::string& out, IntegerValue v, bool lower, int minDigits) {
    uint64_t bits = v.magnitude;
    if (v.negative) {
        bits = ~bits + 1;
        if (v.byteWidth < 8) bits &= (uint64_t{1} << (8 * v.byteWidth)) - 1;
    }
    char buffer[17];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string digits(buffer, result.ptr);
    if (!lower) {
        for (char& c : digits)
            c = ToUpperAscii(c);
    }
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out.append(digits);
}

template <typename Float>
std::string RoundTripText(Float value, std::string_view shortFormat, std::string_view longFormat) {
    std::string text = ToString(value, shortFormat);
    Float back{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    if (result.ec == std::errc() && back == value) return text;
    return ToString(value, longFormat);
}

}  // namespace

std::optional<std::string> TryFormatInteger(IntegerValue value, std::string_view format) {
    const ParsedFormat parsed = ParseFormat(format);
    if (parsed.kind == FormatKind::Invalid) return std::nullopt;
    Decimal d = FromInteger(value);
    if (parsed.kind == FormatKind::Custom) return FormatCustom(std::move(d), format);

    std::string out;
    const char upper = ToUpperAscii(parsed.letter);
    switch (upper) {
        case 'G':
        case 'R': {
            const int maxDigits = parsed.precision > 0 ? parsed.precision : 20;
            RoundToDigits(d, maxDigits);
            if (value.negative) out.push_back('-');
            AppendGeneral(out, d, maxDigits, IsAsciiLower(parsed.letter) ? 'e' : 'E');
            return out;
        }
        case 'D': {
            if (value.negative) out.push_back('-');
            const std::string digits = std::to_string(value.magnitude);
            if (static_cast<int>(digits.size()) < parsed.precision)
                out.append(parsed.precision - digits.size(), '0');
            out.append(digits);
            return out;
        }
        case 'X':
            AppendHex(out, value, IsAsciiLower(parsed.letter), parsed.precision);
            return out;
        default:
            if (!AppendDisplayStandard(out, std::move(d), parsed.letter, parsed.precision))
                return std::nullopt;
            return out;
    }
}

std::optional<std::string> TryToString(double value, std::string_view format) {
    return TryFormatFloating(value, format, kDoubleDisplayDigits, kDoubleShortestPlainDigits);
}

std::optional<std::string> TryToString(float value, std::string_view format) {
    return TryFormatFloating(value, format, kFloatDisplayDigits, kFloatShortestPlainDigits);
}

std::string ToString(double value, std::string_view format) {
    if (auto text = TryToString(value, format)) return *std::move(text);
    return *TryToString(value, {});
}

std::string ToString(float value, std::string_view format) {
    if (auto text = TryToString(value, format)) return *std::move(text);
    return *TryToString(value, {});
}

std::string ToString(bool value) {
    return value ? "True" : "False";
}

std::string ToStringRoundTrip15Or17(double value) {
    return RoundTripText(value, "G15", "G17");
}

std::string ToStringRoundTrip7Or9(float value) {
    return RoundTripText(value, "G7", "G9");
}

}  // namespace engine
