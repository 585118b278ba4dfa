#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One avatar the back end records as the player's.
struct AvatarInstanceConfiguration {
    std::string ItemID;
};
ENGINE_RECORD(AvatarInstanceConfiguration, ItemID);

// The read-only "Avatars": what the back end records as owned.
struct AvatarsConfiguration {
    std::optional<std::vector<AvatarInstanceConfiguration>> Avatars;
};
ENGINE_RECORD(AvatarsConfiguration, Avatars);

}  // namespace courtrover
