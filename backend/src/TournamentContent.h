#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EconomyContent.h"
#include "MatchContent.h"
#include "backend/Json.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

inline constexpr const char* kTournamentsKey = "Tournaments";

// One row of the title data's session tiers: what a tournament that follows the session tier charges and
// pays the players of that tier. Absent values fall back as the game reads them.
struct TournamentSessionTier {
    std::optional<CurrencyAmount> entryFee;
    std::optional<CurrencyAmount> entryFeeSecondChance;
    std::optional<int64_t> leaderPoints;
    std::optional<int64_t> leaderPointsSecondChance;
};

// One tournament of the title data, with the prizes of its rounds and of its event from tournaments.json.
struct TournamentDefinition {
    std::string id;
    std::string name;
    bool enabled = false;
    bool disabled = false;
    bool isEvent = false;
    bool useSessionTier = false;
    std::string stadiumId;
    std::string trophy;
    int64_t rounds = 0;
    int64_t minRank = 0;
    std::optional<CurrencyAmount> entryFee;
    std::optional<CurrencyAmount> entryFeeSecondChance;
    std::optional<int64_t> leaderPoints;
    std::optional<int64_t> leaderPointsSecondChance;
    std::optional<int64_t> startMs;
    std::optional<int64_t> endMs;
    // An event comes again this long after its run began; 0 for once.
    int64_t repeatMs = 0;
    // The card-pack content won with each round, index round - 1.
    std::vector<Json> prizes;
    std::optional<Json> eventPrize;
};

// The dates of a tournament at some time: an event that comes again is served with its run of the moment
// (the first that has not ended).
struct TournamentRun {
    std::optional<int64_t> startMs;
    std::optional<int64_t> endMs;
};

// How a pair of the bracket is decided, as the game decides it.
enum class PairEvaluation { PlayerWins, PlayerLooses, Score };

// The title data "Tournaments" as the back end charges and pays it, and the bracket's simulated
// opponents from tournaments.json.
class TournamentContent {
public:
    // Checked: fees in currencies of the economy, every tournament's stadium a match stadium, its trophy
    // one of the title data's "Trophies", one prize for each of its 1 to 5 rounds.
    static std::optional<TournamentContent> Load(const std::string& dataDirectory, const TitleData& titleData,
                                                 const MatchContent& matches, const EconomyContent& economy,
                                                 std::string* error);

    const TournamentDefinition* Definition(const std::string& id) const;
    TournamentRun RunAt(const TournamentDefinition& definition, int64_t nowMs) const;
    // The title data's value with each repeating event's dates of the moment.
    Json Served(const Json& value, int64_t nowMs) const;

    // The fee of a mode ("First", any other text for the second chance) for a player of the login session
    // tier; nothing when the tournament charges none.
    std::optional<CurrencyAmount> EntryFee(const TournamentDefinition& definition, const std::string& mode,
                                           int64_t sessionTier) const;
    // What a won round pays in leader points: the mode's base times the mode's multiplier of the round
    // (the last for later rounds), in single precision and rounded up, as the game shows it.
    int64_t LeaderPointsForRound(const TournamentDefinition& definition, const std::string& mode,
                                 int64_t sessionTier, int64_t round) const;

    std::vector<TournamentDefinition> definitions;
    std::vector<TournamentSessionTier> sessionTiers;
    std::vector<float> firstMultipliers;
    std::vector<float> secondMultipliers;
    // The rank at which tournaments open.
    int64_t minRank = 0;
    int64_t refreshMs = 0;
    int64_t goalsMin = 0;
    int64_t goalsMax = 0;
    int64_t rankSpread = 0;

private:
    const TournamentSessionTier* SessionTierRow(int64_t sessionTier) const;
    int64_t LeaderPointsBase(const TournamentDefinition& definition, const std::string& mode,
                             int64_t sessionTier) const;
};

// The bracket's rules on the "Players" of a user tournament, as the game applies them: the winner of the
// pair (a, b) in a round, the positions that play a round, and the position of the player's next opponent
// in `round` (the player advancing every round before).
size_t PairWinner(const Json& players, size_t a, size_t b, int64_t round, PairEvaluation evaluation);
// A slot's goals in a round; 0 when it has none.
int64_t GoalsOf(const Json& slot, int64_t round);
std::vector<size_t> SlotsOfRound(const Json& players, int64_t round, PairEvaluation evaluation);
std::optional<size_t> NextOpponent(const Json& players, int64_t round);

}  // namespace courtrover::backend
