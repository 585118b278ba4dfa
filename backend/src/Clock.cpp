/*
 * Reads the system time and converts between milliseconds since 1970 in UTC and ISO 8601 text. The
 * functions share no state. FormatUtc writes exactly three decimals and a "Z", a form ParseUtc
 * reads back to the same number for four-digit years; ParseUtc also takes a space for the "T" and
 * any number of decimals.
 */
#include "backend/Clock.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "Service.h"

namespace courtrover::backend {

int64_t SystemClock::NowMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Rounds down to the day, so times before 1970 come out right too: -1 gives
// "1969-12-31T23:59:59.999Z".
std::string FormatUtc(int64_t milliseconds) {
    using namespace std::chrono;
    const sys_time<std::chrono::milliseconds> time{std::chrono::milliseconds(milliseconds)};
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

namespace {
// Reads `count` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
    // This bounds check lets ParseUtc ask for every field before it knows the text's length.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}
}  // namespace

std::optional<int64_t> ParseUtc(std::string_view text) {
    using namespace std::chrono;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    // The size test stands before the separator tests, so the indexing stays within the text; 20
    // is the shortest form, "2024-01-02T03:04:05Z".
    if (!year || !month || !day || !hour || !minute || !second || text.size() < 20 || text[4] != '-' ||
        text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                              std::chrono::day(static_cast<unsigned>(*day))};
    // Refuses dates such as February 30, and a leap second's 60.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    size_t at = 19;
    int64_t fractionMs = 0;
    if (text[at] == '.') {
        ++at;
        // Digits past the third add nothing, as the scale reaches 0: ".5" gives 500, ".1239" gives
        // 123.
        int64_t scale = 100;
        const size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            fractionMs += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == start) return std::nullopt;
    }
    // The "Z" must be the last character, so offsets and trailing text are refused.
    if (at + 1 != text.size() || text[at] != 'Z') return std::nullopt;
    const auto midnight = sys_days{date}.time_since_epoch();
    return duration_cast<milliseconds>(midnight).count() + ((*hour * 60LL + *minute) * 60 + *second) * 1000 +
           fractionMs;
}

}  // namespace courtrover::backend
