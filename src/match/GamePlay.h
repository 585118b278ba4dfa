#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/data/JsonFwd.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data's tuning record of the match (title-data key "GamePlay"). Field names are the JSON keys.
// A field a title-data record leaves out keeps the value below; several 0s are read as a fixed value by
// the accessors further down, as the driver uses them.
struct GamePlay {
    // A wait of the user (the time limit after which play starts by itself) and of the bot (a random
    // delay between the range's two ends, in seconds).
    struct GamePlayTiming {
        float TimeLimit = 0;
        std::vector<float> OpponentTimeRange;

        // A new uniform draw between the range's ends at every call; 0 without a range.
        float OpponentTimeRangeRandom() const;
    };

    // A skill-win step: a score difference (user minus bot, in points) and what it adds.
    struct AIIngameAdjustment {
        int32_t GoalDifference = 0;
        float Adjustment = 0;
    };

    GamePlayTiming ThrowIn;
    GamePlayTiming Penalty;
    GamePlayTiming StartKickoff;
    GamePlayTiming StartPeriod;
    GamePlayTiming StartReplay;
    GamePlayTiming EndReplay;
    GamePlayTiming StartSpecial;
    GamePlayTiming StartAfterFoul;
    GamePlayTiming EndCloseup;
    float UserNeedsHelpToWinSkillWinLimit = 0;
    int32_t StealFoulLimit = 0;
    int32_t StealFoulLimit2pointArea = 0;
    int32_t IncreaseStealFoulLimit = 0;
    int32_t IncreaseStealFoulLimit2pointArea = 0;
    int32_t StealSuccessLimitWhenLosingFrom = 0;
    int32_t StealSuccessLimitWhenLosingTo = 0;
    int32_t StealSuccessLimitWhenLeadingFrom = 0;
    int32_t StealSuccessLimitWhenLeadingTo = 0;
    float StealBlockMaxProbability = 0;
    float StealBlockMaxProbabilityNear3PointLine = 0;
    // Whole seconds; only the built record has values, a title-data record without them has 0.
    int32_t ShowOfflineDialogAfterSeconds = 0;
    int32_t ExitGameAfterApplicationPauseSeconds = 0;
    int32_t ExitGameAfterApplicationPauseSecondsTotal = 0;
    int32_t ShowStatsAfterPeriodSeconds = 0;
    int32_t ShowStatsAfterMatchSeconds = 0;
    int32_t BackToMenuAfterMatchSeconds = 0;
    float PreventAccidentalShotSeconds = 0;
    // The shot model's green-area sizes and success rates, two per distance band (at the band's start and
    // end): dunk, two-pointer, three-pointer, beyond half court. Absent: the shot model's own values.
    std::optional<std::vector<float>> ShotDistanceRanges;
    std::optional<std::vector<float>> ShotSuccessRateRanges;
    std::vector<AIIngameAdjustment> AIIngameAdjustments;

    // The record the match plays with when the title data has none.
    static GamePlay Built();
    // The record of the title-data value; a timing whose range has fewer than two entries takes the built
    // record's range. Nothing when the value does not read as the record.
    static std::optional<GamePlay> FromJson(const engine::Json& value);
    // The logged-in account's title-data record, else the built one.
    static GamePlay FromTitleData();

    // The array entry when the array exists and is longer than the index, else the default.
    float GetShotDistanceRange(int32_t index, float defaultValue) const;
    float GetShotSuccessRange(int32_t index, float defaultValue) const;

    // The values as the match reads them: a 0 stands for the value named.
    float UserNeedsHelpToWinSkillWinLimitInUse() const;         // 0.4
    int32_t StealFoulLimitInUse() const;                        // 3
    int32_t StealFoulLimit2pointAreaInUse() const;              // 4
    int32_t StealSuccessLimitWhenLosingFromInUse() const;       // 1
    int32_t StealSuccessLimitWhenLosingToInUse() const;         // 2
    int32_t StealSuccessLimitWhenLeadingFromInUse() const;      // 1
    int32_t StealSuccessLimitWhenLeadingToInUse() const;        // 2
    float StealBlockMaxProbabilityInUse() const;                // 0.1
    float StealBlockMaxProbabilityNear3PointLineInUse() const;  // 0.15
    float PreventAccidentalShotSecondsInUse() const;            // 0.5
};
ENGINE_RECORD(GamePlay::GamePlayTiming, TimeLimit, OpponentTimeRange);
ENGINE_RECORD(GamePlay::AIIngameAdjustment, GoalDifference, Adjustment);
ENGINE_RECORD(GamePlay, ThrowIn, Penalty, StartKickoff, StartPeriod, StartReplay, EndReplay, StartSpecial,
              StartAfterFoul, EndCloseup, UserNeedsHelpToWinSkillWinLimit, StealFoulLimit,
              StealFoulLimit2pointArea, IncreaseStealFoulLimit, IncreaseStealFoulLimit2pointArea,
              StealSuccessLimitWhenLosingFrom, StealSuccessLimitWhenLosingTo,
              StealSuccessLimitWhenLeadingFrom, StealSuccessLimitWhenLeadingTo, StealBlockMaxProbability,
              StealBlockMaxProbabilityNear3PointLine, ShowOfflineDialogAfterSeconds,
              ExitGameAfterApplicationPauseSeconds, ExitGameAfterApplicationPauseSecondsTotal,
              ShowStatsAfterPeriodSeconds, ShowStatsAfterMatchSeconds, BackToMenuAfterMatchSeconds,
              PreventAccidentalShotSeconds, ShotDistanceRanges, ShotSuccessRateRanges, AIIngameAdjustments);

}  // namespace courtrover
