#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/data/EnumNames.h"
#include "match_screens/PlayerAccountTitleDataSlamDunkConfiguration.h"

namespace courtrover {

// The slam-dunk game's rules that the title data "SlamDunk" decides: the sub-dunks of an attempt, the pauses,
// the meter of each sub-dunk, the prize tables with the dunks each prize needs, and the draw of a dunk
// sequence. Each answer uses the built-in value where the title data is missing or gives 0.
class SlamDunkRules {
public:
    enum class Difficulty : int32_t { None = 0, Easy = 1, Medium = 2, Hard = 3, VeryHard = 4, Extreme = 5 };

    // Prize variants of each slot.
    static constexpr int32_t kAmountRandomPrizes = 4;

    // The meter of one sub-dunk: the marker's speed factor and the range its green zone is drawn from.
    struct MeterValues {
        float shotMeterSpeed = 0;
        float greenZonePercentFrom = 0;
        float greenZonePercentTo = 0;
    };

    // A prize slot: its pack for the variant asked, and the dunks it needs.
    struct SlotPrize {
        SlamDunkPrize prize;
        int32_t requiredDunks = 0;
    };

    // The rules of the account's current title data.
    static SlamDunkRules Current();
    explicit SlamDunkRules(std::optional<PlayerAccountTitleDataSlamDunkConfiguration> configuration)
        : configuration_(std::move(configuration)) {}

    const std::optional<PlayerAccountTitleDataSlamDunkConfiguration>& Configuration() const {
        return configuration_;
    }
    int32_t GetSubDunksAmount() const;
    float DelayFirstDunk() const;
    float DelayNextDunks() const;
    float DelayShotmeterFrom() const;
    float DelayShotmeterTo() const;
    float DelayAfterDunkSuccess() const;
    float DelayAfterDunkFail() const;

    // The difficulty of sub-dunk `subDunk` (from 1): easy to extreme spread evenly over the sub-dunks.
    Difficulty DifficultyOfSubDunk(int32_t subDunk) const;
    // The title data's meter of the difficulty when it lists all five; otherwise a ramp over the sub-dunks
    // from the first to the last, by `subDunk`.
    MeterValues GetDifficultyValues(Difficulty difficulty, int32_t subDunk) const;

    // The prize of slot `prizeIndex` (0 lowest to 2 top) of the normal or golden table for the variant, a
    // variant past the slot's last reading its last; nothing without that slot. The first configuration's
    // first tier is always read: the tier the player is in selects nothing.
    std::optional<SlotPrize> GetSlamDunkPrize(bool isGolden, int32_t randomPrizeIndex,
                                              int32_t prizeIndex) const;
    // Whether the landed dunks win a prize, and which: 1 top, 2 middle, 3 lowest, 0 none. Without a prize
    // table the slots need 3, 4 and 5 dunks.
    bool DidWinPrize(int32_t landedDunks, bool isGolden, int32_t randomPrizeIndex) const;
    int32_t GetWonPrize(int32_t landedDunks, bool isGolden, int32_t randomPrizeIndex) const;

    // Appends dunks drawn uniformly from `available` (by index; the caller leaves out what must never be
    // drawn) until `dunks` holds `count` entries. A dunk already in the list is drawn again while some
    // dunk of `available` is not in it yet; once every one is, dunks repeat. Nothing is appended from an
    // empty `available`.
    static void DrawDistinct(std::vector<int32_t>& dunks, const std::vector<int32_t>& available,
                             size_t count);

private:
    // The three slots' requirements, lowest first.
    std::vector<int32_t> Requirements(bool isGolden, int32_t randomPrizeIndex) const;
    bool HasPrizeTable() const;

    std::optional<PlayerAccountTitleDataSlamDunkConfiguration> configuration_;
};

ENGINE_ENUM_NAMES(SlamDunkRules::Difficulty, None, Easy, Medium, Hard, VeryHard, Extreme);

}  // namespace courtrover
