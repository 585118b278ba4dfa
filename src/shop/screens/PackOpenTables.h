#pragma once

// The pack-opening screen's look that the build's data sets: the background and stripe colours of each
// rarity and the result grid's layouts, read from data/resources/PopupPackOpen.json.

#include <string>
#include <string_view>
#include <vector>

#include "shop/screens/PackOpenVisuals.h"

namespace courtrover {

struct PackOpenTables {
    // One a rarity, indexed by its number. A rarity the table lacks, or gives wrongly, takes the common
    // one's colours; a wrong common one takes plain night blue.
    std::vector<PackOpenColorScheme> colorSchemes;
    // In order of preference; only the valid ones.
    std::vector<PackOpenGridSetting> gridSettings;
    // What was wrong with the table, one line each, already logged.
    std::vector<std::string> problems;

    static constexpr const char* kResource = "PopupPackOpen";

    // The build's table, read once a run.
    static const PackOpenTables& Shipped();
    // A table from its text; every problem is logged as an error naming the entry.
    static PackOpenTables FromText(std::string_view text);
};

}  // namespace courtrover
