#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EconomyContent.h"
#include "GameDraws.h"
#include "MatchContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/Json.h"
#include "backend/Store.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

// What an achievement counts; each kind of the title data's definitions is one of these.
enum class AchievementProgress { MatchesWon, ThreePointers, WinsInStadium };

// One achievement of the title data "Achievements", as the back end counts and rewards it.
struct AchievementDefinition {
    std::string type;
    std::string subType;
    std::string stadium;
    AchievementProgress progress = AchievementProgress::MatchesWon;
    // Each step's target, rising.
    std::vector<int64_t> values;
    // By step (its own, or the record's default rewards); never empty, a step past the last reads the last.
    std::vector<CurrencyAmount> rewards;

    // The step whose target the achievement has now: the last one not above it.
    size_t StepOf(int64_t requestedValue) const;
};

// The title data's achievement definitions, checked at start: each of a kind the back end counts (matches
// won, three-pointers, wins in one of the stadiums), its targets rising, and a reward in a known currency for
// its steps. Without the key there are none.
class AchievementContent {
public:
    static std::optional<AchievementContent> Load(const TitleData& titleData, const MatchContent& matches,
                                                  const EconomyContent& economy, std::string* error);

    const std::vector<AchievementDefinition>& Definitions() const { return definitions_; }
    const AchievementDefinition* Find(std::string_view type, std::string_view subType,
                                      std::string_view stadium) const;

private:
    std::vector<AchievementDefinition> definitions_;
};

// A finished match as the back end judged it.
struct MatchOutcome {
    bool won = false;
    std::string stadium;
    int64_t threePointers = 0;
};

// A new account's read-only "Achievements": one per definition at its first target, with no progress.
void GiveStartAchievements(StoreTransaction& store, const std::string& playerId,
                           const AchievementContent& content, GameDraws& draws);

// Adds what the match counts to the player's achievements that are not finalized; the changed ones, as the
// reply key "UpdateAchievements" lists them (empty when none changed).
Json AdvanceAchievements(StoreTransaction& store, const std::string& playerId,
                         const AchievementContent& content, const MatchOutcome& outcome);

// "RedeemAchievement" {"AchievementUID"}: the caller's achievement whose target is reached pays its step's
// reward as a card pack kept with the achievements, and moves to its next target or is finalized.
void RegisterAchievementFunctions(FunctionRegistry& functions, const AchievementContent& content,
                                  GameDraws& draws);

}  // namespace courtrover::backend
