#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// A card pack won in a match; it sits in a slot and unlocks over time.
// Dates stay in the back end's ISO-8601 UTC text and are read where they are used.
struct VictoryCardPack : CardPack {
    int32_t UnlockTime = 0;
    int32_t ReduceTime = 0;
    std::string State = "Locked";
    std::optional<std::string> StartUnlock;
    std::optional<std::string> NextReduceTime;
    int32_t MaxCurrencyCN = 0;
    int32_t MaxCurrencyGM = 0;
    std::string Hint;
    std::string TierName;
    int32_t SlotIndex = 0;
    bool stillAvailable = false;
    // Seconds of remaining time that one gem buys.
    int32_t TimePerCost = 0;
    bool IsFree = false;
};
ENGINE_RECORD(VictoryCardPack, UID, DisplayName, SeasonId, Type, SuperType, SuperID, SubType, ItemInstanceID,
              Tier, SkipOpen, Context, Content, UnlockTime, ReduceTime, State, StartUnlock, NextReduceTime,
              MaxCurrencyCN, MaxCurrencyGM, Hint, TierName, SlotIndex, stillAvailable, TimePerCost, IsFree);

}  // namespace courtrover
