#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// A prize of a league by final position, from 1, both ends included; shown only, the back end grants it.
struct LeagueConfigurationPrize {
    int32_t RankMin = 0;
    int32_t RankMax = 0;
    courtrover::CardPack CardPack;
};
ENGINE_RECORD(LeagueConfigurationPrize, RankMin, RankMax, CardPack);

// One league of the title data "Leagues", lowest first.
struct LeagueConfiguration {
    std::string Name;
    // Names the league's pictures ("League/" and "LeagueBack/").
    std::string Image;
    // Percentages of the group's entries demoted and promoted at the cycle's end.
    int32_t Demote = 0;
    int32_t Promote = 0;
    // Percent more in every card pack while in this league; 0 in the starting league.
    int32_t CardPackBonus = 0;
    std::vector<LeagueConfigurationPrize> Prizes;

    // "STARTING LEAGUE", or the bonus the league gives, translated.
    std::string TextBonus() const;
    // The position (from 1) of a group of `count` entries is promoted; at least one place is while the
    // league promotes at all.
    bool WillPromote(int32_t rank, int32_t count) const;
    // It is demoted: the bottom places the percentage covers, none below one whole place, and never a
    // promoted one.
    bool WillDemote(int32_t rank, int32_t count) const;
};
ENGINE_RECORD(LeagueConfiguration, Name, Image, Demote, Promote, CardPackBonus, Prizes);

}  // namespace courtrover
