#pragma once

#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The records of the maker's IP-to-country service. They live with the account, which keeps the player's
// country (the login's look-up, the read-only data's copy) and reads it for the profile and the ads consent.
class GameEngineTallpineLocationService {
public:
    struct Country {
        // An ISO country code; "ROW" (rest of the world) while unknown.
        std::string code = "ROW";
        std::optional<std::string> region;
    };
    struct Location {
        Country country;
    };
};
ENGINE_RECORD(GameEngineTallpineLocationService::Country, code, region);
ENGINE_RECORD(GameEngineTallpineLocationService::Location, country);

}  // namespace courtrover
