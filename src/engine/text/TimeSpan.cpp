/*
 * Builds durations from components or real numbers, does saturating arithmetic on them and writes
 * them as text. A span is a single signed 64-bit tick count, and results that do not fit are held
 * at its limits. For text, the count is first split into unsigned parts and a sign flag, and
 * TryToString then picks the constant, general or custom writer from the format.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>

namespace engine {

namespace {

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells the
    // direction.
    return b > 0 ? INT64_MAX : INT64_MIN;
}

int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // Neither operand can be zero here, so their signs give the sign of the true product.
    return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
}

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    // NaN would pass both range tests below, and converting it to int64_t is undefined.
    if (std::isnan(value)) return TimeSpan::Zero();
    // Whole ticks, the nearest one: 1.15 seconds is 11500000 ticks although 1.15 * 10^7 is 11499999.99...
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // The constant is 2^63. INT64_MAX has no exact double, so the test is "at least 2^63", and
    // every double below that converts without overflow.
    if (ticks >= 9.2233720368547758e18) return TimeSpan::MaxValue();
    if (ticks <= -9.2233720368547758e18) return TimeSpan::MinValue();
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Pads but never cuts: 123 with minDigits 2 stays "123".
void AppendPadded(std::string& out, uint64_t value, int minDigits) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out.append(digits);
}

// The parts of a span's magnitude.
struct Parts {
    bool negative;
    uint64_t days;
    uint64_t hours;
    uint64_t minutes;
    uint64_t seconds;
    uint64_t fraction;  // ticks within the second, 0 to 9999999
};

Parts Split(int64_t ticks) {
    Parts p{};
    p.negative = ticks < 0;
    // Negated in unsigned arithmetic, because the magnitude of INT64_MIN is 2^63, which int64_t
    // cannot hold.
    uint64_t t = p.negative ? ~static_cast<uint64_t>(ticks) + 1 : static_cast<uint64_t>(ticks);
    p.days = t / TimeSpan::TicksPerDay;
    // Each remainder goes on to the next smaller unit: the ticks of 93784 seconds give 1 day, 2
    // hours, 3 minutes and 4 seconds.
    t %= TimeSpan::TicksPerDay;
    p.hours = t / TimeSpan::TicksPerHour;
    t %= TimeSpan::TicksPerHour;
    p.minutes = t / TimeSpan::TicksPerMinute;
    t %= TimeSpan::TicksPerMinute;
    p.seconds = t / TimeSpan::TicksPerSecond;
    p.fraction = t % TimeSpan::TicksPerSecond;
    return p;
}

// The first `digits` of the seven fraction digits; without trailing zeros when `trim`.
std::string FractionDigits(uint64_t fraction, int digits, bool trim) {
    std::string text;
    // Padding to seven digits restores the leading zeros before the cut. 500000 ticks are 0.05 s:
    // the text becomes "0500000", and two digits of it are "05", not "50".
    AppendPadded(text, fraction, 7);
    text.resize(digits);
    if (trim) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
    }
    return text;
}

std::string FormatConstant(const Parts& p) {
    std::string out;
    if (p.negative) out.push_back('-');
    if (p.days != 0) {
        AppendPadded(out, p.days, 1);
        out.push_back('.');
    }
    AppendPadded(out, p.hours, 2);
    out.push_back(':');
    AppendPadded(out, p.minutes, 2);
    out.push_back(':');
    AppendPadded(out, p.seconds, 2);
    if (p.fraction != 0) {
        out.push_back('.');
        AppendPadded(out, p.fraction, 7);
    }
    return out;
}

// For 1.5 seconds the short form is "0:00:01.5" and the long form "0:00:00:01.5000000".
std::string FormatGeneral(const Parts& p, bool longForm) {
    std::string out;
    if (p.negative) out.push_back('-');
    if (longForm || p.days != 0) {
        AppendPadded(out, p.days, 1);
        out.push_back(':');
    }
    AppendPadded(out, p.hours, longForm ? 2 : 1);
    out.push_back(':');
    AppendPadded(out, p.minutes, 2);
    out.push_back(':');
    AppendPadded(out, p.seconds, 2);
    const std::string fraction = FractionDigits(p.fraction, 7, !longForm);
    // The short form trims a zero fraction to nothing, and the point is then left out with it.
    if (!fraction.empty()) out.append(".").append(fraction);
    return out;
}

std::size_t RepeatCount(std::string_view format, std::size_t i) {
    // Counts the character at i itself, so i must lie inside the format.
    std::size_t n = 1;
    while (i + n < format.size() && format[i + n] == format[i])
        ++n;
    return n;
}

std::optional<std::string> FormatCustom(const Parts& p, std::string_view format) {
    std::string out;
    // Every case either moves i forward or returns, so the loop ends. For 2 hours and 3 minutes,
    // "hh\:mm" writes "02" from the run, ":" from the escape and "03" from the last run.
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        const std::size_t n = RepeatCount(format, i);
        switch (c) {
            case 'd':
                if (n > 8) return std::nullopt;
                AppendPadded(out, p.days, static_cast<int>(n));
                i += n;
                break;
            case 'h':
            case 'm':
            case 's': {
                if (n > 2) return std::nullopt;
                const uint64_t value = c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds;
                AppendPadded(out, value, static_cast<int>(n));
                i += n;
                break;
            }
            case 'f':
            case 'F':
                if (n > 7) return std::nullopt;
                // "F" may write nothing, but a literal point before it stays: "s\.FF" gives "3."
                // for exactly 3 seconds.
                out.append(FractionDigits(p.fraction, static_cast<int>(n), c == 'F'));
                i += n;
                break;
            case '\'':
            case '"': {
                // Only the same quote character closes the literal, so an apostrophe may stand
                // between double quotes. A backslash has no special meaning inside.
                const std::size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) return std::nullopt;
                out.append(format.substr(i + 1, close - i - 1));
                i = close + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) return std::nullopt;
                out.push_back(format[i + 1]);
                i += 2;
                break;
            case '%':
                // "%d" writes one specifier on its own; "%%" and a trailing "%" are invalid.
                if (i + 1 >= format.size() || format[i + 1] == '%') return std::nullopt;
                // Only the "%" is skipped, and the next pass reads what follows as usual. It makes
                // the format two characters long, which keeps TryToString from taking it as a
                // standard format.
                i += 1;
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

}  // namespace

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
    : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    // Each step turns the total into the next smaller unit before adding that component: 1 day and
    // 2 hours become 26 hours, then 1560 minutes. Components may be negative or exceed their usual
    // range, so 90 minutes count as an hour and a half. From int32_t inputs the millisecond total
    // stays below 2 * 10^17, so only the last multiplication can saturate.
    int64_t total = SaturatingMultiply(days, 24);
    total = SaturatingMultiply(SaturatingAdd(total, hours), 60);
    total = SaturatingMultiply(SaturatingAdd(total, minutes), 60);
    total = SaturatingMultiply(SaturatingAdd(total, seconds), 1000);
    total = SaturatingAdd(total, milliseconds);
    ticks_ = SaturatingMultiply(total, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay);
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? Negate() : *this;
}

TimeSpan TimeSpan::Negate() const {
    // INT64_MIN has no positive counterpart. Negating MinValue twice therefore gives MinValue plus
    // one tick, not MinValue.
    return ticks_ == INT64_MIN ? MaxValue() : TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(SaturatingAdd(ticks_, other.ticks_));
}

// Subtracts directly instead of adding the negated operand, since Negate changes MinValue by a
// tick: -1 tick minus MinValue is exactly MaxValue, but adding the negation would give one tick
// less.
TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(ticks_, other.ticks_, &difference)) return TimeSpan(difference);
    // Overflow needs operands of opposite sign, so taking away a negative span can only pass the
    // upper limit.
    return other.ticks_ < 0 ? MaxValue() : MinValue();
}

std::string TimeSpan::ToString() const {
    return FormatConstant(Split(ticks_));
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (auto text = TryToString(format)) return *std::move(text);
    return ToString();
}

std::optional<std::string> TimeSpan::TryToString(std::string_view format) const {
    const Parts parts = Split(ticks_);
    if (format.empty()) return FormatConstant(parts);
    if (format.size() == 1) {
        switch (format[0]) {
            case 'c':
            case 't':
            case 'T':
                return FormatConstant(parts);
            case 'g':
                return FormatGeneral(parts, false);
            case 'G':
                return FormatGeneral(parts, true);
            default:
                return std::nullopt;  // a lone specifier needs "%"
        }
    }
    return FormatCustom(parts, format);
}

}  // namespace engine
