#pragma once

#include <optional>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/ThrowbackKitDefinition.h"

namespace courtrover {

// The title data "ThrowbackKits".
struct PlayerAccountTitleDataThrowbackKits {
    static constexpr const char* kKey = "ThrowbackKits";

    std::optional<std::vector<ThrowbackKitDefinition>> Kits;

    // The first kit whose ActiveDate is exactly today's midnight on the server's clock (UTC), when the
    // build's game version is at least its MinVersion (an empty one restricts nothing); nothing otherwise.
    const ThrowbackKitDefinition* GetCurrentKit() const;

    // The signed-in account's title data "ThrowbackKits"; none without it.
    static std::optional<PlayerAccountTitleDataThrowbackKits> FromTitleData();
};
ENGINE_RECORD(PlayerAccountTitleDataThrowbackKits, Kits);

}  // namespace courtrover
