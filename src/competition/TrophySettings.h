#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountEligible.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// One trophy the title data offers.
struct TrophyConfiguration : GameEnginePlayerAccountEligible {
    std::string ID;
    int32_t Rarity = 0;
    bool IsSeasonal = false;
    std::string DisplayName;
};
ENGINE_RECORD_FIELDS(TrophyConfiguration, engine::JsonFlags::None, COURTROVER_ELIGIBLE_FIELDS,
                     ENGINE_FIELD(ID), ENGINE_FIELD(Rarity), ENGINE_FIELD(IsSeasonal),
                     ENGINE_FIELD(DisplayName));

// The title data "Trophies".
struct TrophySettings {
    static constexpr const char* kKey = "Trophies";

    std::vector<TrophyConfiguration> Trophies;
};
ENGINE_RECORD(TrophySettings, Trophies);

// One trophy the player holds, as the back end records it.
struct Trophy {
    std::string TrophyID;
    // How many times the player won it.
    int32_t Amount = 0;
    // ISO-8601 UTC: when first and last won.
    std::optional<std::string> First;
    std::optional<std::string> Last;
    std::string Reason;
    // Not yet seen on the trophy screen.
    bool IsNew = false;
};
ENGINE_RECORD(Trophy, TrophyID, Amount, First, Last, Reason, IsNew);

// The read-only user data "Trophies".
struct TrophiesInstances {
    static constexpr const char* kKey = "Trophies";

    std::vector<Trophy> Trophies;
};
ENGINE_RECORD(TrophiesInstances, Trophies);

// One trophy of the cabinet: the title data's setting of its id and the player's record of it.
struct TrophyEntry {
    std::string TrophyID;
    std::optional<Trophy> trophy;
    std::optional<TrophyConfiguration> trophySetting;

    // The setting's display name, else the id.
    std::string GetDisplayName() const;
};

}  // namespace courtrover
