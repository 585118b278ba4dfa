#pragma once

// Numbers as text in the engine's invariant culture: "." decimal point, "," group separator in groups of
// three,
// "-" minus sign, "NaN", "Infinity" and "-Infinity". Nothing here reads the C locale or iostream state.
//
// Format strings follow the platform's numeric formats:
// - Standard formats, a letter and an optional precision (0 to 99):
//     G/g  general (the default, also for an empty format). Without precision a double is written in its
//          shortest text that reads back to the same double (0.1 -> "0.1", 1/3.0 -> "0.3333333333333333") and
//          a float in its shortest text that reads back to the same float (0.1f -> "0.1"); scientific form
//          ("1E+20", "1E-05") when the decimal exponent is below -4 or at least max(digits, 17) (9 for
//          float). With a precision p the value is correctly rounded to p significant digits, scientific from
//          p.
//     R/r  round trip: the same as G without precision.
//     F/f  fixed point, precision = decimals (default 2).
//     N/n  like F with group separators: 1234567.891 with "N2" -> "1,234,567.89".
//     P/p  percent: value x 100 as N, then " %" (the invariant culture's pattern): 0.125 with "P2" -> "12.50
//     %". E/e  scientific, precision = decimals (default 6), exponent of at least three digits:
//     "1.234568E+003". D/d  integers only: minimum number of digits, zero-padded: 5 with "D3" -> "005", -5 ->
//     "-005". X/x  integers only: hexadecimal, minimum digits; a negative value shows its two's complement in
//     the
//          width of its type: (int32_t)-1 -> "FFFFFFFF".
//   Any other letter (with or without digits), a precision above 99, D or X on a float or double is an
//   invalid format.
// - Custom formats, everything else: "0" digit or zero, "#" digit if significant, "." decimal point, ","
//   group separator between digit placeholders or, right before the point or the end, a division by 1000;
//   "%" multiplies by 100 and "‰" by 1000; "E0", "E+0", "e-0" scientific; "\" escapes one character, '...'
//   and "..." are literal text; ";" separates the positive, negative and zero sections. Every other
//   character is copied. "0.00", "0.##", "#,##0", "00", "0.0" all work as on the platform.
//
// Rounding for display (F, N, P, E and custom formats) is half away from zero, as the platform's formatting
// does and unlike RoundHalfToEven: 0.5 -> "1", 1.5 -> "2", 2.5 -> "3", -0.5 -> "-1". It applies to the
// value's first 15 significant digits (7 for a float), which is how the platform's formatting reads a binary
// value, so 1.005 with "0.00" shows "1.01" and 2.675f with "F2" shows "2.68" — the number that was written,
// not its binary neighbour. A display format shows no minus sign for a result that is zero ("-0.001" with
// "F2" is "0.00"); G and R keep the sign of a negative zero ("-0") because they must read back exactly.
// Integers are always exact.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Integer types that format as numbers: every signed and unsigned width, not bool and not the character
// types.
template <typename T>
concept FormattableInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// An integer of any width, as its magnitude and sign plus the width X needs for two's complement.
struct IntegerValue {
    uint64_t magnitude = 0;
    bool negative = false;
    uint8_t byteWidth = 8;

    template <FormattableInteger T>
    static constexpr IntegerValue Of(T value) {
        IntegerValue v;
        v.byteWidth = sizeof(T);
        if constexpr (std::is_signed_v<T>) {
            v.negative = value < 0;
            // Through unsigned arithmetic so that the most negative value has a magnitude too.
            const auto bits = static_cast<uint64_t>(static_cast<int64_t>(value));
            v.magnitude = v.negative ? ~bits + 1 : bits;
        } else {
            v.magnitude = static_cast<uint64_t>(value);
        }
        return v;
    }
};

std::optional<std::string> TryFormatInteger(IntegerValue value, std::string_view format);
std::optional<std::string> TryToString(double value, std::string_view format);
std::optional<std::string> TryToString(float value, std::string_view format);

template <FormattableInteger T>
std::optional<std::string> TryToString(T value, std::string_view format) {
    return TryFormatInteger(IntegerValue::Of(value), format);
}

// These never fail: an invalid format gives the value's default text (format "G").
template <FormattableInteger T>
std::string ToString(T value, std::string_view format = {}) {
    if (auto text = TryToString(value, format)) return *std::move(text);
    return *TryToString(value, {});
}
std::string ToString(double value, std::string_view format = {});
std::string ToString(float value, std::string_view format = {});
// "True" or "False", as the platform writes booleans.
std::string ToString(bool value);

// The platform's older round-trip texts, which some wire formats fix: 15 significant digits when they read
// back to the same double, else 17 (so 1E+15 is scientific and 0.1 + 0.2 is "0.30000000000000004"); for a
// float 7 significant digits, else 9.
std::string ToStringRoundTrip15Or17(double value);
std::string ToStringRoundTrip7Or9(float value);

}  // namespace engine
