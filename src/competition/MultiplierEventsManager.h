#pragma once

#include <optional>

#include "engine/data/Json.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The season-point multiplier events as the read-only data "MultiplierEvent" delivers them, kept as their
// JSON until the events' rules read them.
class MultiplierEventsManager : public GameEngineSingleton<MultiplierEventsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kKey = "MultiplierEvent";

    std::optional<engine::Json> multiplierEvent;
};

}  // namespace courtrover
