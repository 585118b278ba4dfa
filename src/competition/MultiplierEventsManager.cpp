#include "competition/MultiplierEventsManager.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/text/DateTime.h"

namespace courtrover {

namespace {

std::optional<engine::DateTime> ReadDate(const engine::Json& event, const char* key) {
    const auto found = event.find(key);
    if (found == event.end() || !found->is_string()) return std::nullopt;
    return engine::DateTime::ParseIso8601(found->get<std::string>());
}

}  // namespace

int32_t MultiplierEventsManager::GetUserDataSeasonPassPointsMultiplier() const {
    if (!multiplierEvent || !multiplierEvent->is_object()) return 1;
    const auto start = ReadDate(*multiplierEvent, "StartDate");
    const auto end = ReadDate(*multiplierEvent, "EndDate");
    const engine::DateTime now = engine::Time::UtcNow();
    if (!start || !end || now < *start || *end < now) return 1;
    const auto multiplier = multiplierEvent->find("SeasonPassPointsMultiplier");
    if (multiplier == multiplierEvent->end() || !multiplier->is_number_integer()) return 1;
    const int64_t value = multiplier->get<int64_t>();
    return value >= 2 && value <= INT32_MAX ? static_cast<int32_t>(value) : 1;
}

}  // namespace courtrover
