#pragma once

#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One achievement of the player and its progress on the current step.
struct Achievement {
    std::string UID;
    std::string Type;
    std::string SubType;
    std::string Stadium;
    // Progress before the last update, where a progress reminder starts from.
    int32_t PrevValue = 0;
    int32_t RequestedValue = 0;
    int32_t Value = 0;
    // Every step is done and redeemed.
    bool Finalized = false;
    // The player has seen it while it was redeemable; kept in memory only, never read or written.
    bool HasSeen = false;

    // The current step's target is reached and not yet redeemed.
    bool CanRedeem() const { return Value >= RequestedValue && !Finalized; }
};
ENGINE_RECORD(Achievement, UID, Type, SubType, Stadium, PrevValue, RequestedValue, Value, Finalized);

}  // namespace courtrover
