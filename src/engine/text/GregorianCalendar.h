#pragma once

// Calendar arithmetic shared by DateTime's arithmetic, formatting and parsing (internal to the text module).

#include <cstdint>
#include <string_view>

namespace engine::calendar {

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear;
};

bool IsLeapYear(int year);
// 0 when the year or month is out of range.
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);
// Days from 0001-01-01 to a valid date.
int64_t DaysFromDate(int year, int month, int day);
CivilDate DateFromDays(int64_t days);

// Invariant-culture names, indexed by month - 1 and by day of week (Sunday 0).
extern const std::string_view kMonthNames[12];
extern const std::string_view kAbbreviatedMonthNames[12];
extern const std::string_view kDayNames[7];
extern const std::string_view kAbbreviatedDayNames[7];

}  // namespace engine::calendar
