#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/OrderedMap.h"
#include "engine/text/DateTime.h"

namespace courtrover {

class GameEngineItemDefinition;

// One item the player owns, as the inventory gives it.
struct GameEngineItemInstance {
    // Uses left of a stackable or consumable item; 0 when the inventory gives none.
    int32_t usageLeft = 0;
    // UTC.
    std::optional<engine::DateTime> expiration;
    // Never absent: empty when the inventory gives none.
    engine::OrderedMap<std::string, std::string> customData;
    std::string instanceId;
    // The instance id of the bundle that granted it.
    std::string parentInstanceId;
    // The definition that owns it; definitions live for the whole run.
    GameEngineItemDefinition* itemDefinition = nullptr;
};

}  // namespace courtrover
