#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One league of the title data "Leagues"; its counts, bonus and prizes join with the leagues.
struct LeagueConfiguration {
    std::string Name;
    // Names the league's background picture.
    std::string Image;
};
ENGINE_RECORD(LeagueConfiguration, Name, Image);

}  // namespace courtrover
