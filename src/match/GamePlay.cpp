/*
 * Supplies the tuning values of a match. FromTitleData takes the account's record when it reads
 * and the built-in one otherwise, and short opponent ranges are filled from the built-in values.
 * The getters then cover what a record may still lack: an entry missing from a list, or a limit
 * left at 0.
 */
#include "match/GamePlay.h"

#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/data/JsonMapping.h"
#include "match/Game.h"

namespace courtrover {

namespace {

GamePlay::GamePlayTiming Timing(float timeLimit, float min, float max) {
    return {timeLimit, {min, max}};
}

// The zero value of the type stands for "not given", so a real 0 cannot be configured for a value
// read through here.
template <class T>
T OrDefault(T value, T readAs) {
    return value == T{} ? readAs : value;
}

// A missing list, a negative index and an index past the end all give the caller's default. With
// three entries, index 2 is the last one read from the list.
float Entry(const std::optional<std::vector<float>>& values, int32_t index, float defaultValue) {
    if (!values || index < 0 || static_cast<size_t>(index) >= values->size()) return defaultValue;
    return (*values)[static_cast<size_t>(index)];
}

}  // namespace

// A range without two ends gives 0 instead of reading past the vector.
float GamePlay::GamePlayTiming::OpponentTimeRangeRandom() const {
    if (OpponentTimeRange.size() < 2) return 0;
    return Game::RandomRange(OpponentTimeRange[0], OpponentTimeRange[1]);
}

// Sets only the values below; the other fields keep their initial state and get their defaults
// from the InUse readers.
GamePlay GamePlay::Built() {
    GamePlay built;
    built.ThrowIn = Timing(5, 1, 2);
    built.Penalty = Timing(5, 1, 2);
    built.StartKickoff = Timing(0, 1, 2);
    built.StartPeriod = Timing(0, 5, 10);
    built.StartReplay = Timing(0, 3, 4);
    built.EndReplay = Timing(0, 3, 3);
    built.StartSpecial = Timing(0, 2, 3);
    built.StartAfterFoul = Timing(0, 3, 4);
    built.EndCloseup = Timing(0, 6, 7);
    built.ShowOfflineDialogAfterSeconds = 1;
    built.ExitGameAfterApplicationPauseSeconds = 3;
    built.ExitGameAfterApplicationPauseSecondsTotal = 6;
    built.ShowStatsAfterPeriodSeconds = 2;
    built.ShowStatsAfterMatchSeconds = 6;
    built.BackToMenuAfterMatchSeconds = 16;
    built.AIIngameAdjustments = {{-6, -0.1f}, {-10, -0.1f}, {-14, -0.1f}, {6, 0.1f}, {10, 0.1f}, {14, 0.1f}};
    return built;
}

// Empty when the record does not map, so the caller decides on the fallback.
std::optional<GamePlay> GamePlay::FromJson(const engine::Json& value) {
    GamePlay read;
    engine::MappingProblems problems;
    if (!engine::FromJson(value, read, &problems)) return std::nullopt;
    // A range needs both ends; a shorter one would be read past its end.
    const GamePlay built = Built();
    // Member pointers let one loop address the same timing in both records. A timing added to
    // Built must be listed here as well, or a short range in it stays unrepaired.
    GamePlayTiming GamePlay::*const timings[] = {
        &GamePlay::ThrowIn,      &GamePlay::Penalty,        &GamePlay::StartKickoff,
        &GamePlay::StartPeriod,  &GamePlay::StartReplay,    &GamePlay::EndReplay,
        &GamePlay::StartSpecial, &GamePlay::StartAfterFoul, &GamePlay::EndCloseup};
    for (GamePlayTiming GamePlay::*timing : timings) {
        // Only the range is replaced, not the time limit. A StartPeriod range with the single
        // entry 4 becomes 5 to 10, the built-in pair.
        if ((read.*timing).OpponentTimeRange.size() < 2)
            (read.*timing).OpponentTimeRange = (built.*timing).OpponentTimeRange;
    }
    return read;
}

// An absent account or record silently gives the built-in values; a record that exists but does
// not read also logs an error.
GamePlay GamePlay::FromTitleData() {
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->titleData || !account->titleData->GamePlay) return Built();
    if (std::optional<GamePlay> read = FromJson(*account->titleData->GamePlay)) return *std::move(read);
    engine::Log::Error("GamePlay: the title data's record does not read; the built one is used");
    return Built();
}

float GamePlay::GetShotDistanceRange(int32_t index, float defaultValue) const {
    return Entry(ShotDistanceRanges, index, defaultValue);
}

float GamePlay::GetShotSuccessRange(int32_t index, float defaultValue) const {
    return Entry(ShotSuccessRateRanges, index, defaultValue);
}

// The InUse readers leave the stored field untouched and replace a 0 only in the result, so they
// also work on a record that Game::Awake has not filled. A stored 0 is used as 0.4 here, a stored
// 0.3 stays 0.3.
float GamePlay::UserNeedsHelpToWinSkillWinLimitInUse() const {
    return OrDefault(UserNeedsHelpToWinSkillWinLimit, 0.4f);
}
int32_t GamePlay::StealFoulLimitInUse() const {
    return OrDefault(StealFoulLimit, 3);
}
int32_t GamePlay::StealFoulLimit2pointAreaInUse() const {
    return OrDefault(StealFoulLimit2pointArea, 4);
}
int32_t GamePlay::StealSuccessLimitWhenLosingFromInUse() const {
    return OrDefault(StealSuccessLimitWhenLosingFrom, 1);
}
int32_t GamePlay::StealSuccessLimitWhenLosingToInUse() const {
    return OrDefault(StealSuccessLimitWhenLosingTo, 2);
}
int32_t GamePlay::StealSuccessLimitWhenLeadingFromInUse() const {
    return OrDefault(StealSuccessLimitWhenLeadingFrom, 1);
}
int32_t GamePlay::StealSuccessLimitWhenLeadingToInUse() const {
    return OrDefault(StealSuccessLimitWhenLeadingTo, 2);
}
// This default and the ones for the steal success limits and the accidental shot are repeated in
// Game::Awake; if they differ, the result depends on whether the field or the reader is used.
float GamePlay::StealBlockMaxProbabilityInUse() const {
    return OrDefault(StealBlockMaxProbability, 0.1f);
}
float GamePlay::StealBlockMaxProbabilityNear3PointLineInUse() const {
    return OrDefault(StealBlockMaxProbabilityNear3PointLine, 0.15f);
}
float GamePlay::PreventAccidentalShotSecondsInUse() const {
    return OrDefault(PreventAccidentalShotSeconds, 0.5f);
}

}  // namespace courtrover
