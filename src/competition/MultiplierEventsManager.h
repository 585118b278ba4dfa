#pragma once

#include <cstdint>
#include <optional>

#include "engine/data/Json.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The season-point multiplier events as the read-only data "MultiplierEvent" delivers them, kept as their
// JSON ("StartDate", "EndDate", "SeasonPassPointsMultiplier") until the events' screens need more.
class MultiplierEventsManager : public GameEngineSingleton<MultiplierEventsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kKey = "MultiplierEvent";

    std::optional<engine::Json> multiplierEvent;

    // The multiplier of the event running now (both dates included, UTC), when it is 2 or more; else 1,
    // and 1 without an event or with dates that cannot be read.
    int32_t GetUserDataSeasonPassPointsMultiplier() const;
};

}  // namespace courtrover
