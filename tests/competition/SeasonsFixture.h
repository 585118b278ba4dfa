#pragma once

// Seasons as the title data brings them, dated around the harness's clock, and a road built from its steps'
// points.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "competition/SeasonsManager.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"

namespace seasonstest {

using courtrover::CardPack;
using courtrover::SeasonConfiguration;
using courtrover::SeasonConfigurationLane;
using courtrover::SeasonConfigurationReward;

inline engine::DateTime Now() {
    return engine::Time::UtcNow();
}

// A season running from startHours to endHours around now, its collect window two hours more.
inline SeasonConfiguration SeasonAt(const std::string& id, double startHours, double endHours) {
    SeasonConfiguration season;
    season.ID = id;
    season.Name = "SUMMER";
    season.StartDate = Now().AddSeconds(startHours * 3600);
    season.EndDate = Now().AddSeconds(endHours * 3600);
    season.ExpireDate = season.EndDate.AddSeconds(2 * 3600);
    return season;
}

// A lane of that many packs, each holding one coin card.
inline SeasonConfigurationLane Lane(int packs) {
    SeasonConfigurationLane lane;
    for (int i = 0; i < packs; ++i) {
        CardPack pack;
        pack.Content.push_back({});
        pack.Content.back().Type = "Currency";
        lane.CardPacks.emplace_back(pack);
    }
    return lane;
}

// Steps of these points, each with a free and a premium lane of packsPerLane packs; the last is the end of
// the road.
inline std::vector<SeasonConfigurationReward> Road(const std::vector<int32_t>& points, int packsPerLane = 1) {
    std::vector<SeasonConfigurationReward> road;
    for (int32_t p : points) {
        SeasonConfigurationReward step;
        step.Points = p;
        step.Skip = 20;
        step.Lanes = std::vector<SeasonConfigurationLane>{Lane(packsPerLane), Lane(packsPerLane)};
        road.push_back(std::move(step));
    }
    if (!road.empty()) road.back().EndOfRoad = true;
    return road;
}

// The manager takes these seasons as the title data's, prepared as its title data prepares them.
inline courtrover::SeasonsManager& Configure(std::vector<SeasonConfiguration> seasons, int32_t minRank = 0) {
    courtrover::SeasonsManager& manager = *courtrover::SeasonsManager::Instance();
    courtrover::SeasonsConfiguration configuration;
    configuration.MinRank = minRank;
    configuration.Seasons = std::move(seasons);
    for (SeasonConfiguration& season : configuration.Seasons) {
        season.StartDateOriginal = season.StartDate;
        season.EndDateOriginal = season.EndDate;
        season.ExpireDateOriginal = season.ExpireDate;
        season.PrepareSeason();
    }
    manager.seasonsConfiguration = std::move(configuration);
    return manager;
}

// The player joined the active season with that id.
inline courtrover::Season& Join(const std::string& id, bool premium = false,
                                std::optional<std::vector<uint32_t>> redeemed = std::nullopt) {
    courtrover::SeasonsManager& manager = *courtrover::SeasonsManager::Instance();
    courtrover::Season season;
    season.SeasonID = id;
    season.IsPremium = premium;
    season.Redeemed = std::move(redeemed);
    manager.UpdateSeason(season);
    return *manager.joinedSeason;
}

}  // namespace seasonstest
