// DateTime's text forms: standard and custom patterns in the invariant culture.

#include <cstdlib>

#include "engine/text/DateTime.h"
#include "engine/text/GregorianCalendar.h"
#include "engine/text/TimeZone.h"

namespace engine {

namespace {

// The width is a minimum, so longer numbers are written whole. The value must not be negative,
// because the zeros would land in front of its sign.
void AppendPadded(std::string& out, int64_t value, int minDigits) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out.append(digits);
}

std::size_t RepeatCount(std::string_view pattern, std::size_t i) {
    std::size_t n = 1;
    while (i + n < pattern.size() && pattern[i + n] == pattern[i])
        ++n;
    return n;
}

// Unspecified is treated like Local here, so z writes the local offset for it although K writes
// nothing.
TimeSpan OffsetOf(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) return TimeSpan::Zero();
    return GetTimeZoneProvider()->GetUtcOffsetForLocal(value.Ticks());
}

// The sign is taken from the total minutes, not the hours, so an offset of -30 minutes keeps its
// minus. -210 minutes gives "-3", "-03" or "-03:30" for widths 1, 2 and 3; larger widths act as 3.
void AppendOffset(std::string& out, TimeSpan offset, std::size_t width) {
    const int64_t totalMinutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out.push_back(totalMinutes < 0 ? '-' : '+');
    const int64_t magnitude = std::llabs(totalMinutes);
    AppendPadded(out, magnitude / 60, width >= 2 ? 2 : 1);
    if (width >= 3) {
        out.push_back(':');
        AppendPadded(out, magnitude % 60, 2);
    }
}

// The quoted text that starts at `open`, with "\" escapes; nothing when it is not terminated.
std::optional<std::size_t> AppendQuoted(std::string& out, std::string_view pattern, std::size_t open) {
    const char quote = pattern[open];
    for (std::size_t i = open + 1; i < pattern.size(); ++i) {
        // Only the quote character that opened the text closes it, so the other kind can stand
        // inside as a literal. The result is the index just past the closing quote, where the
        // caller resumes.
        if (pattern[i] == quote) return i + 1;
        if (pattern[i] == '\\') {
            if (++i >= pattern.size()) return std::nullopt;
        }
        out.push_back(pattern[i]);
    }
    return std::nullopt;
}

// Walks the pattern one run of equal characters at a time. Specifiers leave the switch by break
// and skip their whole run; cases that set i themselves use continue, or the run length would be
// added on top. A malformed pattern gives nothing, and the text built so far is dropped.
std::optional<std::string> FormatPattern(const DateTime& value, std::string_view pattern) {
    const calendar::CivilDate date = calendar::DateFromDays(value.Ticks() / TimeSpan::TicksPerDay);
    const int hour = value.Hour();
    const int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;

    std::string out;
    bool single = false;  // after "%": the next specifier counts once
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // After "%" the run is cut to one character and the rest is read afresh: on the 5th, "dd"
        // writes "05" but "%dd" writes "55".
        const std::size_t n = single ? 1 : RepeatCount(pattern, i);
        single = false;
        switch (c) {
            case 'd':
                if (n <= 2) {
                    AppendPadded(out, date.day, static_cast<int>(n));
                } else {
                    // The name table is indexed by the enum's values, so it has to start with
                    // Sunday.
                    const auto dayOfWeek = static_cast<int>(value.DayOfWeek());
                    out.append(n == 3 ? calendar::kAbbreviatedDayNames[dayOfWeek]
                                      : calendar::kDayNames[dayOfWeek]);
                }
                break;
            case 'M':
                if (n <= 2) {
                    AppendPadded(out, date.month, static_cast<int>(n));
                } else {
                    out.append(n == 3 ? calendar::kAbbreviatedMonthNames[date.month - 1]
                                      : calendar::kMonthNames[date.month - 1]);
                }
                break;
            case 'y':
                if (n <= 2) {
                    // One or two y's keep only the last two digits: 2005 gives "5" and "05". From
                    // three on the full year is padded, so "yyyyy" gives "02005".
                    AppendPadded(out, date.year % 100, static_cast<int>(n));
                } else {
                    AppendPadded(out, date.year, static_cast<int>(n));
                }
                break;
            case 'h':
                // Hours 0 and 12 both read 12 on the twelve-hour clock.
                AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1);
                break;
            case 'H':
                AppendPadded(out, hour, n >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendPadded(out, value.Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                AppendPadded(out, value.Second(), n >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                // A tick is a ten-millionth of a second, so there is no eighth digit to write.
                if (n > 7) return std::nullopt;
                std::string digits;
                // Padding to seven digits must come before the cut, or leading zeros would be
                // lost: 50 ms is 500,000 ticks, "0500000", so "ff" gives "05". Cutting instead of
                // rounding means .999 with "f" stays "9" and never carries into the seconds.
                AppendPadded(digits, fraction, 7);
                digits.resize(n);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0')
                        digits.pop_back();
                    // A whole second writes neither digits nor the point before them.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out.append(digits);
                break;
            }
            case 't':
                if (n == 1) {
                    out.push_back(hour < 12 ? 'A' : 'P');
                } else {
                    out.append(hour < 12 ? "AM" : "PM");
                }
                break;
            case 'g':
                out.append("A.D.");
                break;
            case 'K':
                if (value.Kind() == DateTimeKind::Utc) {
                    out.push_back('Z');
                } else if (value.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, OffsetOf(value), 3);
                }
                // K does not form runs, so "KK" writes the zone twice.
                i += 1;
                continue;
            case 'z':
                AppendOffset(out, OffsetOf(value), n);
                break;
            case '\'':
            case '"': {
                const std::optional<std::size_t> next = AppendQuoted(out, pattern, i);
                if (!next) return std::nullopt;
                i = *next;
                continue;
            }
            case '\\':
                if (i + 1 >= pattern.size()) return std::nullopt;
                out.push_back(pattern[i + 1]);
                i += 2;
                continue;
            case '%':
                // "%" needs a specifier after it, so one at the end of the pattern or a second "%"
                // makes the pattern invalid.
                if (i + 1 >= pattern.size() || pattern[i + 1] == '%') return std::nullopt;
                single = true;
                i += 1;
                continue;
            default:
                // ":" and "/" are the invariant separators, which are the characters themselves.
                out.push_back(c);
                i += 1;
                continue;
        }
        i += n;
    }
    return out;
}

}  // namespace

std::string DateTime::ToString() const {
    // The dereference relies on "G" being a known standard format whose pattern is always valid.
    // ToString(format) falls back to this too, so a change that let "G" fail would break both.
    return *TryToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    if (auto text = TryToString(format)) return *std::move(text);
    return ToString();
}

std::optional<std::string> DateTime::TryToString(std::string_view format) const {
    if (format.empty()) format = "G";
    // Length decides the meaning: a single character is a standard format, anything longer a
    // custom pattern. For 1 May 2024 "d" gives "05/01/2024", while "%d" gives "1".
    if (format.size() > 1) return FormatPattern(*this, format);
    switch (format[0]) {
        case 'd':
            return FormatPattern(*this, "MM/dd/yyyy");
        case 'D':
            return FormatPattern(*this, "dddd, dd MMMM yyyy");
        case 'f':
            return FormatPattern(*this, "dddd, dd MMMM yyyy HH:mm");
        case 'F':
            return FormatPattern(*this, "dddd, dd MMMM yyyy HH:mm:ss");
        case 'g':
            return FormatPattern(*this, "MM/dd/yyyy HH:mm");
        case 'G':
            return FormatPattern(*this, "MM/dd/yyyy HH:mm:ss");
        case 'm':
        case 'M':
            return FormatPattern(*this, "MMMM dd");
        case 'o':
        case 'O':
            // The separators are quoted so that they stay literal. K at the end lets the text
            // carry the kind: "Z", a local offset, or nothing.
            return FormatPattern(*this, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK");
        case 'r':
        case 'R': {
            // The text ends in a literal GMT, so a local time is converted first; an unspecified
            // one is written as it stands.
            const DateTime utc = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
            return FormatPattern(utc, "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'");
        }
        case 's':
            return FormatPattern(*this, "yyyy'-'MM'-'dd'T'HH':'mm':'ss");
        case 't':
            return FormatPattern(*this, "HH:mm");
        case 'T':
            return FormatPattern(*this, "HH:mm:ss");
        case 'u':
            return FormatPattern(*this, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
        case 'U':
            // Unlike "r", this also converts an unspecified time, which ToUniversalTime takes as
            // local.
            return FormatPattern(ToUniversalTime(), "dddd, dd MMMM yyyy HH:mm:ss");
        case 'y':
        case 'Y':
            return FormatPattern(*this, "yyyy MMMM");
        default:
            // Other single characters fail even when they are custom specifiers, such as "H";
            // those need the "%H" form.
            return std::nullopt;
    }
}

}  // namespace engine
