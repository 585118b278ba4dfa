#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "CardPackContent.h"
#include "EconomyContent.h"
#include "GameDraws.h"
#include "SeasonContent.h"
#include "TeamContent.h"
#include "backend/FunctionRegistry.h"

namespace courtrover::backend {

// What the card-pack functions draw from and grant into.
struct CardPackServices {
    const CardPackContent& packs;
    const EconomyContent& economy;
    const TeamContent& teams;
    const TitleData& titleData;
    // The seasons whose pass perks speed victory packs up and lower hoop packs' hoops.
    const SeasonContent& seasons;
    GameDraws& draws;
    std::function<void(std::string_view)> log;
};

// The game's server functions of card packs: "CreateCardPacksFromItemInstances", "CardPackRedeem" and, for
// test accounts, "RewardVictoryCardPack". Each call's changes and its reply, stored under its "ExecuteID",
// are one transaction.
void RegisterCardPackFunctions(FunctionRegistry& functions, const CardPackServices& services);

// A pack record with every field the client reads, empty; and its context: where it came from, what it was
// paid with, the event a video for it is reported under.
Json NewPackRecord(std::string uid, std::string type, std::string subType, std::string displayName);
Json PackContext(std::string source, std::string priceCurrency, int64_t priceAmount, std::string eventUid,
                 std::string itemId);

// A victory pack of the tier drawn into the player's first free slot, his first one free to open; the
// sub-type is the tier's cycle at `cycleIndex`, or at the count of his earlier victory packs when none is
// given. With all four slots taken the pack is discarded: no UID, and its sub-type named.
struct AwardedVictoryPack {
    std::optional<std::string> uid;
    std::string discardedSubType;
};
AwardedVictoryPack AwardVictoryPack(FunctionCall& call, const CardPackServices& services, int64_t tier,
                                    std::optional<int64_t> cycleIndex = std::nullopt);

// A new hoop pack of the type (Score 0 to Dunk 3) for a player of the rank, held by its UID until it is
// opened: the record the "HoopPack" list shows, without its EndTime, which the caller sets. Nothing when
// the content has no hoop pack for them.
std::optional<Json> HoldHoopPack(FunctionCall& call, const CardPackServices& services, int64_t hoopType,
                                 int64_t rank);

}  // namespace courtrover::backend
