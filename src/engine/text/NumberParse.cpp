/*
 * Turns trimmed text into integers, reals and booleans, and gives nothing when some of the text
 * cannot be used. The integer functions share one template that gathers an unsigned 64-bit
 * magnitude and applies the sign last. The real ones share another, which scans the text into
 * digit strings, rebuilds a plain form that std::from_chars accepts and lets it do the rounding.
 * The scanned parts are still needed afterwards: from_chars reports too large and too small with
 * the same error code, and the digits tell which it was.
 */
#include "engine/text/NumberParse.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/text/Ascii.h"

namespace engine {

namespace {

// Takes a leading "+" or "-" off; true when it was "-".
bool TakeSign(std::string_view& s) {
    // At most one sign is taken. In "+-5" the minus stays in the text, and the digit check then
    // rejects it.
    if (s.empty() || (s.front() != '+' && s.front() != '-')) return false;
    const bool negative = s.front() == '-';
    s.remove_prefix(1);
    return negative;
}

template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
    std::string_view s = TrimAsciiWhiteSpace(text);
    const bool negative = TakeSign(s);
    // Reached for an empty text, for white space alone and for a lone sign.
    if (s.empty()) return std::nullopt;
    uint64_t magnitude = 0;
    for (char c : s) {
        if (!IsAsciiDigit(c)) return std::nullopt;
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so the magnitude never wraps. With 1844674407370955161
        // gathered, a next digit of 5 gives exactly the uint64_t maximum and passes, while a 6
        // gives nothing.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    using Unsigned = std::make_unsigned_t<Int>;
    const auto max = static_cast<uint64_t>(std::numeric_limits<Int>::max());
    if (!negative) {
        if (magnitude > max) return std::nullopt;
        return static_cast<Int>(magnitude);
    }
    if constexpr (std::is_signed_v<Int>) {
        // The negative side reaches one further than the positive: for int32_t, max is 2147483647,
        // so a magnitude of 2147483648 still passes and becomes -2147483648.
        if (magnitude > max + 1) return std::nullopt;
        // Negate in unsigned arithmetic so that the most negative value does not overflow.
        return static_cast<Int>(static_cast<Unsigned>(~magnitude + 1));
    } else {
        // An unsigned type accepts a minus sign only before zero: "-0" gives 0, "-1" gives
        // nothing.
        if (magnitude != 0) return std::nullopt;
        return Int{0};
    }
}

// A real's text split into its parts, with the group separators taken out.
struct RealText {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    bool exponentNegative = false;
    std::string exponentDigits;
};

// One index moves through the text, and each stage stops at the first character it cannot use.
// "-1,234.5e-3" gives the integer digits 1234, the fraction digits 5 and the exponent digits 3,
// with both negative flags set.
std::optional<RealText> ScanReal(std::string_view s) {
    RealText real;
    real.negative = TakeSign(s);
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        if (IsAsciiDigit(s[i])) {
            real.integerDigits.push_back(s[i]);
        } else if (s[i] == ',' && !real.integerDigits.empty()) {
            // A comma is skipped once a digit has been read, and group sizes are not checked:
            // "1,2,34" reads as 1234, while ",5" is rejected.
            continue;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && IsAsciiDigit(s[i]); ++i)
            real.fractionDigits.push_back(s[i]);
    }
    // Either side of the point may be empty, but not both.
    if (real.integerDigits.empty() && real.fractionDigits.empty()) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) real.exponentNegative = s[i++] == '-';
        for (; i < s.size() && IsAsciiDigit(s[i]); ++i)
            real.exponentDigits.push_back(s[i]);
        // An exponent letter needs a digit after it, so "1e" and "1e+" give nothing.
        if (real.exponentDigits.empty()) return std::nullopt;
    }
    // Whatever the stages could not use is still here, such as the "x" of "1.5x" or a second
    // point.
    if (i != s.size()) return std::nullopt;
    return real;
}

// Whether a real that the converter found out of range is too large (else it is too small).
bool IsBeyondRange(const RealText& real) {
    // Works out where the first nonzero digit stands relative to the decimal point. A sum above
    // zero means the value is at least 1, so being out of range it must be too large: "123e400"
    // gives 400 + 3. "0.001e-400" gives -400 - 2, so it is too small.
    long long exponent = 0;
    for (char c : real.exponentDigits) {
        // The cap keeps the next multiplication within long long however many exponent digits
        // there are.
        exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
    }
    if (real.exponentNegative) exponent = -exponent;
    // Leading zeros were kept by the scan and must not count as places: "0001" has one integer
    // place, not four.
    const std::size_t firstInteger = real.integerDigits.find_first_not_of('0');
    if (firstInteger != std::string::npos) {
        return exponent + static_cast<long long>(real.integerDigits.size() - firstInteger) > 0;
    }
    const std::size_t firstFraction = real.fractionDigits.find_first_not_of('0');
    if (firstFraction == std::string::npos) return false;
    return exponent - static_cast<long long>(firstFraction) > 0;
}

template <typename Float>
std::optional<Float> ParseReal(std::string_view text) {
    std::string_view s = TrimAsciiWhiteSpace(text);
    // The sign is taken off a copy, because ScanReal needs it still present in s.
    std::string_view unsignedPart = s;
    const bool negative = TakeSign(unsignedPart);
    if (EqualsAsciiIgnoreCase(unsignedPart, "Infinity")) {
        return negative ? -std::numeric_limits<Float>::infinity() : std::numeric_limits<Float>::infinity();
    }
    // A sign before NaN is accepted and dropped.
    if (EqualsAsciiIgnoreCase(unsignedPart, "NaN")) return std::numeric_limits<Float>::quiet_NaN();

    const std::optional<RealText> real = ScanReal(s);
    if (!real) return std::nullopt;
    // from_chars takes neither a leading "+" nor group separators, so the text is put together
    // again: "+1,234.5E3" becomes "1234.5e3" and ".5" becomes "0.5".
    std::string clean;
    if (real->negative) clean.push_back('-');
    clean.append(real->integerDigits.empty() ? "0" : real->integerDigits);
    if (!real->fractionDigits.empty()) clean.append(".").append(real->fractionDigits);
    if (!real->exponentDigits.empty()) {
        clean.append(real->exponentNegative ? "e-" : "e").append(real->exponentDigits);
    }

    Float value{};
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // from_chars leaves value untouched in this case, so the result is made here. The sign is kept
    // for both outcomes: "-1e999" gives negative infinity and "-1e-999" gives -0.
    if (result.ec == std::errc::result_out_of_range) {
        const Float magnitude = IsBeyondRange(*real) ? std::numeric_limits<Float>::infinity() : Float{0};
        return real->negative ? -magnitude : magnitude;
    }
    if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
    return ParseInteger<int32_t>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}
std::optional<uint32_t> ParseUInt32(std::string_view text) {
    return ParseInteger<uint32_t>(text);
}
std::optional<uint64_t> ParseUInt64(std::string_view text) {
    return ParseInteger<uint64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

// Only the two words count, so "1", "yes" and an empty text give nothing.
std::optional<bool> ParseBool(std::string_view text) {
    const std::string_view s = TrimAsciiWhiteSpace(text);
    if (EqualsAsciiIgnoreCase(s, "True")) return true;
    if (EqualsAsciiIgnoreCase(s, "False")) return false;
    return std::nullopt;
}

}  // namespace engine
