#pragma once

#include <cstdint>
#include <string>

#include "account/GameEnginePlayerAccountProfile.h"

namespace courtrover {

enum class GameEnginePlayerAccountGender : int32_t { Unknown = 0, Male = 1, Female = 2 };

// The game's profile: what the whole game reads of a player, from the statistics and the read-only data.
class PlayerAccountProfile : public GameEnginePlayerAccountProfile {
public:
    explicit PlayerAccountProfile(bool isLocalUser = false) : GameEnginePlayerAccountProfile(isLocalUser) {}

    // The back end's statistics "XP", "League", "SP" and "Tier" (1 when it has none).
    int32_t xp() const;
    int32_t league() const;
    int32_t sp() const;
    int32_t tier() const;
    // The rank the XP reaches in the title data's table.
    int32_t rank() const;
    // The read-only Location's country code, "ROW" when there is none.
    std::string countryCode() const;
    GameEnginePlayerAccountGender Gender() const;
};

}  // namespace courtrover
