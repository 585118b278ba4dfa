#pragma once

#include <cstdint>
#include <string>

#include "EconomyContent.h"
#include "SeasonContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/Json.h"

namespace courtrover::backend {

// The player's victory packs live in his read-only "VictoryPacks" as {"CardPacks": [pack, ...]}, each pack
// with its "UID", "SlotIndex", "State" ("Locked", "Unlocking", "Unlocked") and its timer: "UnlockTime" and
// "ReduceTime" in seconds, "StartUnlock" and "NextReduceTime" as UTC texts, "TimePerCost" (seconds of
// remaining time one gem buys; 0 for 600) and "IsFree".
inline constexpr const char* kVictoryPacksKey = "VictoryPacks";

// Whole seconds (truncated toward zero) from `nowMs` until the pack is unlocked, unlocking at
// `speedUpPercent` of its speed; negative once past. A pack that has not started unlocking counts its whole
// unlock time.
int64_t UnlockSecondsLeft(const Json& pack, int64_t nowMs, int64_t speedUpPercent);

// The pack is unlocked (paid, or unlocking and its time has run out): it may be opened.
bool VictoryPackUnlocked(const Json& pack, int64_t nowMs, int64_t speedUpPercent);
// The pack is unlocking and has time left.
bool VictoryPackUnlocking(const Json& pack, int64_t nowMs, int64_t speedUpPercent);

// Gems to open the pack at once: 0 for a free pack and for one with no time left before the season's speed
// up, else that remaining time in gems, each gem buying "TimePerCost" seconds, rounded up. The speed-up
// shortens the wait, not the price of a given span.
int64_t VictoryPackPrice(const Json& pack, int64_t nowMs);

// The player's pack is unlocked now, by the store clock and his perk: what opening it asks.
bool VictoryPackOpenable(FunctionCall& call, const SeasonContent& seasons, const Json& pack);

// "CardPackStartUnlocking" starts the named locked pack's timer on the store clock (the client's start time
// is not read) while no other pack unlocks; "CardPackSpeedUp" takes the pack's "ReduceTime" off its wait for
// the player's unspent "PackSpeedUp" video report of the call's "RefId", once per "NextReduceTime";
// "CardPackPurchaseVictoryCardPack" opens it for the gems its remaining time costs. Each pushes the changed
// pack as "UpdateVictoryPack"; a refusal changes nothing.
void RegisterVictoryPackFunctions(FunctionRegistry& functions, const EconomyContent& economy,
                                  const SeasonContent& seasons);

}  // namespace courtrover::backend
