#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace courtrover::backend {

class StoreTransaction;

// When a statistic starts a new version (a new leaderboard cycle): never, or at each UTC midnight, Monday
// midnight, or first of the month.
enum class StatisticReset { None, Daily, Weekly, Monthly };

// The statistics' resets, from data/statistics.json: {"Statistics":[{"Name":"XP","Reset":"None"},...]}.
// A statistic the file does not name never resets.
class StatisticSettings {
public:
    // A missing file names no statistic; a broken one is refused with the file and the field.
    static std::optional<StatisticSettings> Load(const std::string& dataDirectory, std::string* error);
    static std::optional<StatisticSettings> FromText(std::string_view text, std::string* error);

    StatisticReset ResetOf(std::string_view name) const;

private:
    std::map<std::string, StatisticReset, std::less<>> resets_;
};

// The version arithmetic on the back end's clock (milliseconds since 1970 UTC). Version 0 begins when the
// statistic gets its first value (its origin); each reset after that begins the next version.
namespace statistic_versions {

int64_t At(StatisticReset reset, int64_t originMs, int64_t nowMs);
int64_t StartMs(StatisticReset reset, int64_t originMs, int64_t version);
// The next reset after now; nothing for a statistic that never resets.
std::optional<int64_t> NextResetMs(StatisticReset reset, int64_t nowMs);

}  // namespace statistic_versions

// A statistic as it stands now: its current version (none before its first value) and when the next reset
// comes.
struct StatisticNow {
    std::optional<int64_t> version;
    std::optional<int64_t> originMs;
    std::optional<int64_t> nextResetMs;
};
StatisticNow CurrentStatistic(StoreTransaction& store, const StatisticSettings& settings,
                              std::string_view name);

// A player's value of the statistic's current version; none before his first value (or while the
// statistic has none).
std::optional<int32_t> ReadStatistic(StoreTransaction& store, const StatisticSettings& settings,
                                     std::string_view playerId, std::string_view name);

// Sets a player's value of the statistic's current version (starting the statistic at its first value):
// what the server functions that change statistics call.
bool WriteStatistic(StoreTransaction& store, const StatisticSettings& settings, std::string_view playerId,
                    std::string_view name, int32_t value);

}  // namespace courtrover::backend
