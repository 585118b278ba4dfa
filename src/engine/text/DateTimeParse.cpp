// Reading DateTime from text: ISO 8601 as the back end sends it, and exact patterns.

#include <algorithm>

#include "engine/text/Ascii.h"
#include "engine/text/DateTime.h"
#include "engine/text/GregorianCalendar.h"

namespace engine {

namespace {

constexpr int64_t kMaxOffsetTicks = 14 * TimeSpan::TicksPerHour;
constexpr int64_t kSaturatedDigits = 1'000'000'000;

// The unread rest of the text.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        if (Peek() != c || AtEnd()) return false;
        ++pos_;
        return true;
    }
    // Between min and max digits, as many as there are.
    bool Digits(int minDigits, int maxDigits, int64_t& value) {
        value = 0;
        int count = 0;
        while (count < maxDigits && !AtEnd() && IsAsciiDigit(Peek())) {
            // Long runs saturate: no field accepts a value this large, and the sum must not overflow.
            value = std::min<int64_t>(value * 10 + (text_[pos_++] - '0'), kSaturatedDigits);
            ++count;
        }
        return count >= minDigits;
    }
    bool Digits(int minDigits, int maxDigits, int& value) {
        int64_t wide = 0;
        const bool ok = Digits(minDigits, maxDigits, wide);
        value = static_cast<int>(wide);
        return ok;
    }
    bool TakeIgnoringCase(std::string_view word) {
        if (text_.size() - pos_ < word.size() ||
            !EqualsAsciiIgnoreCase(text_.substr(pos_, word.size()), word))
            return false;
        pos_ += word.size();
        return true;
    }
    bool TakeExactly(std::string_view literal) {
        if (text_.substr(pos_, literal.size()) != literal) return false;
        pos_ += literal.size();
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The 100 ns ticks of a fraction's digits: the first seven count, later ones are dropped.
int64_t FractionTicks(std::string_view digits) {
    int64_t ticks = 0;
    for (std::size_t i = 0; i < 7; ++i)
        ticks = ticks * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    return ticks;
}

bool ReadOffset(Cursor& in, bool requireMinutes, int hourDigitsMin, TimeSpan& offset) {
    const char sign = in.Peek();
    if (sign != '+' && sign != '-') return false;
    in.Take(sign);
    int hours = 0;
    int minutes = 0;
    if (!in.Digits(hourDigitsMin, 2, hours)) return false;
    const bool colon = in.Take(':');
    if (colon || requireMinutes || IsAsciiDigit(in.Peek())) {
        if (!in.Digits(2, 2, minutes)) return false;
    }
    if (minutes > 59) return false;
    const int64_t ticks = (int64_t{hours} * 60 + minutes) * TimeSpan::TicksPerMinute;
    if (ticks > kMaxOffsetTicks) return false;
    offset = TimeSpan(sign == '-' ? -ticks : ticks);
    return true;
}

enum class Zone { None, Utc, Offset };

// A date and time as written (wall-clock ticks) and the zone the text gave.
struct Reading {
    int64_t ticks = 0;
    Zone zone = Zone::None;
    TimeSpan offset;
};

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second,
                               int64_t fraction) {
    if (!calendar::IsValidDate(year, month, day)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const int64_t seconds =
        ((calendar::DaysFromDate(year, month, day) * 24 + hour) * 60 + minute) * 60 + second;
    return seconds * TimeSpan::TicksPerSecond + fraction;
}

std::optional<Reading> ReadIso8601(std::string_view text) {
    Cursor in(TrimAsciiWhiteSpace(text));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!in.Digits(4, 4, year) || !in.Take('-') || !in.Digits(2, 2, month) || !in.Take('-') ||
        !in.Digits(2, 2, day)) {
        return std::nullopt;
    }
    Reading reading;
    int64_t fraction = 0;
    if (!in.AtEnd()) {
        if (!in.Take('T') && !in.Take('t') && !in.Take(' ')) return std::nullopt;
        if (!in.Digits(2, 2, hour) || !in.Take(':') || !in.Digits(2, 2, minute)) return std::nullopt;
        if (in.Take(':')) {
            if (!in.Digits(2, 2, second)) return std::nullopt;
            if (in.Take('.') || in.Take(',')) {
                std::string digits;
                while (IsAsciiDigit(in.Peek())) {
                    digits.push_back(in.Peek());
                    in.Take(in.Peek());
                }
                if (digits.empty()) return std::nullopt;
                fraction = FractionTicks(digits);
            }
        }
        if (in.Take('Z') || in.Take('z')) {
            reading.zone = Zone::Utc;
        } else if (in.Peek() == '+' || in.Peek() == '-') {
            if (!ReadOffset(in, false, 2, reading.offset)) return std::nullopt;
            reading.zone = Zone::Offset;
        }
    }
    if (!in.AtEnd()) return std::nullopt;
    const std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second, fraction);
    if (!ticks) return std::nullopt;
    reading.ticks = *ticks;
    return reading;
}

// UTC ticks of a reading with an offset, when they stay in range.
std::optional<int64_t> UtcTicks(const Reading& reading) {
    const int64_t utc = reading.ticks - reading.offset.Ticks();
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return std::nullopt;
    return utc;
}

std::optional<DateTime> AsUtcOrUnspecified(const Reading& reading, DateTimeKind kindWithoutZone) {
    switch (reading.zone) {
        case Zone::None:
            return DateTime(reading.ticks, kindWithoutZone);
        case Zone::Utc:
            return DateTime(reading.ticks, DateTimeKind::Utc);
        case Zone::Offset: {
            const std::optional<int64_t> utc = UtcTicks(reading);
            if (!utc) return std::nullopt;
            return DateTime(*utc, DateTimeKind::Utc);
        }
    }
    return std::nullopt;
}

std::size_t RepeatCount(std::string_view pattern, std::size_t i) {
    std::size_t n = 1;
    while (i + n < pattern.size() && pattern[i + n] == pattern[i])
        ++n;
    return n;
}

// Index of the name the text starts with, or -1.
template <std::size_t N>
int TakeName(Cursor& in, const std::string_view (&names)[N]) {
    for (std::size_t k = 0; k < N; ++k) {
        if (in.TakeIgnoringCase(names[k])) return static_cast<int>(k);
    }
    return -1;
}

struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fraction = 0;
    int hour12 = -1;     // from h, hh
    int afternoon = -1;  // from t, tt: 0 AM, 1 PM
    int dayOfWeek = -1;  // from ddd, dddd
    Zone zone = Zone::None;
    TimeSpan offset;
};

int TwoDigitYear(int value) {
    return value < 50 ? 2000 + value : 1900 + value;
}

// Reads one specifier run of `n` letters `c`; false when the text does not fit it.
bool ReadSpecifier(Cursor& in, char c, std::size_t n, Fields& f) {
    const int minDigits = n == 1 ? 1 : 2;
    switch (c) {
        case 'y':
            if (n <= 2) {
                if (!in.Digits(minDigits, 2, f.year)) return false;
                f.year = TwoDigitYear(f.year);
                return true;
            }
            return in.Digits(n <= 4 ? 4 : static_cast<int>(n), n <= 4 ? 4 : static_cast<int>(n), f.year);
        case 'M':
            if (n <= 2) return in.Digits(minDigits, 2, f.month);
            f.month = 1 + (n == 3 ? TakeName(in, calendar::kAbbreviatedMonthNames)
                                  : TakeName(in, calendar::kMonthNames));
            return f.month >= 1;
        case 'd':
            if (n <= 2) return in.Digits(minDigits, 2, f.day);
            f.dayOfWeek =
                n == 3 ? TakeName(in, calendar::kAbbreviatedDayNames) : TakeName(in, calendar::kDayNames);
            return f.dayOfWeek >= 0;
        case 'h':
            return in.Digits(minDigits, 2, f.hour12) && f.hour12 >= 1 && f.hour12 <= 12;
        case 'H':
            return in.Digits(minDigits, 2, f.hour);
        case 'm':
            return in.Digits(minDigits, 2, f.minute);
        case 's':
            return in.Digits(minDigits, 2, f.second);
        case 'f':
        case 'F': {
            if (n > 7) return false;
            std::string digits;
            const int width = static_cast<int>(n);
            while (static_cast<int>(digits.size()) < width && IsAsciiDigit(in.Peek())) {
                digits.push_back(in.Peek());
                in.Take(in.Peek());
            }
            if (c == 'f' && static_cast<int>(digits.size()) != width) return false;
            f.fraction = FractionTicks(digits);
            return true;
        }
        case 't':
            if (in.TakeIgnoringCase(n == 1 ? "A" : "AM")) {
                f.afternoon = 0;
            } else if (in.TakeIgnoringCase(n == 1 ? "P" : "PM")) {
                f.afternoon = 1;
            } else {
                return false;
            }
            return true;
        case 'z':
            f.zone = Zone::Offset;
            return ReadOffset(in, n >= 3, n == 1 ? 1 : 2, f.offset);
        default:
            return false;
    }
}

bool IsSpecifier(char c) {
    return std::string_view("yMdhHmsfFtz").find(c) != std::string_view::npos;
}

std::optional<Reading> ReadExact(std::string_view text, std::string_view pattern) {
    Cursor in(text);
    Fields f;
    bool single = false;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const std::size_t n = single ? 1 : RepeatCount(pattern, i);
        single = false;
        if (IsSpecifier(c)) {
            if (!ReadSpecifier(in, c, n, f)) return std::nullopt;
            i += n;
            continue;
        }
        switch (c) {
            case 'K':
                if (in.Take('Z') || in.Take('z')) {
                    f.zone = Zone::Utc;
                } else if (in.Peek() == '+' || in.Peek() == '-') {
                    if (!ReadOffset(in, false, 2, f.offset)) return std::nullopt;
                    f.zone = Zone::Offset;
                }
                ++i;
                break;
            case 'Z':
                if (!in.Take('Z')) return std::nullopt;
                f.zone = Zone::Utc;
                ++i;
                break;
            case '\'':
            case '"': {
                std::string literal;
                std::size_t j = i + 1;
                for (; j < pattern.size() && pattern[j] != c; ++j) {
                    if (pattern[j] == '\\' && ++j >= pattern.size()) return std::nullopt;
                    literal.push_back(pattern[j]);
                }
                if (j >= pattern.size() || !in.TakeExactly(literal)) return std::nullopt;
                i = j + 1;
                break;
            }
            case '\\':
                if (i + 1 >= pattern.size() || !in.Take(pattern[i + 1])) return std::nullopt;
                i += 2;
                break;
            case '%':
                if (i + 1 >= pattern.size() || pattern[i + 1] == '%') return std::nullopt;
                single = true;
                ++i;
                break;
            case '.':
                // A whole second is written without the point before its F digits; accept it missing.
                if (!in.Take('.')) {
                    if (i + 1 < pattern.size() && pattern[i + 1] == 'F') {
                        i += 1 + RepeatCount(pattern, i + 1);
                        break;
                    }
                    return std::nullopt;
                }
                ++i;
                break;
            default:
                if (!in.Take(c)) return std::nullopt;
                ++i;
                break;
        }
    }
    if (!in.AtEnd()) return std::nullopt;

    if (f.hour12 >= 0) {
        f.hour = f.hour12 % 12 + (f.afternoon == 1 ? 12 : 0);
    } else if (f.afternoon >= 0) {
        // A 24-hour reading with a designator must agree with it: "12:30 AM" is 00:30, "13:30 PM" is
        // nonsense.
        if (f.hour > 12) return std::nullopt;
        f.hour = f.hour % 12 + (f.afternoon == 1 ? 12 : 0);
    }
    const std::optional<int64_t> ticks =
        TicksOf(f.year, f.month, f.day, f.hour, f.minute, f.second, f.fraction);
    if (!ticks) return std::nullopt;
    if (f.dayOfWeek >= 0 && static_cast<int>(DateTime(*ticks).DayOfWeek()) != f.dayOfWeek)
        return std::nullopt;
    Reading reading;
    reading.ticks = *ticks;
    reading.zone = f.zone;
    reading.offset = f.offset;
    return reading;
}

}  // namespace

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    const std::optional<Reading> reading = ReadIso8601(text);
    if (!reading) return std::nullopt;
    return AsUtcOrUnspecified(*reading, DateTimeKind::Unspecified);
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    const std::optional<Reading> reading = ReadIso8601(text);
    if (!reading) return std::nullopt;
    if (reading->zone != Zone::Offset) return AsUtcOrUnspecified(*reading, DateTimeKind::Unspecified);
    const std::optional<int64_t> utc = UtcTicks(*reading);
    if (!utc) return std::nullopt;
    return DateTime(*utc, DateTimeKind::Utc).ToLocalTime();
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern,
                                             DateTimeKind kindWithoutZone) {
    const std::optional<Reading> reading = ReadExact(text, pattern);
    if (!reading) return std::nullopt;
    return AsUtcOrUnspecified(*reading, kindWithoutZone);
}

}  // namespace engine
