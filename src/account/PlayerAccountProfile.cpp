/*
 * Reads the game's values of a player out of the statistics map and the read-only data. Each
 * getter looks its value up afresh, so a changed statistic shows at the next call and a missing
 * one gives the default. The rank is worked out from the XP at each call.
 */
#include "account/PlayerAccountProfile.h"

#include "account/RankDefinition.h"

namespace courtrover {

namespace {

int32_t Statistic(const engine::OrderedMap<std::string, int32_t>& statistics, const std::string& key,
                  int32_t defaultValue) {
    const auto found = statistics.find(key);
    return found != statistics.end() ? found->second : defaultValue;
}

}  // namespace

int32_t PlayerAccountProfile::xp() const {
    return Statistic(userStatistics, "XP", 0);
}

int32_t PlayerAccountProfile::league() const {
    return Statistic(userStatistics, "League", 0);
}

int32_t PlayerAccountProfile::sp() const {
    return Statistic(userStatistics, "SP", 0);
}

int32_t PlayerAccountProfile::tier() const {
    return Statistic(userStatistics, "Tier", 1);
}

int32_t PlayerAccountProfile::rank() const {
    return RankDefinition::GetRankInfo(xp()).rank;
}

std::string PlayerAccountProfile::countryCode() const {
    const auto& location = userReadOnlyData.Location;
    // A Location that is there but has an empty code also counts as none.
    if (!location || location->country.code.empty()) return "ROW";
    return location->country.code;
}

GameEnginePlayerAccountGender PlayerAccountProfile::Gender() const {
    const auto& gender = userReadOnlyData.Gender;
    // The comparison is exact: "male" gives Unknown.
    if (gender && gender->Gender == "Male") return GameEnginePlayerAccountGender::Male;
    if (gender && gender->Gender == "Female") return GameEnginePlayerAccountGender::Female;
    return GameEnginePlayerAccountGender::Unknown;
}

}  // namespace courtrover
