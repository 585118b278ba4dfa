#include "engine/text/GregorianCalendar.h"

namespace engine::calendar {

namespace {

constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr int64_t kDaysPerYear = 365;
constexpr int64_t kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int64_t kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int64_t kDaysPer400Years = kDaysPer100Years * 4 + 1;

const int* DaysToMonth(int year) {
    return IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
}

}  // namespace

const std::string_view kMonthNames[12] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
const std::string_view kAbbreviatedMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::string_view kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
const std::string_view kAbbreviatedDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const int* table = DaysToMonth(year);
    return table[month] - table[month - 1];
}

bool IsValidDate(int year, int month, int day) {
    return day >= 1 && day <= DaysInMonth(year, month);
}

int64_t DaysFromDate(int year, int month, int day) {
    const int64_t y = year - 1;
    return y * kDaysPerYear + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
}

CivilDate DateFromDays(int64_t days) {
    int64_t n = days;
    const int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int64_t y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / kDaysPerYear;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * kDaysPerYear;

    CivilDate date{};
    date.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    date.dayOfYear = static_cast<int>(n) + 1;
    const int* table = DaysToMonth(date.year);
    int month = 1;
    while (n >= table[month])
        ++month;
    date.month = month;
    date.day = static_cast<int>(n) - table[month - 1] + 1;
    return date;
}

}  // namespace engine::calendar
