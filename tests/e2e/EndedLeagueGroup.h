#pragma once

// A league group of the first cycle, long ended, stored for a player: its nineteen members scored nothing
// while he won 500 leader points, so the back end's first look at it promotes him from the first place.

#include <string>

#include "backend/Store.h"
#include "engine/data/Json.h"

namespace e2e {

inline void StoreEndedLeagueGroup(courtrover::backend::StoreTransaction& store, const std::string& player) {
    engine::Json members = engine::Json::array();
    for (int i = 1; i < 20; ++i)
        members.push_back({{"PlayFabId", "M" + std::to_string(i)},
                           {"DisplayName", "ACE " + std::to_string(i)},
                           {"PointsPerHour", 0},
                           {"XP", 0},
                           {"Rank", 1}});
    store.SetUserData(
        player, courtrover::backend::DataScope::ReadOnly, "League",
        engine::Json{{"Cycle", 0}, {"ActiveLeague", 0}, {"Score", 500}, {"Members", members}}.dump());
}

}  // namespace e2e
