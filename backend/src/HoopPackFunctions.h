#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "CardPackFunctions.h"
#include "backend/FunctionRegistry.h"
#include "backend/Json.h"
#include "backend/Statistics.h"

namespace courtrover::backend {

// The player's hoop packs live in his read-only "HoopPack" as {"CardPacks": [pack, ...]}, at most one of
// each hoop type: "HoopType" (0 any score, 1 two-pointers, 2 three-pointers, 3 dunks), "HoopsRequired"
// (before the season perk), "HoopsShot", "Redeemed" and "EndTime", after which an opened pack is replaced.
inline constexpr const char* kHoopPacksKey = "HoopPack";
inline constexpr int64_t kHoopTypes = 4;

// How long a hoop pack lasts: once opened, it is replaced a day after it was given.
inline constexpr int64_t kHoopPackPeriodSeconds = 24 * 3600;

// Hoops a pack requires at the season's percentage: rounded to the nearest, halves to the even one, in the
// single precision the client counts in (25 at 50 %: 12; 15 at 50 %: 8).
int64_t HoopsRequiredAt(int64_t hoopsRequired, int64_t percent);

// The held hoop pack may be opened now: not opened yet, and its hoops shot.
bool HoopPackRedeemable(FunctionCall& call, const SeasonContent& seasons, const Json& pack);

// A finished match's made shots by hoop type, as many as its accepted score holds: three-pointers first, then
// two-pointers (dunks among them), then free throws; what the score cannot hold counts for nothing.
struct HoopShots {
    int64_t byType[kHoopTypes] = {0, 0, 0, 0};
};

// The shots of the call's team result (its "FieldGoalCount", "ThreePointerCount", "FreeThrowCount",
// "DunkCount") bounded by `acceptedScore`; a count that is no whole number from 0 to 999 is refused.
std::variant<HoopShots, FunctionReply> ReadHoopShots(const Json& teamResult, int64_t acceptedScore);

// Adds the shots to the unopened hoop packs of a player of the rank, when the title data offers him hoop
// packs; the packs that changed, as "UpdateHoopPacks" carries them, or nothing.
std::optional<Json> FeedHoopPacks(FunctionCall& call, const CardPackServices& services,
                                  const HoopShots& shots, int64_t rank);

// "EnsureHoopPack" refuses a player the title data's "HoopPack" does not offer hoop packs to (by his rank
// on the back end, his account), and gives any other a pack of each hoop type he has none of, and replaces
// each opened one whose end has come on the store clock (the client's time is not read), drawn by the card
// packs for his rank; "HoopPackSimulateComplete" (test users only) makes the held pack of a type redeemable.
// Both push the player's packs as "UpdateHoopPacks".
void RegisterHoopPackFunctions(FunctionRegistry& functions, const CardPackServices& cardPacks,
                               const StatisticSettings& statistics);

}  // namespace courtrover::backend
