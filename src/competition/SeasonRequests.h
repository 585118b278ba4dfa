#pragma once

// The arguments and replies of the season pass's server functions.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// "SeasonJoin": the season to join; a debug-started season also sends the dates it now has.
struct SeasonJoinRequest {
    std::string SeasonID;
    std::optional<std::string> StartDate;
    std::optional<std::string> EndDate;
    std::optional<std::string> ExpireDate;
    std::optional<bool> Debug;
};
ENGINE_RECORD(SeasonJoinRequest, SeasonID, StartDate, EndDate, ExpireDate, Debug);

// "SeasonCreateCardPack": the reward to collect, named by its rank, lane and pack.
struct SeasonCreateCardPackRequest {
    int32_t Rank = 0;
    int32_t LaneIndex = 0;
    int32_t CardPackIndex = 0;
    std::string SeasonID;
    bool IsCombinedReward = false;
};
ENGINE_RECORD(SeasonCreateCardPackRequest, Rank, LaneIndex, CardPackIndex, SeasonID, IsCombinedReward);

// The reply of "SeasonCreateCardPack"; the packs themselves arrive with the season's update.
struct SeasonCreateSeasonPackResult {
    std::optional<CardPack> cardPack;
};
ENGINE_RECORD(SeasonCreateSeasonPackResult, cardPack);

// "SeasonPurchasedPass": the season whose pass the store sold; the back end checks the purchase itself.
struct SeasonPurchasedPassRequest {
    std::string SeasonID;
    std::string EndDate;
};
ENGINE_RECORD(SeasonPurchasedPassRequest, SeasonID, EndDate);

// "SeasonSkip": buys the next rank from the given one.
struct SeasonSkipRequest {
    std::string SeasonID;
    int32_t Rank = 0;
};
ENGINE_RECORD(SeasonSkipRequest, SeasonID, Rank);

// "SeasonDebug" (testers): "Add", "Max", "Reset", "Revoke", "Close", or "SetTime" with the season's new
// collect end ("Expire") and, while it runs, its new end ("End").
struct SeasonDebugRequest {
    std::string Action;
    std::optional<std::string> Expire;
    std::optional<std::string> End;
};
ENGINE_RECORD(SeasonDebugRequest, Action, Expire, End);

}  // namespace courtrover
