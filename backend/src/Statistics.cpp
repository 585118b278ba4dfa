/*
 * Turns moments into numbered reset periods (UTC days, weeks from Monday, calendar months) and
 * derives from them which version of a statistic is current. A version is the number of period
 * boundaries passed since the statistic's origin, so it is worked out anew from the store's clock
 * on each call. The settings, parsed from JSON, give the reset kind by name, and a name they lack
 * never resets. Reading leaves a statistic without an origin as it is, while writing first has the
 * store start it.
 */
#include "backend/Statistics.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/Json.h"
#include "backend/Store.h"

namespace courtrover::backend {

namespace {

constexpr int64_t kDayMs = 24LL * 3600 * 1000;
// 1970-01-01 was a Thursday: Mondays fall three days before each multiple of seven days.
constexpr int64_t kMondayOffsetMs = 3 * kDayMs;

// Rounds down where C++ division rounds toward zero, so moments before 1970 fall in the right
// period: -1 by 7 gives quotient 0, and as 0 > -1 the result is -1. The divisor must be positive.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

// The number of the reset period that holds the moment.
int64_t Period(StatisticReset reset, int64_t ms) {
    using namespace std::chrono;
    switch (reset) {
        case StatisticReset::None:
            return 0;
        case StatisticReset::Daily:
            return FloorDiv(ms, kDayMs);
        // Sunday 1970-01-04 is day 3 and gives 6 / 7 = 0; Monday is day 4 and gives 7 / 7 = 1.
        case StatisticReset::Weekly:
            return FloorDiv(ms + kMondayOffsetMs, 7 * kDayMs);
        case StatisticReset::Monthly: {
            const year_month_day date{sys_days{days{FloorDiv(ms, kDayMs)}}};
            // Months are numbered without a gap across years, so periods can be subtracted:
            // December 1969 is 23639, January 1970 is 23640.
            return static_cast<int64_t>(static_cast<int>(date.year())) * 12 +
                   static_cast<int64_t>(static_cast<unsigned>(date.month())) - 1;
        }
    }
    return 0;
}

// The inverse of Period: the first millisecond of the period with that number. The two must change
// together, or versions and their start times drift apart.
int64_t PeriodStartMs(StatisticReset reset, int64_t period) {
    using namespace std::chrono;
    switch (reset) {
        case StatisticReset::None:
            return 0;
        case StatisticReset::Daily:
            return period * kDayMs;
        case StatisticReset::Weekly:
            return period * 7 * kDayMs - kMondayOffsetMs;
        case StatisticReset::Monthly: {
            // Period 23651 gives year 1970 and remainder 11, so month 12; 23652 gives 1971, month
            // 1.
            const int64_t year = FloorDiv(period, 12);
            const auto month = static_cast<unsigned>(period - year * 12 + 1);
            const sys_days first{std::chrono::year{static_cast<int>(year)} / std::chrono::month{month} / 1};
            return static_cast<int64_t>(first.time_since_epoch().count()) * kDayMs;
        }
    }
    return 0;
}

std::optional<StatisticReset> ResetNamed(std::string_view name) {
    if (name == "None") return StatisticReset::None;
    if (name == "Daily") return StatisticReset::Daily;
    if (name == "Weekly") return StatisticReset::Weekly;
    if (name == "Monthly") return StatisticReset::Monthly;
    return std::nullopt;
}

bool Refuse(std::string* error, std::string problem) {
    if (error) *error = std::move(problem);
    return false;
}

}  // namespace

// One bad entry refuses the whole text, with its index in the problem; a missing "Statistics" list
// is valid and gives empty settings.
std::optional<StatisticSettings> StatisticSettings::FromText(std::string_view text, std::string* error) {
    const auto json = ParseJson(text);
    if (!json || !json->is_object()) {
        Refuse(error, "not a JSON object");
        return std::nullopt;
    }
    StatisticSettings settings;
    const auto list = json->find("Statistics");
    if (list == json->end()) return settings;
    if (!list->is_array()) {
        Refuse(error, "Statistics: expected an array");
        return std::nullopt;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string path = "Statistics[" + std::to_string(i) + "]";
        const auto name = entry.is_object() ? entry.find("Name") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string() ||
            name->get_ref<const std::string&>().empty()) {
            Refuse(error, path + ".Name: expected a non-empty text");
            return std::nullopt;
        }
        const auto reset = entry.find("Reset");
        // An absent "Reset" means None, but one that is present and not a text, null included, is
        // refused.
        const std::optional<StatisticReset> kind =
            reset == entry.end()
                ? std::optional(StatisticReset::None)
                : (reset->is_string() ? ResetNamed(reset->get_ref<const std::string&>()) : std::nullopt);
        if (!kind) {
            Refuse(error, path + ".Reset: expected None, Daily, Weekly or Monthly");
            return std::nullopt;
        }
        // For a name listed twice the later entry wins.
        settings.resets_.insert_or_assign(name->get<std::string>(), *kind);
    }
    return settings;
}

std::optional<StatisticSettings> StatisticSettings::Load(const std::string& dataDirectory,
                                                         std::string* error) {
    const std::filesystem::path path = std::filesystem::path(dataDirectory) / "statistics.json";
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) return StatisticSettings{};
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    std::string problem;
    // A file that did not open leaves the problem empty, which the next line words as "cannot be
    // read".
    auto settings = file ? FromText(content.str(), &problem) : std::nullopt;
    if (!settings && error) *error = path.string() + ": " + (problem.empty() ? "cannot be read" : problem);
    return settings;
}

StatisticReset StatisticSettings::ResetOf(std::string_view name) const {
    const auto found = resets_.find(name);
    return found == resets_.end() ? StatisticReset::None : found->second;
}

namespace statistic_versions {

// Counts boundaries crossed, not time elapsed: with a daily reset, an origin at 23:00 and a moment
// two hours later give version 1. A clock behind the origin gives 0.
int64_t At(StatisticReset reset, int64_t originMs, int64_t nowMs) {
    const int64_t passed = Period(reset, nowMs) - Period(reset, originMs);
    return passed > 0 ? passed : 0;
}

// Version 0 starts at the origin itself, usually mid-period; later versions start on a boundary.
// With a weekly reset and an origin on Wednesday 1970-01-07, version 1 starts on Monday
// 1970-01-12.
int64_t StartMs(StatisticReset reset, int64_t originMs, int64_t version) {
    if (version <= 0 || reset == StatisticReset::None) return originMs;
    return PeriodStartMs(reset, Period(reset, originMs) + version);
}

// The result is later than the given moment even when that is itself a boundary.
std::optional<int64_t> NextResetMs(StatisticReset reset, int64_t nowMs) {
    if (reset == StatisticReset::None) return std::nullopt;
    return PeriodStartMs(reset, Period(reset, nowMs) + 1);
}

}  // namespace statistic_versions

std::optional<int32_t> ReadStatistic(StoreTransaction& store, const StatisticSettings& settings,
                                     std::string_view playerId, std::string_view name) {
    const StatisticNow now = CurrentStatistic(store, settings, name);
    if (!now.version) return std::nullopt;
    return store.Statistic(playerId, name, *now.version);
}

StatisticNow CurrentStatistic(StoreTransaction& store, const StatisticSettings& settings,
                              std::string_view name) {
    StatisticNow now;
    const StatisticReset reset = settings.ResetOf(name);
    now.nextResetMs = statistic_versions::NextResetMs(reset, store.Now());
    now.originMs = store.StatisticOrigin(name);
    // Without an origin the version stays empty, though the next reset is still filled in.
    if (now.originMs) now.version = statistic_versions::At(reset, *now.originMs, store.Now());
    return now;
}

bool WriteStatistic(StoreTransaction& store, const StatisticSettings& settings, std::string_view playerId,
                    std::string_view name, int32_t value) {
    // The origin must exist before the version can be counted from it, so this comes first.
    const std::optional<int64_t> origin = store.StartStatistic(name);
    if (!origin) return false;
    const int64_t version = statistic_versions::At(settings.ResetOf(name), *origin, store.Now());
    return store.SetStatistic(playerId, name, version, value);
}

}  // namespace courtrover::backend
