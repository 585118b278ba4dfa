#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CardPackContent.h"
#include "EconomyContent.h"
#include "GameDraws.h"
#include "MissionFunctions.h"
#include "backend/FunctionRegistry.h"
#include "backend/Json.h"
#include "backend/Store.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

// The player's part in the community challenge lives in his read-only "CommunityChallenges": his record of
// the challenge that runs ("ActiveChallenge"), whether the game should introduce the feature
// ("IntroduceFeature") and the grade packs won and not opened yet ("CardPacks").
inline constexpr const char* kChallengesKey = "CommunityChallenges";

// The community's counters, 64-bit, one per name, through the call's store transaction. A failed step
// fails the transaction.
class GlobalStatistics {
public:
    explicit GlobalStatistics(StoreTransaction& store) : store_(store) {}

    // 0 for a counter nothing was added to yet.
    int64_t Value(std::string_view name);
    bool Add(std::string_view name, int64_t amount);
    // The value kept under the name: `value` when the name had none, else the one kept first.
    int64_t KeepOnce(std::string_view name, int64_t value);

private:
    StoreTransaction& store_;
};

// What a finished match adds to the challenge's statistic.
enum class ChallengeCount { Matches, Wins, Points, Dunks };

// One run of the challenge: the definition's `Iteration` counts on by one each time it comes again.
struct ChallengeRun {
    std::string id;
    int64_t iteration = 0;
    int64_t startMs = 0;
    int64_t endMs = 0;

    bool RunningAt(int64_t nowMs) const { return startMs <= nowMs && nowMs < endMs; }
};

struct ChallengeGrade {
    int64_t target = 0;
    Json rewards = Json::array();
};

// The title data "CommunityChallenges" with `challenges.json`: the challenge, its statistic and grades,
// served with the dates of the run of the moment (it comes again every `RepeatDays`), and what a match
// adds to it.
class ChallengeContent {
public:
    // Checked: an `ActiveChallenge` with an id, a statistic name, dates in order within the repeat period and
    // grades of rising targets whose rewards are currencies of the economy or packs of cardpacks.json; the
    // game settings' `GlobalStatisticsRequestDelay`.
    static std::optional<ChallengeContent> Load(const std::string& dataDirectory, const TitleData& titleData,
                                                const EconomyContent& economy, const CardPackContent& packs,
                                                std::string* error);

    // The run served at that time: the last one that has started (the first before any has).
    ChallengeRun RunAt(int64_t nowMs) const;
    // The title data as served then: the run's dates and iteration, and no start or end value known ahead,
    // as the community's counter records them when the run starts and ends.
    Json Served(const Json& value, int64_t nowMs) const;
    bool IsStatistic(std::string_view name) const { return name == statistic; }

    std::string titleId;
    // The rank that unlocks the feature; reaching it asks the game to introduce it.
    int64_t minRank = 0;
    int64_t iteration = 0;
    std::string statistic;
    int64_t startMs = 0;
    int64_t durationMs = 0;
    int64_t repeatMs = 0;
    ChallengeCount count = ChallengeCount::Matches;
    std::vector<ChallengeGrade> grades;
};

struct ChallengeServices {
    const ChallengeContent& content;
    const CardPackContent& packs;
    GameDraws& draws;
};

// "CommunityChallengesGetValues" {ChallengeUID, GetStatistic} answers the player's record of the run of now
// as "UpdateCommunityChallenges" (its start and end values once the run has started or ended, also after its
// end) and, when asked, the statistic's "Value"; "CommunityChallengesRedeem" {ChallengeUID, GradeIndex}
// pays the next grade, once the community reached its target, to a player who contributed, as a held pack;
// "CommunityChallengesMarkIntroduced" clears the record's ask to introduce the feature; "GetGlobalStatistics"
// {Statistics} answers the values of at most 16 known statistics. "PlayerLogin", registered before, gives
// the player his record of the run of now. A refusal changes nothing. The services must outlive the
// registry.
void RegisterChallengeFunctions(FunctionRegistry& functions, const ChallengeServices& services);

// A finished match of the running challenge adds what it counts to the statistic and marks the player as
// contributed; a match whose experience reaches the feature's rank asks the game to introduce it. What it
// added (0 outside a run) and the player's record when it changed.
struct ChallengeContribution {
    int64_t amount = 0;
    Json record;
};
ChallengeContribution ContributeToChallenge(FunctionCall& call, const ChallengeServices& services,
                                            const MatchTally& tally);

}  // namespace courtrover::backend
