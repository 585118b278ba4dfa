#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonDateTime.h"
#include "engine/data/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "shop/CardPack.h"

namespace courtrover {

struct SeasonConfiguration;
struct SeasonConfigurationReward;
struct SeasonRank;

// The season the player joined, as the back end keeps it.
struct Season {
    // Dates that move a debug-joined season.
    struct SeasonDebug {
        engine::DateTime StartDate;
        engine::DateTime EndDate;
        engine::DateTime ExpireDate;
    };

    std::string SeasonID;
    std::optional<engine::DateTime> JoinedDate;
    bool IsPremium = false;
    // Redeem indices of the collected rewards.
    std::optional<std::vector<uint32_t>> Redeemed;
    // Season packs the back end made that are not opened yet.
    std::optional<std::vector<CardPack>> CardPacks;
    bool DidShowEndOfSeason = false;
    bool DidShowStartOfSeason = false;
    std::optional<SeasonDebug> Debug;
    // The configuration the seasons manager matched the record to; not part of the record.
    SeasonConfiguration* seasonConfiguration = nullptr;

    // rank × 256 + lane × 16 + pack: lanes and packs stay below 16, so rewards never share an index.
    static uint32_t MakeRedeemIndex(int32_t rank, int32_t laneIndex, int32_t cardPackIndex);
    static uint32_t MakeRedeemIndex(const SeasonConfigurationReward& step, int32_t laneIndex,
                                    int32_t cardPackIndex);

    bool HasRedeemedReward(const SeasonConfigurationReward& step, int32_t laneIndex,
                           int32_t cardPackIndex) const;
    bool CanCollectReward(const SeasonConfigurationReward& step, int32_t laneIndex, int32_t cardPackIndex,
                          const SeasonRank& seasonRank) const;
    int32_t GetClaimableEndOfRoadRewards(const SeasonRank& seasonRank) const;
    // The first end-of-road rank whose premium reward is still to collect; -1 when none is.
    int32_t GetFirstClaimableEndOfRoadReward(const SeasonRank& seasonRank) const;
    bool IsPremiumUpsellAvailable(const SeasonConfigurationReward& step, const SeasonRank& seasonRank) const;
    // Rewards reached and not collected at the player's points; the premium lane's only with the pass or
    // includePremium.
    int32_t GetClaimableRewards(bool includePremium) const;

private:
    bool IsRedeemed(uint32_t index) const;
    // The end-of-road ranks from the last step's own up to the player's whose reward of that lane and pack
    // is still to collect, in order.
    std::vector<int32_t> ClaimableEndOfRoadRanks(const SeasonRank& seasonRank, int32_t laneIndex,
                                                 int32_t cardPackIndex) const;
};
ENGINE_RECORD(Season::SeasonDebug, StartDate, EndDate, ExpireDate);
ENGINE_RECORD(Season, SeasonID, JoinedDate, IsPremium, Redeemed, CardPacks, DidShowEndOfSeason,
              DidShowStartOfSeason, Debug);

}  // namespace courtrover
