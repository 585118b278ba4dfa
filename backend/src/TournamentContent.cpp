// The tournaments as the back end offers, charges and pays them. The title data names each tournament's
// fee, leader points, stadium, rounds and trophy; tournaments.json adds what the client is never sent ahead:
// the prizes of the rounds, an event's prize and repeat, and how the simulated opponents score.

#include "TournamentContent.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <utility>

#include "ContentCheck.h"
#include "Service.h"

namespace courtrover::backend {

namespace {

constexpr int64_t kMostRounds = 5;
constexpr int64_t kMillisecondsPerHour = 3'600'000;
constexpr int64_t kMillisecondsPerDay = 24 * kMillisecondsPerHour;
constexpr int64_t kHighestGoals = 999;
constexpr int64_t kHighestRank = 1000;
constexpr int64_t kMostLeaderPoints = 1'000'000;

// An absent date gives nothing and is no problem, while a text that doesn't parse also gives
// nothing but fails the check. Callers have to ask check.Ok() to tell the two apart.
std::optional<int64_t> ReadDate(Checker& check, const Json& entry, const std::string& path, const char* key) {
    const auto text = check.ReadText(entry, path, key, false);
    if (!text) return std::nullopt;
    const auto parsed = ParseUtc(*text);
    if (!parsed) check.Fail(Checker::Join(path, key), "expected a UTC date-time");
    return parsed;
}

std::optional<int64_t> ReadLeaderPoints(Checker& check, const Json& entry, const std::string& path,
                                        const char* key) {
    return check.ReadInteger(entry, path, key, 0, kMostLeaderPoints, false);
}

// Without the block or the list the result is empty, which LeaderPointsForRound takes as "no
// multiplier". The order counts: the first number belongs to round 1.
std::vector<float> ReadMultipliers(Checker& check, const Json& block, const char* key) {
    std::vector<float> multipliers;
    const Json* lists = check.Object(block, "", "PointMultipliers", false);
    const Json* list = lists ? check.Array(*lists, "PointMultipliers", key, false) : nullptr;
    for (size_t i = 0; list && i < list->size() && check.Ok(); ++i) {
        const Json& value = (*list)[i];
        if (!value.is_number() || value.get<double>() < 0)
            check.Fail("PointMultipliers." + std::string(key) + "[" + std::to_string(i) + "]",
                       "expected a number of 0 or more");
        else
            multipliers.push_back(value.get<float>());
    }
    return multipliers;
}

// A card pack's content: a non-empty list of prizes.
bool CheckContent(Checker& check, const Json& content, const std::string& path) {
    if (!content.is_array() || content.empty()) return check.Fail(path, "expected a list of prizes");
    for (size_t i = 0; i < content.size(); ++i)
        if (!content[i].is_object())
            return check.Fail(path + "[" + std::to_string(i) + "]", "expected an object");
    return true;
}

// The title data's "Trophies" value is an object that holds a list of the same name. If either is
// missing or has another shape, no trophy is found and the tournament that names one is refused.
bool HasTrophy(const TitleData& titleData, const std::string& id) {
    const Json* value = titleData.Find("Trophies");
    const Json* list =
        value && value->is_object() && value->contains("Trophies") ? &value->at("Trophies") : nullptr;
    if (!list || !list->is_array()) return false;
    return std::any_of(list->begin(), list->end(), [&id](const Json& trophy) {
        return trophy.is_object() && trophy.value("ID", "") == id;
    });
}

// Reads the fields first and then compares them with the stadiums, the trophies and each other.
// The prizes, the event prize and the repeat are left for ReadPrizes to add from the other file.
TournamentDefinition ReadDefinition(Checker& check, const Json& entry, const std::string& path,
                                    const TitleData& titleData, const MatchContent& matches,
                                    const EconomyContent& economy) {
    TournamentDefinition definition;
    definition.id = check.ReadText(entry, path, "ID", true).value_or("");
    definition.name = check.ReadText(entry, path, "Name", false).value_or("");
    definition.enabled = check.ReadBool(entry, path, "Enabled");
    definition.disabled = check.ReadBool(entry, path, "Disabled");
    definition.isEvent = check.ReadBool(entry, path, "IsEvent");
    definition.useSessionTier = check.ReadBool(entry, path, "UseSessionTier");
    definition.stadiumId = check.ReadText(entry, path, "StadiumID", true).value_or("");
    definition.trophy = check.ReadText(entry, path, "Trophy", true).value_or("");
    definition.rounds = check.ReadInteger(entry, path, "Rounds", 1, kMostRounds, true).value_or(0);
    definition.minRank = check.ReadInteger(entry, path, "MinRank", 0, kHighestRank, false).value_or(0);
    definition.entryFee = ReadCurrencyAmount(check, entry, path, "EntryFee", false, economy);
    definition.entryFeeSecondChance =
        ReadCurrencyAmount(check, entry, path, "EntryFeeSecondChance", false, economy);
    definition.leaderPoints = ReadLeaderPoints(check, entry, path, "Leaderpoints");
    definition.leaderPointsSecondChance = ReadLeaderPoints(check, entry, path, "LeaderpointsSecondChance");
    definition.startMs = ReadDate(check, entry, path, "StartDate");
    definition.endMs = ReadDate(check, entry, path, "EndDate");
    if (!check.Ok()) return definition;
    const StadiumContent* stadium = matches.Stadium(definition.stadiumId);
    if (!stadium || stadium->slamDunk)
        check.Fail(path + ".StadiumID", "not a match stadium of Stadiums.json");
    else if (!HasTrophy(titleData, definition.trophy))
        check.Fail(path + ".Trophy", "not a trophy of the title data's Trophies");
    else if (definition.startMs && definition.endMs && *definition.endMs <= *definition.startMs)
        check.Fail(path + ".EndDate", "expected a date after StartDate");
    return definition;
}

// Adds the second file's part to the definitions that came from the title data, matched by id.
// Both directions are checked: an entry for an unknown tournament fails, and so does a tournament
// without an entry.
void ReadPrizes(Checker& check, const Json& file, std::vector<TournamentDefinition>& definitions) {
    const Json* list = check.Array(file, "", "Tournaments", true);
    std::set<std::string> prized;
    for (size_t i = 0; list && i < list->size() && check.Ok(); ++i) {
        const std::string path = "Tournaments[" + std::to_string(i) + "]";
        const Json& entry = (*list)[i];
        if (!entry.is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        const std::string id = check.ReadText(entry, path, "ID", true).value_or("");
        auto found =
            std::find_if(definitions.begin(), definitions.end(),
                         [&id](const TournamentDefinition& definition) { return definition.id == id; });
        if (check.Ok() && found == definitions.end()) {
            check.Fail(path + ".ID", "not a tournament of the title data");
            break;
        }
        if (!check.Ok()) break;
        const Json* prizes = check.Array(entry, path, "Prizes", true);
        // With Rounds 3 there must be exactly three prizes, each a list of its own, so that every
        // round has one.
        if (prizes && static_cast<int64_t>(prizes->size()) != found->rounds)
            check.Fail(path + ".Prizes",
                       "expected one prize for each of the " + std::to_string(found->rounds) + " rounds");
        for (size_t p = 0; prizes && p < prizes->size() && check.Ok(); ++p)
            if (CheckContent(check, (*prizes)[p], path + ".Prizes[" + std::to_string(p) + "]"))
                found->prizes.push_back((*prizes)[p]);
        if (const auto event = entry.find("EventPrize"); check.Ok() && event != entry.end()) {
            if (CheckContent(check, *event, path + ".EventPrize")) found->eventPrize = *event;
        }
        const int64_t repeatDays = check.ReadInteger(entry, path, "RepeatDays", 1, 365, false).value_or(0);
        found->repeatMs = repeatDays * kMillisecondsPerDay;
        // RunAt and Served read both dates of a repeating tournament without testing them; this
        // check is what allows that.
        if (check.Ok() && found->repeatMs > 0 && !(found->startMs && found->endMs))
            check.Fail(path + ".RepeatDays", "only a tournament with both dates comes again");
        // A run of three days with RepeatDays 2 fails, as the second would begin a day before the
        // first ends. A run of two days passes, and its runs follow each other without a gap.
        if (check.Ok() && found->repeatMs > 0 && *found->endMs - *found->startMs > found->repeatMs)
            check.Fail(path + ".RepeatDays", "a run would begin before the one before it ends");
        prized.insert(id);
    }
    for (const TournamentDefinition& definition : definitions)
        if (check.Ok() && !prized.count(definition.id))
            check.Fail("Tournaments", "no prizes for the title data's tournament " + definition.id);
}

}  // namespace

// The title data is read first because the prizes in tournaments.json are matched to its
// definitions and counted against their rounds. One checker serves both sources: the first problem
// found in the title data returns before the file is opened, so a later problem belongs to the
// file and is reported under its path.
std::optional<TournamentContent> TournamentContent::Load(const std::string& dataDirectory,
                                                         const TitleData& titleData,
                                                         const MatchContent& matches,
                                                         const EconomyContent& economy, std::string* error) {
    const Json* block = titleData.Find(kTournamentsKey);
    Checker check;
    TournamentContent content;
    if (!block || !block->is_object()) check.Fail("", block ? "expected an object" : "missing");
    if (check.Ok())
        content.minRank = check.ReadInteger(*block, "", "MinRank", 0, kHighestRank, false).value_or(0);
    const Json* list = check.Ok() ? check.Array(*block, "", "Tournaments", true) : nullptr;
    std::set<std::string> ids;
    for (size_t i = 0; list && i < list->size() && check.Ok(); ++i) {
        const std::string path = "Tournaments[" + std::to_string(i) + "]";
        if (!(*list)[i].is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        TournamentDefinition definition =
            ReadDefinition(check, (*list)[i], path, titleData, matches, economy);
        // Definition returns the first match, so a second tournament of the same id could never be
        // reached.
        if (check.Ok() && !ids.insert(definition.id).second)
            check.Fail(path + ".ID", "a second tournament of this id");
        content.definitions.push_back(std::move(definition));
    }
    const Json* tiers = check.Ok() ? check.Array(*block, "", "SessionTiers", false) : nullptr;
    for (size_t i = 0; tiers && i < tiers->size() && check.Ok(); ++i) {
        const std::string path = "SessionTiers[" + std::to_string(i) + "]";
        const Json& row = (*tiers)[i];
        if (!row.is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        // A row's place in the list is its session tier, so the order must be kept. The keys are
        // matched by case: a row has "LeaderPoints" where a tournament has "Leaderpoints".
        content.sessionTiers.push_back(
            {ReadCurrencyAmount(check, row, path, "EntryFee", false, economy),
             ReadCurrencyAmount(check, row, path, "EntryFeeSecondChance", false, economy),
             ReadLeaderPoints(check, row, path, "LeaderPoints"),
             ReadLeaderPoints(check, row, path, "LeaderpointsSecondChance")});
    }
    if (check.Ok()) {
        content.firstMultipliers = ReadMultipliers(check, *block, "First");
        content.secondMultipliers = ReadMultipliers(check, *block, "Second");
    }
    if (!check.Ok()) {
        if (error) *error = "title/Tournaments.json: " + check.Problem();
        return std::nullopt;
    }

    const std::filesystem::path file = std::filesystem::path(dataDirectory) / "tournaments.json";
    const auto value = ReadJsonFile(file, error);
    if (!value) return std::nullopt;
    if (!value->is_object()) check.Fail("", "expected an object");
    // The longest allowed value, 744 hours, makes 2,678,400,000 ms, which is too much for a signed
    // 32-bit integer; the constant's type keeps the product in 64 bits.
    if (check.Ok())
        content.refreshMs = check.ReadInteger(*value, "", "RefreshHours", 1, 24 * 31, true).value_or(0) *
                            kMillisecondsPerHour;
    const Json* opponents = check.Ok() ? check.Object(*value, "", "Opponents", true) : nullptr;
    if (opponents) {
        content.goalsMin =
            check.ReadInteger(*opponents, "Opponents", "GoalsMin", 0, kHighestGoals, true).value_or(0);
        // The minimum just read is the lower bound here, so the range of goals can't be empty;
        // equal values are allowed.
        content.goalsMax =
            check.ReadInteger(*opponents, "Opponents", "GoalsMax", content.goalsMin, kHighestGoals, true)
                .value_or(0);
        content.rankSpread =
            check.ReadInteger(*opponents, "Opponents", "RankSpread", 0, kHighestRank, true).value_or(0);
    }
    if (check.Ok()) ReadPrizes(check, *value, content.definitions);
    if (!check.Ok()) {
        if (error) *error = file.string() + ": " + check.Problem();
        return std::nullopt;
    }
    return content;
}

// The pointer leads into `definitions` and is valid as long as that vector isn't changed; an
// unknown id gives null.
const TournamentDefinition* TournamentContent::Definition(const std::string& id) const {
    for (const TournamentDefinition& definition : definitions)
        if (definition.id == id) return &definition;
    return nullptr;
}

// Gives the run that is on at `nowMs` or, between two runs, the next one. With a run from day 0 to
// day 2 that repeats after 7 days, day 8 gives a shift of (6 / 7 + 1) * 7 = 7, so days 7 to 9. Day
// 2 itself already gives that run, as the end doesn't belong to a run. Before the first end, or
// without a repeat, the dates are those of the definition.
TournamentRun TournamentContent::RunAt(const TournamentDefinition& definition, int64_t nowMs) const {
    if (definition.repeatMs <= 0 || !definition.endMs || nowMs < *definition.endMs)
        return {definition.startMs, definition.endMs};
    const int64_t shift = ((nowMs - *definition.endMs) / definition.repeatMs + 1) * definition.repeatMs;
    return {*definition.startMs + shift, *definition.endMs + shift};
}

// Changes a copy, so `value` keeps the dates as configured. Tournaments that don't repeat, or have
// no definition, pass through unchanged.
Json TournamentContent::Served(const Json& value, int64_t nowMs) const {
    Json served = value;
    Json& list = served["Tournaments"];
    for (Json& entry : list) {
        const TournamentDefinition* definition = Definition(entry.value("ID", ""));
        if (!definition || definition->repeatMs <= 0) continue;
        const TournamentRun run = RunAt(*definition, nowMs);
        entry["StartDate"] = FormatUtc(*run.startMs);
        entry["EndDate"] = FormatUtc(*run.endMs);
    }
    return served;
}

// Tiers count from 1: tier 1 is the first row, while 0, a negative tier and one beyond the last
// row give null.
const TournamentSessionTier* TournamentContent::SessionTierRow(int64_t sessionTier) const {
    const int64_t index = sessionTier - 1;
    if (index < 0 || index >= static_cast<int64_t>(sessionTiers.size())) return nullptr;
    return &sessionTiers[static_cast<size_t>(index)];
}

// A mode other than "First" is taken as the second chance. A tier's fee goes before the
// tournament's own, which still applies when the tier has no row or its row lacks the fee for this
// mode. The result is empty when neither names one.
std::optional<CurrencyAmount> TournamentContent::EntryFee(const TournamentDefinition& definition,
                                                          const std::string& mode,
                                                          int64_t sessionTier) const {
    const bool first = mode == "First";
    if (const TournamentSessionTier* row =
            definition.useSessionTier ? SessionTierRow(sessionTier) : nullptr) {
        const auto& fee = first ? row->entryFee : row->entryFeeSecondChance;
        if (fee) return fee;
    }
    return first ? definition.entryFee : definition.entryFeeSecondChance;
}

// Points set to 0 count as set; the fee stands in just when they are absent.
int64_t TournamentContent::LeaderPointsBase(const TournamentDefinition& definition, const std::string& mode,
                                            int64_t sessionTier) const {
    const bool first = mode == "First";
    // A tournament of the session tiers never reads its own leader points.
    std::optional<int64_t> points;
    if (definition.useSessionTier) {
        if (const TournamentSessionTier* row = SessionTierRow(sessionTier))
            points = first ? row->leaderPoints : row->leaderPointsSecondChance;
    } else {
        points = first ? definition.leaderPoints : definition.leaderPointsSecondChance;
    }
    if (points) return *points;
    // The first entry's fee is used in the second-chance mode too: with no points set and a first
    // fee of 200, the base is 200 in both modes.
    const auto fee = EntryFee(definition, "First", sessionTier);
    return fee ? fee->amount : 0;
}

// Rounds past the end of the list use the last multiplier, and a round below 1 uses the first.
// With a base of 25 and the multipliers 1 and 1.5, round 2 gives 37.5, rounded up to 38, and round
// 4 gives 38 as well.
int64_t TournamentContent::LeaderPointsForRound(const TournamentDefinition& definition,
                                                const std::string& mode, int64_t sessionTier,
                                                int64_t round) const {
    const int64_t base = LeaderPointsBase(definition, mode, sessionTier);
    const std::vector<float>& multipliers = mode == "First" ? firstMultipliers : secondMultipliers;
    if (multipliers.empty()) return base;
    const int64_t index = std::clamp<int64_t>(round - 1, 0, static_cast<int64_t>(multipliers.size()) - 1);
    return static_cast<int64_t>(
        std::ceil(static_cast<float>(base) * multipliers[static_cast<size_t>(index)]));
}

namespace {

bool IsPlayer(const Json& slot) {
    return slot.is_object() && slot.value("IsPlayer", false);
}

}  // namespace

// Rounds count from 1, so goals of [3, 1] give 1 for round 2. A round without an integer entry
// counts as 0, which lets unplayed rounds be asked for.
int64_t GoalsOf(const Json& slot, int64_t round) {
    if (!slot.is_object()) return 0;
    const auto goals = slot.find("Goals");
    if (goals == slot.end() || !goals->is_array() || round < 1 || static_cast<size_t>(round) > goals->size())
        return 0;
    const Json& value = (*goals)[static_cast<size_t>(round - 1)];
    return value.is_number_integer() ? value.get<int64_t>() : 0;
}

// Returns a slot index, not a position in the round. The two forced evaluations decide a pair with
// the player in it regardless of goals; pairs of opponents are compared by their goals under any
// evaluation. Both indices must lie within `players`.
size_t PairWinner(const Json& players, size_t a, size_t b, int64_t round, PairEvaluation evaluation) {
    const bool aIsPlayer = IsPlayer(players[a]);
    const bool bIsPlayer = IsPlayer(players[b]);
    if (evaluation == PairEvaluation::PlayerWins && (aIsPlayer || bIsPlayer)) return aIsPlayer ? a : b;
    if (evaluation == PairEvaluation::PlayerLooses && (aIsPlayer || bIsPlayer)) return aIsPlayer ? b : a;
    // A draw goes to the lower slot.
    return GoalsOf(players[a], round) > GoalsOf(players[b], round) ? a : b;
}

// Replays the bracket from the start and returns the slots still in at the beginning of `round`.
// With 8 slots, round 1 gives all of them, round 2 the 4 winners and round 3 the last 2. The
// winners keep their order, so neighbours in the result are the next pairs; a slot left without a
// partner drops out.
std::vector<size_t> SlotsOfRound(const Json& players, int64_t round, PairEvaluation evaluation) {
    std::vector<size_t> slots;
    for (size_t i = 0; players.is_array() && i < players.size(); ++i)
        slots.push_back(i);
    for (int64_t played = 1; played < round; ++played) {
        std::vector<size_t> winners;
        for (size_t pair = 0; pair + 1 < slots.size(); pair += 2)
            winners.push_back(PairWinner(players, slots[pair], slots[pair + 1], played, evaluation));
        slots = std::move(winners);
    }
    return slots;
}

// The player is taken as the winner of the earlier rounds, whatever his goals say. With 8 slots
// and the player in slot 5, round 2 puts him third among the winners, so his opponent is the
// fourth, the winner of slots 6 and 7.
std::optional<size_t> NextOpponent(const Json& players, int64_t round) {
    const std::vector<size_t> slots = SlotsOfRound(players, round, PairEvaluation::PlayerWins);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!IsPlayer(players[slots[i]])) continue;
        const size_t partner = i % 2 == 0 ? i + 1 : i - 1;
        // After the final he is the one slot left: round 4 of 8 slots has no partner for him and
        // gives nothing.
        if (partner >= slots.size()) return std::nullopt;
        return slots[partner];
    }
    return std::nullopt;
}

}  // namespace courtrover::backend
