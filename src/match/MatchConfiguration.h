#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/EnumNames.h"
#include "engine/data/JsonRecord.h"
#include "match/TeamConfiguration.h"

namespace courtrover {

// Which match-making rules the back end applied.
enum class MatchMakingMode : int32_t { CR = 0, PR = 1 };
ENGINE_ENUM_NAMES(MatchMakingMode, CR, PR);

// The opponent of a match set-up: who he is shown as, and how the bot plays him.
struct OpponentConfiguration {
    bool IsGuest = false;
    bool IsSeasonPremium = false;
    std::string Name;
    int32_t Rank = 0;
    int32_t League = 0;
    int32_t Tier = 0;
    float BehaviorDefending = 0;
    float BehaviorRunning = 0;
    float BehaviorPassing = 0;
    float BehaviorShooting = 0;
    float SkillWin = 0;
    // Picks the simulated opponent's picture and names by gender.
    int32_t AvatarModulo = 0;
    bool UseCustomAvatar = false;
    std::string Gender;
    // The opponent's skill on a scale of 1 to 10, for display.
    int32_t Skill1To10 = 0;
};
ENGINE_RECORD(OpponentConfiguration, IsGuest, IsSeasonPremium, Name, Rank, League, Tier, BehaviorDefending,
              BehaviorRunning, BehaviorPassing, BehaviorShooting, SkillWin, AvatarModulo, UseCustomAvatar,
              Gender, Skill1To10);

// Match-making values the analytics report with the match.
struct MatchMakingAnalytics {
    int32_t TierGamesPlayed = 0;
    int32_t TierWinRate = 0;
    int32_t TierIdealWinRate = 0;
    int32_t TierWinStreak = 0;
    int32_t TierDifficultyMeter = 0;
    int32_t TierWinLooseRecord = 0;
};
ENGINE_RECORD(MatchMakingAnalytics, TierGamesPlayed, TierWinRate, TierIdealWinRate, TierWinStreak,
              TierDifficultyMeter, TierWinLooseRecord);

struct MatchMakingDebugInfoWinLooseRecordInfo {
    int32_t WinLooseRecord = 0;
    int32_t MinutesNoPlay = 0;
    int32_t NoPlayDeduction = 0;
    int32_t PurchaseReduction = 0;
    int32_t TeamUpgradeReduction = 0;
    int32_t NewTierReduction = 0;
    bool UseLowestRecordFirstGames = false;
};
ENGINE_RECORD(MatchMakingDebugInfoWinLooseRecordInfo, WinLooseRecord, MinutesNoPlay, NoPlayDeduction,
              PurchaseReduction, TeamUpgradeReduction, NewTierReduction, UseLowestRecordFirstGames);

// Match-making diagnostics, only shown by the debug panel.
struct MatchMakingDebugInfo {
    int32_t GamesPlayed = 0;
    int32_t GamesPlayedInTier = 0;
    std::optional<MatchMakingDebugInfoWinLooseRecordInfo> WinLooseRecordInfo;
    int32_t TargetTeamStrength = 0;
    int32_t TargetTeamStrengthMin = 0;
    int32_t TargetTeamStrengthMax = 0;
    int32_t TeamStrength = 0;
    int32_t WinRate = 0;
    int32_t IdealWinRate = 0;
    int32_t WinStreak = 0;
    int32_t SkillMeter = 0;
    int32_t Tier = 0;
    int32_t TournamentSkillShift = 0;
    int32_t SkillIncreaseByPlayerLevel = 0;
    int32_t TournamentDifficultyShift = 0;
    int32_t UserBehaviorSkillShift = 0;
    std::optional<std::vector<int32_t>> TeamStrengthPercentageRange;
    std::optional<std::string> WLSequence;
};
ENGINE_RECORD(MatchMakingDebugInfo, GamesPlayed, GamesPlayedInTier, WinLooseRecordInfo, TargetTeamStrength,
              TargetTeamStrengthMin, TargetTeamStrengthMax, TeamStrength, WinRate, IdealWinRate, WinStreak,
              SkillMeter, Tier, TournamentSkillShift, SkillIncreaseByPlayerLevel, TournamentDifficultyShift,
              UserBehaviorSkillShift, TeamStrengthPercentageRange, WLSequence);

// The stadium's weather of the match.
struct WeatherConfiguration {
    std::string DayTime;
    std::string Weather;
};
ENGINE_RECORD(WeatherConfiguration, DayTime, Weather);

// The back end's set-up of a match ("StartMatch"), or an empty one for matches without the back end
// (tutorial, spectator view, slam-dunk game). Field names are the JSON keys.
struct MatchConfiguration {
    OpponentConfiguration Opponent;
    // Empty for matches without the back end.
    std::string MatchID;
    // The stadium tier and the stadium's id.
    int32_t Tier = 0;
    std::string TierID;
    int32_t WinLooseRecord = 0;
    // The tournament of the match; none outside tournaments.
    std::optional<std::string> TournamentUID;
    std::optional<bool> IsWinStreak;
    std::string CreateRequestUID;
    std::optional<TeamConfiguration> OpponentTeamConfiguration;
    std::optional<courtrover::MatchMakingDebugInfo> MatchMakingDebugInfo;
    std::optional<courtrover::WeatherConfiguration> WeatherConfiguration;
    std::optional<MatchMakingAnalytics> Analytics;
    bool HomeMatch = false;
    bool FirstMatch = false;
    courtrover::MatchMakingMode MatchMakingMode = courtrover::MatchMakingMode::CR;

    // A match of the back end: it has an id.
    bool IsValid() const { return !MatchID.empty(); }
    // Neither a tournament match nor a win-streak match.
    bool HasMatchFee() const { return !TournamentUID && IsWinStreak != true; }
    // The scene name of the stadium with the id TierID; empty for an unknown stadium.
    std::string GetStadium() const;
};
ENGINE_RECORD(MatchConfiguration, Opponent, MatchID, Tier, TierID, WinLooseRecord, TournamentUID, IsWinStreak,
              CreateRequestUID, OpponentTeamConfiguration, MatchMakingDebugInfo, WeatherConfiguration,
              Analytics, HomeMatch, FirstMatch, MatchMakingMode);

}  // namespace courtrover
