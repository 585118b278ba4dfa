/*
 * Reads the season pass and the multiplier events from JSON into checked templates, then answers
 * questions about a moment by arithmetic on them. Load goes through ReadSeasons and ReadEvents,
 * which each hand one Checker down their readers; a failure there stops the loops and becomes the
 * error text. A template keeps the dates of run 0, and run n is those dates moved by n repeat
 * periods, so the const queries store nothing as time passes. CurrentRunNumber picks the run for a
 * moment and Run builds it, while RunOf goes from an id back to its run. The queries lean on the
 * checks: a period above zero, a road that is not empty.
 */
#include "SeasonContent.h"

#include <climits>

#include <algorithm>
#include <filesystem>
#include <set>

#include "ContentCheck.h"
#include "Service.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

constexpr int64_t kDayMs = 24LL * 3600 * 1000;
// The lower bound of 1 day matters as much as this upper one: the period is a divisor in
// CurrentRunNumber and EventAt, so it must not be 0 once there is a season or an event.
constexpr int64_t kMostRepeatDays = 3650;
constexpr int64_t kMostPoints = 1000000;
constexpr int64_t kMostMultiplier = 100;
// The longest run number an id is read with: far past any date the clock reaches.
constexpr size_t kLongestRunNumber = 9;

std::string At(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Digits are refused because RunOf splits an id where the prefix ends. With letters and _ alone,
// "Cup12" can be nothing but run 12 of "Cup"; a prefix "Cup1" would make it run 2 of another
// season as well.
bool IsIdPrefix(const std::string& id) {
    return !id.empty() && id.size() <= 32 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    });
}

// Nothing is returned once the checker has a failure for this field, so callers read several dates
// in a row and test check.Ok() once before they dereference them.
std::optional<int64_t> ReadDate(Checker& check, const Json& parent, const std::string& path,
                                const char* key) {
    const auto text = check.ReadText(parent, path, key, true);
    if (!text) return std::nullopt;
    const auto ms = ParseUtc(*text);
    if (!ms) check.Fail(Checker::Join(path, key), "expected a UTC time such as 2026-01-01T00:00:00Z");
    return ms;
}

// A prize of a season pack: a currency of the game, or a player, cloth or avatar card of the catalog.
void CheckPrize(Checker& check, const Json& prize, const std::string& path, const EconomyContent& economy,
                const CardPackContent& cardPacks) {
    if (!prize.is_object()) {
        check.Fail(path, "expected a prize");
        return;
    }
    const std::string type = check.ReadText(prize, path, "Type", true).value_or("");
    check.Integer(prize, path, "Amount", 1, kMostPoints);
    // Stops here on a missing Type or Amount, so that the tests below judge a type that was really
    // read.
    if (!check.Ok()) return;
    if (type == "Currency") {
        const std::string currency = check.ReadText(prize, path, "Currency", true).value_or("");
        if (check.Ok() && !economy.Currency(currency))
            check.Fail(path + ".Currency", "no currency of currencies.json is " + currency);
        return;
    }
    static const std::pair<const char*, CardKind> kKinds[] = {
        {"Player", CardKind::Player}, {"Cloth", CardKind::Cloth}, {"Avatar", CardKind::Avatar}};
    const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [&type](const auto& entry) { return type == entry.first; });
    if (kind == std::end(kKinds)) {
        check.Fail(path + ".Type", "expected Currency, Player, Cloth or Avatar");
        return;
    }
    const std::string itemId = check.ReadText(prize, path, "ItemID", true).value_or("");
    const CardItem* item = cardPacks.Item(itemId);
    // An item that exists but is of another kind is refused too: a cloth's id under Type "Player"
    // fails here.
    if (check.Ok() && (!item || item->kind != kind->second))
        check.Fail(path + ".ItemID", "no " + type + " of the catalog is " + itemId);
}

// Returns the lanes with their packs at the positions they have in the file, because a reward is
// later named by lane and pack index. What it returns after a failure is partial, and ReadRoad
// drops it.
std::vector<std::vector<Json>> ReadLanes(Checker& check, const Json& step, const std::string& path,
                                         const EconomyContent& economy, const CardPackContent& cardPacks) {
    std::vector<std::vector<Json>> lanes;
    const Json* list = check.Array(step, path, "Lanes", true);
    if (list && list->empty()) check.Fail(path + ".Lanes", "expected a free lane at least");
    // Sixteen lanes pass, with indices 0 to 15; a seventeenth would have index 16, which
    // RedeemIndex could not tell from lane 0 of the next rank. The packs of a lane are bounded
    // below for the same reason.
    if (list && list->size() > static_cast<size_t>(kRedeemIndexBase))
        check.Fail(At(path + ".Lanes", kRedeemIndexBase), "a lane's index stays below 16");
    for (size_t l = 0; list && check.Ok() && l < list->size(); ++l) {
        const std::string lanePath = At(path + ".Lanes", l);
        const Json& lane = (*list)[l];
        const Json* packs = lane.is_object() ? check.Array(lane, lanePath, "CardPacks", true) : nullptr;
        if (check.Ok() && !packs) check.Fail(lanePath, "expected a lane");
        if (packs && packs->size() > static_cast<size_t>(kRedeemIndexBase))
            check.Fail(At(lanePath + ".CardPacks", kRedeemIndexBase), "a pack's index stays below 16");
        std::vector<Json> entries;
        for (size_t p = 0; packs && check.Ok() && p < packs->size(); ++p) {
            const std::string packPath = At(lanePath + ".CardPacks", p);
            const Json& pack = (*packs)[p];
            // A null or {} still takes its place in the lane. In [pack, {}, pack] the last pack
            // keeps index 2; dropping the gap would move it to 1 and change the mark it is
            // redeemed under.
            if (pack.is_null() || (pack.is_object() && pack.empty())) {
                entries.push_back(Json());
                continue;
            }
            const Json* prizes = pack.is_object() ? check.Array(pack, packPath, "Content", true) : nullptr;
            if (check.Ok() && (!prizes || prizes->empty())) check.Fail(packPath, "expected a pack of prizes");
            // The test of check.Ok() comes first for a reason: prizes may be null here, and in
            // that case the check above has already failed.
            for (size_t n = 0; check.Ok() && n < prizes->size(); ++n)
                CheckPrize(check, (*prizes)[n], At(packPath + ".Content", n), economy, cardPacks);
            entries.push_back(pack);
        }
        lanes.push_back(std::move(entries));
    }
    return lanes;
}

// The road: one free step at most, and first; the last step, and only that one, the end of the road, a paid
// step whose premium lane holds the pack every end-of-road rank repeats.
std::vector<SeasonStep> ReadRoad(Checker& check, const Json& season, const std::string& path,
                                 const EconomyContent& economy, const CardPackContent& cardPacks) {
    std::vector<SeasonStep> steps;
    const Json* road = check.Array(season, path, "Rewards", true);
    if (road && road->empty()) check.Fail(path + ".Rewards", "expected at least one step");
    int64_t rank = 0;
    for (size_t s = 0; road && check.Ok() && s < road->size(); ++s) {
        const std::string stepPath = At(path + ".Rewards", s);
        const Json& entry = (*road)[s];
        if (!entry.is_object()) {
            check.Fail(stepPath, "expected a step");
            break;
        }
        SeasonStep step;
        // A step without "Points" reads as 0 points, which makes it the free step, and so is
        // accepted at the front of the road alone.
        step.points = check.ReadInteger(entry, stepPath, "Points", 0, kMostPoints, false).value_or(0);
        step.skip = check.ReadInteger(entry, stepPath, "Skip", 0, kMostPoints, false).value_or(0);
        step.endOfRoad = check.ReadBool(entry, stepPath, "EndOfRoad");
        step.lanes = ReadLanes(check, entry, stepPath, economy, cardPacks);
        if (!check.Ok()) break;
        const bool last = s + 1 == road->size();
        // With the free step held to index 0 and the last step required to be paid, a road that
        // passes has at least one paid step. LastStep() therefore exists and has a rank of 1 or
        // more.
        if (step.IsFree() && s > 0) {
            check.Fail(stepPath + ".Points", "a free step (0 points) is the road's first and only one");
        } else if (step.endOfRoad != last) {
            check.Fail(stepPath + ".EndOfRoad", last ? "the last step is the end of the road"
                                                     : "only the last step is the end of the road");
        } else if (last && step.IsFree()) {
            // StepOfRank sends each rank past the end to this last step, so its premium lane,
            // index 1, must have a real pack at index 0.
            check.Fail(stepPath + ".Points", "the end of the road is a paid step");
        } else if (last && (step.lanes.size() < 2 || step.lanes[1].empty() || step.lanes[1][0].is_null())) {
            check.Fail(stepPath + ".Lanes", "the end of the road repeats the first pack of its premium lane");
        }
        // Steps of 0, 50 and 100 points get ranks 0, 1 and 2; without the free step, 50 and 100
        // points get 1 and 2. Paid ranks thus have no gaps, and StepOfRank can compare with the
        // last one.
        step.rank = step.IsFree() ? 0 : ++rank;
        steps.push_back(std::move(step));
    }
    return steps;
}

// Perks are optional and keep their order. A name given twice is kept twice, and SeasonPerkPercent
// takes the first. A perk without a "Value" counts as 0.
void ReadPerks(Checker& check, const Json& season, const std::string& path, SeasonTemplate& into) {
    const Json* perks = check.Array(season, path, "SeasonPerks", false);
    for (size_t i = 0; perks && check.Ok() && i < perks->size(); ++i) {
        const std::string at = At(path + ".SeasonPerks", i);
        const Json& perk = (*perks)[i];
        if (!perk.is_object()) {
            check.Fail(at, "expected a perk");
            break;
        }
        auto name = check.ReadText(perk, at, "Name", true);
        const auto value = check.ReadInteger(perk, at, "Value", INT32_MIN, INT32_MAX, false).value_or(0);
        if (name) into.perks.emplace_back(std::move(*name), value);
    }
}

std::optional<SeasonTemplate> ReadSeason(Checker& check, const Json& season, const std::string& path,
                                         int64_t repeatMs, const EconomyContent& economy,
                                         const CardPackContent& cardPacks) {
    if (!season.is_object()) {
        check.Fail(path, "expected a season");
        return std::nullopt;
    }
    SeasonTemplate read;
    // The whole record is kept, with fields not read here, because Served sends it out again with
    // just the id and dates replaced.
    read.record = season;
    read.idPrefix = check.ReadText(season, path, "ID", true).value_or("");
    if (check.Ok() && !IsIdPrefix(read.idPrefix))
        check.Fail(path + ".ID", "expected 1 to 32 letters or _ (each run adds its number)");
    const auto start = ReadDate(check, season, path, "StartDate");
    const auto end = ReadDate(check, season, path, "EndDate");
    const auto expire = ReadDate(check, season, path, "ExpireDate");
    // Past this line the three dates are known to hold values, so they can be dereferenced.
    if (!check.Ok()) return std::nullopt;
    if (*end <= *start) check.Fail(path + ".EndDate", "expected after StartDate");
    if (check.Ok() && *expire < *end) check.Fail(path + ".ExpireDate", "expected at or after EndDate");
    // A run exactly as long as the period is allowed: with RepeatDays 28, a season may expire 28
    // days after its start, at the instant the next run starts. SeasonRun::ActiveAt is strict at
    // both ends, so neither run is active at that instant. Were runs to overlap, CurrentRunNumber
    // would hide the later one until the earlier expired.
    if (check.Ok() && *expire - *start > repeatMs)
        check.Fail(path + ".ExpireDate", "a run lasts at most RepeatDays: runs of a season never overlap");
    read.startMs = *start;
    read.endMs = *end;
    read.expireMs = *expire;
    read.premiumInApp = check.ReadText(season, path, "PremiumInApp", true).value_or("");
    const CatalogEntry* pass = check.Ok() ? economy.Item(read.premiumInApp) : nullptr;
    if (check.Ok() && (!pass || !pass->RealMoneyPrice()))
        check.Fail(path + ".PremiumInApp", "no real-money item of catalog.json is " + read.premiumInApp);
    ReadPerks(check, season, path, read);
    std::string problem;
    // Eligibility is read from the season's own record. An earlier failure skips the read, and the
    // second check.Ok() keeps that failure from being answered with an empty problem text.
    if (auto rules = check.Ok() ? PlayerEligibility::Read(&season, &problem) : std::nullopt) {
        read.eligibility = std::move(*rules);
    } else if (check.Ok()) {
        check.Fail(path, problem);
    }
    if (check.Ok()) read.steps = ReadRoad(check, season, path, economy, cardPacks);
    if (!check.Ok()) return std::nullopt;
    return read;
}

bool ReadSeasons(const TitleData& titleData, const EconomyContent& economy, const CardPackContent& cardPacks,
                 std::vector<SeasonTemplate>& seasons, int64_t& repeatMs, int64_t& minRank,
                 std::string* error) {
    const Json* record = titleData.Find("Seasons");
    // Title data without "Seasons" is valid. The period then stays 0, which does no harm because
    // no season is there to divide by it.
    if (!record) return true;
    Checker check;
    const Json* list = record->is_object() ? check.Array(*record, "", "Seasons", true) : nullptr;
    if (check.Ok() && !list) check.Fail("", "expected an object");
    if (list) {
        // The fallback of 1 stands in after a failed read, when the loop below does not run.
        repeatMs =
            check.ReadInteger(*record, "", "RepeatDays", 1, kMostRepeatDays, true).value_or(1) * kDayMs;
        minRank = check.ReadInteger(*record, "", "MinRank", 0, INT32_MAX, false).value_or(0);
    }
    std::set<std::string> ids;
    for (size_t i = 0; list && check.Ok() && i < list->size(); ++i) {
        const std::string path = At("Seasons", i);
        auto season = ReadSeason(check, (*list)[i], path, repeatMs, economy, cardPacks);
        // Two seasons with one prefix would give their runs the same ids, and RunOf would find the
        // first of them alone.
        if (season && !ids.insert(season->idPrefix).second) check.Fail(path + ".ID", "named twice");
        if (check.Ok()) seasons.push_back(std::move(*season));
    }
    // The message starts with the bare file name; Load puts the folder in front of it.
    if (!check.Ok() && error) *error = "Seasons.json: " + check.Problem();
    return check.Ok();
}

bool ReadEvents(const std::string& dataDirectory, std::vector<MultiplierEventRun>& events, int64_t& repeatMs,
                std::string* error) {
    const auto path = std::filesystem::path(dataDirectory) / "multiplier_events.json";
    std::error_code missing;
    // Having no events file is valid and leaves the list empty, so EventAt never reaches its
    // division by the period.
    if (!std::filesystem::exists(path, missing)) return true;
    const auto file = ReadJsonFile(path, error);
    if (!file) return false;
    Checker check;
    const Json* list = file->is_object() ? check.Array(*file, "", "Events", true) : nullptr;
    if (check.Ok() && !list) check.Fail("", "expected an object");
    if (list)
        repeatMs = check.ReadInteger(*file, "", "RepeatDays", 1, kMostRepeatDays, true).value_or(1) * kDayMs;
    for (size_t i = 0; list && check.Ok() && i < list->size(); ++i) {
        const std::string at = At("Events", i);
        const Json& entry = (*list)[i];
        if (!entry.is_object()) {
            check.Fail(at, "expected an event");
            break;
        }
        MultiplierEventRun event;
        event.id = check.ReadText(entry, at, "Id", true).value_or("");
        const auto start = ReadDate(check, entry, at, "StartDate");
        const auto end = ReadDate(check, entry, at, "EndDate");
        event.multiplier =
            check.ReadInteger(entry, at, "SeasonPassPointsMultiplier", 2, kMostMultiplier, true).value_or(1);
        if (!check.Ok()) break;
        if (*end <= *start) check.Fail(at + ".EndDate", "expected after StartDate");
        // Stricter than the seasons' check, because an event still runs at its very end. With
        // RepeatDays 7, an event of exactly 7 days would end at the instant its next run starts,
        // and both would run then.
        if (check.Ok() && *end - *start >= repeatMs)
            check.Fail(at + ".EndDate", "an event lasts less than RepeatDays: its runs never overlap");
        event.startMs = *start;
        event.endMs = *end;
        events.push_back(std::move(event));
    }
    if (!check.Ok() && error) *error = path.string() + ": " + check.Problem();
    return check.Ok();
}

}  // namespace

// Walks the road and pays for each step from the points. On steps of 0, 50 and 100, 120 points
// pass the free step and the first paid one, leaving 70: rank 1, next rank at 120 - 70 + 100 =
// 150. With 230 points, 80 are left past the road, and 80 / 75 adds one rank: 2 + 1 = 3. Points
// must not be negative, or the first step would fail and the index below would wrap.
SeasonStanding SeasonTemplate::StandingAt(int64_t seasonPoints) const {
    SeasonStanding standing;
    const auto freeSteps = static_cast<size_t>(
        std::count_if(steps.begin(), steps.end(), [](const SeasonStep& step) { return step.IsFree(); }));
    int64_t remaining = seasonPoints;
    for (size_t j = 0; j < steps.size(); ++j) {
        if (remaining >= steps[j].points) {
            remaining -= steps[j].points;
            if (!steps[j].IsFree()) ++standing.rank;
            continue;
        }
        // The index is moved back by the free step. In the example of 120 points the walk stops at
        // index 2, and 2 - 1 = 1 is the step of rank 1, whose price leads to rank 2.
        standing.skipStep = j - freeSteps;
        standing.nextRankPoints = seasonPoints - remaining + steps[j].points;
        return standing;
    }
    standing.rank += remaining / kEndOfRoadPoints;
    standing.endOfRoad = true;
    return standing;
}

const SeasonStep* SeasonTemplate::StepOfRank(int64_t rank) const {
    // If the last step has rank 30, ranks 30, 31 and 47 give that same step. Whether the player
    // has reached such a rank is for the caller to judge.
    if (rank >= LastStep().rank) return &LastStep();
    const auto found = std::find_if(steps.begin(), steps.end(),
                                    [rank](const SeasonStep& step) { return step.rank == rank; });
    return found == steps.end() ? nullptr : &*found;
}

Json MultiplierEventRun::Record() const {
    return {{"Id", id},
            {"StartDate", FormatUtc(startMs)},
            {"EndDate", FormatUtc(endMs)},
            {"SeasonPassPointsMultiplier", multiplier}};
}

std::optional<SeasonContent> SeasonContent::Load(const std::string& dataDirectory, const TitleData& titleData,
                                                 const EconomyContent& economy,
                                                 const CardPackContent& cardPacks, std::string* error) {
    SeasonContent content;
    // The members are filled in place, and a failure drops the whole content, so no caller sees it
    // half read.
    if (!ReadSeasons(titleData, economy, cardPacks, content.seasons_, content.repeatMs_, content.minRank_,
                     error)) {
        // ReadSeasons' message becomes the last part of the path, which gives title/Seasons.json
        // under the data folder, followed by the field and the problem.
        if (error) *error = (std::filesystem::path(dataDirectory) / "title" / *error).string();
        return std::nullopt;
    }
    if (!ReadEvents(dataDirectory, content.events_, content.eventRepeatMs_, error)) return std::nullopt;
    return content;
}

// Run 0 has the dates of the title data; with a period of 28 days, run 2 of "Cup" is "Cup2" and
// lies 56 days later. The result points at the season inside this content, which must outlive it.
SeasonRun SeasonContent::Run(const SeasonTemplate& season, int64_t number) const {
    const int64_t shift = number * repeatMs_;
    return {&season, season.idPrefix + std::to_string(number), season.startMs + shift, season.endMs + shift,
            season.expireMs + shift};
}

int64_t SeasonContent::CurrentRunNumber(const SeasonTemplate& season, int64_t nowMs) const {
    // With an expiry on day 28 and a period of 28 days, day 27 gives run 0, day 28 run 1, day 55
    // run 1 and day 56 run 2. Times before the first expiry need their own case: division rounds
    // toward zero, so day 27 would otherwise give 0 + 1 and skip run 0.
    return nowMs < season.expireMs ? 0 : (nowMs - season.expireMs) / repeatMs_ + 1;
}

std::optional<SeasonRun> SeasonContent::ActiveAt(int64_t nowMs) const {
    for (const SeasonTemplate& season : seasons_) {
        // Between two runs this is the coming one, so the test below also has to find that it has
        // started.
        const SeasonRun run = Run(season, CurrentRunNumber(season, nowMs));
        if (run.ActiveAt(nowMs)) return run;
    }
    return std::nullopt;
}

std::optional<SeasonRun> SeasonContent::ActiveFor(int64_t nowMs, std::string_view playerId,
                                                  int64_t rank) const {
    if (rank < minRank_) return std::nullopt;
    for (const SeasonTemplate& season : seasons_) {
        const SeasonRun run = Run(season, CurrentRunNumber(season, nowMs));
        if (run.ActiveAt(nowMs) && season.eligibility.Admits(playerId, rank)) return run;
    }
    return std::nullopt;
}

std::optional<SeasonRun> SeasonContent::RunOf(std::string_view seasonId) const {
    for (const SeasonTemplate& season : seasons_) {
        // Several prefixes can fit one id, so a mismatch moves on instead of giving up: "CupPro3"
        // starts with "Cup", but "Pro3" is no number, and the season "CupPro" is still to be
        // tried. A leading zero is refused so that a run has one id: "Cup7", not "Cup07".
        if (!seasonId.starts_with(season.idPrefix)) continue;
        const std::string_view number = seasonId.substr(season.idPrefix.size());
        if (number.empty() || number.size() > kLongestRunNumber ||
            !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            (number.size() > 1 && number[0] == '0'))
            continue;
        return Run(season, std::stoll(std::string(number)));
    }
    return std::nullopt;
}

Json SeasonContent::Served(const Json& value, int64_t nowMs) const {
    std::vector<SeasonRun> runs;
    for (const SeasonTemplate& season : seasons_) {
        const int64_t current = CurrentRunNumber(season, nowMs);
        runs.push_back(Run(season, current));
        runs.push_back(Run(season, current + 1));
    }
    // The sort is stable, so runs that start together stay in title-data order, the order in which
    // ActiveAt picks the first.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const SeasonRun& a, const SeasonRun& b) { return a.startMs < b.startMs; });
    // Starts from a copy, so the block's other fields are served as they are and the list of
    // seasons alone is rebuilt.
    Json served = value;
    Json& list = served["Seasons"] = Json::array();
    for (const SeasonRun& run : runs) {
        Json record = run.season->record;
        record["ID"] = run.id;
        record["StartDate"] = FormatUtc(run.startMs);
        record["EndDate"] = FormatUtc(run.endMs);
        record["ExpireDate"] = FormatUtc(run.expireMs);
        list.push_back(std::move(record));
    }
    return served;
}

std::optional<MultiplierEventRun> SeasonContent::EventAt(int64_t nowMs) const {
    std::optional<MultiplierEventRun> chosen;
    for (const MultiplierEventRun& event : events_) {
        // The first run that has not ended: an event runs up to and with its end.
        const int64_t number = nowMs <= event.endMs ? 0 : (nowMs - event.endMs - 1) / eventRepeatMs_ + 1;
        // For an event that ends at E, a time of E gives run 0 and E + 1 ms gives run 1; the 1
        // taken off in the division keeps the end itself within the run.
        const int64_t shift = number * eventRepeatMs_;
        MultiplierEventRun run{event.id + "-" + std::to_string(number), event.startMs + shift,
                               event.endMs + shift, event.multiplier};
        const bool runs = run.startMs <= nowMs;
        const bool chosenRuns = chosen && chosen->startMs <= nowMs;
        // A running event beats a coming one. Among running ones the first in file order stays,
        // and among coming ones the earliest start wins, the first in the file on a tie.
        if (!chosen || (runs && !chosenRuns) ||
            (runs == chosenRuns && !runs && run.startMs < chosen->startMs))
            chosen = std::move(run);
    }
    return chosen;
}

}  // namespace courtrover::backend
