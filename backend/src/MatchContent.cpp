/*
 * Turns the title data's stadiums and matches.json into checked match terms, and answers what an
 * arena charges, pays and can last. Load fills one MatchContent in a fixed order: the stadiums
 * come first, because LoadMatches then sets their required strength and checks that their tiers
 * have opponents. Each of these two loaders carries a Checker through its helpers, stops its loops
 * once a problem is recorded and hands that problem to the caller, so a failed Load yields no
 * content. Afterwards the const methods read the filled vectors; PricedFor returns an adjusted
 * copy, while the lookups return pointers into the content.
 */
#include "MatchContent.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "ContentCheck.h"
#include "Service.h"

namespace courtrover::backend {

namespace {

namespace fs = std::filesystem;

// Upper bound for the fees, prizes, points and strengths read here. It also keeps the rent
// arithmetic far inside int64_t: 1,000,000,000 times 100 is only 10^11.
constexpr int64_t kMaxAmount = 1'000'000'000;
// A stadium's periods and overtimes last at most an hour each.
constexpr int64_t kLongestDuration = 3600;
// What the game plays when a stadium gives no length: 48 minutes of match clock in 150 s, 5 minutes of
// overtime in 30 s.
constexpr double kDefaultDurationSeconds = 150;
constexpr double kDefaultOvertimeSeconds = 30;
// Overtimes a result is believed to have taken: a tie after each is rare, three in a row far rarer still.
constexpr double kOvertimesBelieved = 3;
// The fastest both sides can score together. A possession scores at most four points (a three, and the free
// throw of a foul on the shot), and one that scores takes at least two seconds: the inbound after the other
// side's basket, the ball taken over half the court and the shot's flight to the ring. The shot clock sets
// the usual pace far slower: its 25 s, counted down at twice real time, give a possession up to 12.5 s.
constexpr double kMostPointsPerSecond = 4.0 / 2.0;

// Returns false so that a loader can end with `check.Ok() || Fail(...)`. A null `error` is
// allowed; the problem's text is then dropped.
bool Fail(std::string* error, std::string problem) {
    if (error) *error = std::move(problem);
    return false;
}

// An absent date is no problem and leaves the arena open-ended on that side. A text that does not
// parse is one, so a mistyped date cannot pass for a missing bound.
std::optional<int64_t> ReadDate(Checker& check, const Json& parent, const std::string& path,
                                const char* key) {
    const auto text = check.ReadText(parent, path, key, false);
    if (!text) return std::nullopt;
    const auto time = ParseUtc(*text);
    if (!time) check.Fail(Checker::Join(path, key), "expected an ISO-8601 UTC time");
    return time;
}

// A length in whole seconds; the game's own when the stadium gives none (0 or absent).
double ReadSeconds(Checker& check, const Json& parent, const std::string& path, const char* key,
                   double fallback) {
    // The range starts at 0 so that an explicit 0 is accepted; value_or then folds an absent
    // length into the same 0, and both take the fallback.
    const int64_t seconds = check.ReadInteger(parent, path, key, 0, kLongestDuration, false).value_or(0);
    return seconds > 0 ? static_cast<double>(seconds) : fallback;
}

}  // namespace

// The result is also empty when `check` already held a problem before the call, because Ok()
// speaks for the whole load. Callers that substitute a blank amount must therefore test Ok()
// before they keep what they built.
std::optional<CurrencyAmount> ReadCurrencyAmount(Checker& check, const Json& parent, const std::string& path,
                                                 const char* key, bool required,
                                                 const EconomyContent& economy) {
    const Json* price = check.Object(parent, path, key, required);
    if (!price) return std::nullopt;
    const std::string at = Checker::Join(path, key);
    CurrencyAmount amount;
    amount.currency = check.ReadText(*price, at, "Currency", true).value_or("");
    amount.amount = check.ReadInteger(*price, at, "Amount", 0, kMaxAmount, true).value_or(0);
    // The currency is looked up only after both fields were read without a problem, so that a
    // missing or mistyped field is reported as such and not as an unknown currency.
    if (check.Ok() && !economy.Currency(amount.currency))
        check.Fail(at + ".Currency", "not a currency of currencies.json");
    if (!check.Ok()) return std::nullopt;
    return amount;
}

// Both dates are inclusive. With a start of 1000 and an end of 2000, the times 1000 and 2000 are
// accepted, while 999 and 2001 are refused.
bool StadiumContent::OffersMatchesAt(int64_t nowMs) const {
    if (disabled || slamDunk) return false;
    if (startMs && nowMs < *startMs) return false;
    return !(endMs && nowMs > *endMs);
}

// An arena without a prize pays 0. The multiplication comes before the division so that just the
// final result is truncated: a prize of 55 at 15 percent rent gives 55 * 85 = 4675, and 4675 / 100
// pays 46.
int64_t StadiumContent::PrizeAfterRake() const {
    if (!prize) return 0;
    return prize->amount * (100 - rakePercentage) / 100;
}

// With the default lengths this is 150 + 3 * 30 = 240 seconds.
double StadiumContent::LongestSeconds() const {
    return durationSeconds + kOvertimesBelieved * overtimeSeconds;
}

// At two points a second, 150 s allow 300 points. With the default lengths 1000 s are cut to 240
// and allow 480, and a negative time allows 0. The cast drops fractions: 10.7 s give 21 points,
// not 21.4.
int64_t StadiumContent::MostPointsIn(double seconds) const {
    return static_cast<int64_t>(kMostPointsPerSecond * std::clamp(seconds, 0.0, LongestSeconds()));
}

// The stadiums arrive already parsed in `titleData`; `dataDirectory` serves to name their file in
// error texts and to find matches.json.
std::optional<MatchContent> MatchContent::Load(const std::string& dataDirectory, const TitleData& titleData,
                                               const EconomyContent& economy, std::string* error) {
    MatchContent content;
    const Json* stadiums = titleData.Find("Stadiums");
    if (!stadiums) {
        Fail(error, (fs::path(dataDirectory) / "title" / "Stadiums.json").string() + ": missing");
        return std::nullopt;
    }
    if (!content.LoadStadiums(*stadiums, economy, error)) {
        // LoadStadiums reports just the place inside the document, so the file's name is put in
        // front here. LoadMatches adds its own.
        if (error) *error = (fs::path(dataDirectory) / "title" / "Stadiums.json").string() + ": " + *error;
        return std::nullopt;
    }
    // Must run after LoadStadiums, since it walks stadiums_ to set strengths and check opponents;
    // on an empty list both steps would pass without doing anything.
    if (!content.LoadMatches((fs::path(dataDirectory) / "matches.json").string(), error)) return std::nullopt;
    return content;
}

bool MatchContent::LoadStadiums(const Json& stadiums, const EconomyContent& economy, std::string* error) {
    Checker check;
    const Json* list = stadiums.is_object() ? check.Array(stadiums, "", "Stadiums", true) : nullptr;
    if (!stadiums.is_object()) check.Fail("", "expected an object");
    std::set<std::string> ids;
    // `list` stays null when the document is not an object or has no usable array, which skips the
    // loop and leaves the recorded problem to the return below.
    for (size_t i = 0; list && i < list->size() && check.Ok(); ++i) {
        const Json& entry = (*list)[i];
        const std::string path = "Stadiums[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        StadiumContent stadium;
        stadium.id = check.ReadText(entry, path, "ID", true).value_or("");
        stadium.tier = check.ReadInteger(entry, path, "Tier", 1, 1000, true).value_or(0);
        // The blank amount merely lets the reading go on after a failure. It is never kept from a
        // failed read, because the stadium is stored only while the checker is Ok.
        stadium.entryFee =
            ReadCurrencyAmount(check, entry, path, "EntryFee", true, economy).value_or(CurrencyAmount{});
        stadium.prize = ReadCurrencyAmount(check, entry, path, "Prize", false, economy);
        stadium.leaderpoints =
            check.ReadInteger(entry, path, "Leaderpoints", 0, kMaxAmount, false).value_or(0);
        stadium.rakePercentage = check.ReadInteger(entry, path, "RakePercentage", 0, 100, false).value_or(0);
        // The arena's own "MinTeamStrength" is not what locks it: its tier is (see matches.json).
        check.Integer(entry, path, "MinTeamStrength", 0, kMaxAmount);
        stadium.xpWin = check.ReadInteger(entry, path, "XPWin", 0, kMaxAmount, false).value_or(0);
        stadium.xpLoss = check.ReadInteger(entry, path, "XPLoss", 0, kMaxAmount, false).value_or(0);
        stadium.disabled = check.ReadBool(entry, path, "IsDisabled");
        stadium.slamDunk = check.ReadBool(entry, path, "IsSlamDunk");
        stadium.leagueStadium = check.ReadBool(entry, path, "IsLeagueStadium");
        stadium.pinnacle = check.ReadBool(entry, path, "IsPinnacle");
        stadium.useSessionTier = check.ReadBool(entry, path, "UseSessionTier");
        // Must follow the reads of IsLeagueStadium and IsPinnacle: LoadProgression demands rows on
        // the strength of those flags, and while they are still false an arena without rows would
        // pass.
        LoadProgression(check, entry, path, stadium, economy);
        stadium.startMs = ReadDate(check, entry, path, "StartDate");
        stadium.endMs = ReadDate(check, entry, path, "EndDate");
        stadium.durationSeconds = ReadSeconds(check, entry, path, "Duration", kDefaultDurationSeconds);
        stadium.overtimeSeconds =
            ReadSeconds(check, entry, path, "DurationOvertime", kDefaultOvertimeSeconds);
        // The result is not kept; the call only checks the field.
        check.Text(entry, path, "Stadium");
        if (check.Ok() && stadium.id.empty()) check.Fail(path + ".ID", "expected a non-empty text");
        // Stadium() returns the first match, so a second arena of the same id could never be
        // reached. insert() reports the repeat through `second`.
        if (check.Ok() && !ids.insert(stadium.id).second) check.Fail(path + ".ID", "named twice");
        if (check.Ok()) stadiums_.push_back(std::move(stadium));
    }
    if (check.Ok()) LoadSessionTiers(check, stadiums, economy);
    return check.Ok() || Fail(error, check.Problem());
}

void MatchContent::LoadProgression(Checker& check, const Json& entry, const std::string& path,
                                   StadiumContent& stadium, const EconomyContent& economy) {
    const Json* rows = check.Array(entry, path, "LeagueProgression", false);
    if (check.Ok() && (stadium.leagueStadium || stadium.pinnacle) && (!rows || rows->empty()))
        check.Fail(path + ".LeagueProgression", "a league or pinnacle arena needs a row per league");
    // The rows' order carries meaning: PricedFor takes row i for league index i, so moving a row
    // changes which league gets its terms.
    for (size_t i = 0; rows && i < rows->size() && check.Ok(); ++i) {
        const std::string at = path + ".LeagueProgression[" + std::to_string(i) + "]";
        const Json& row = (*rows)[i];
        if (!row.is_object()) {
            check.Fail(at, "expected an object");
            break;
        }
        StadiumContent::LeagueTerms terms;
        terms.entryFee =
            ReadCurrencyAmount(check, row, at, "EntryFee", true, economy).value_or(CurrencyAmount{});
        terms.prize = ReadCurrencyAmount(check, row, at, "Prize", false, economy);
        terms.leaderpoints = check.ReadInteger(row, at, "Leaderpoints", 0, kMaxAmount, false).value_or(0);
        check.Text(row, at, "Stadium");
        if (check.Ok()) stadium.leagueProgression.push_back(std::move(terms));
    }
}

// Fee and prize are optional here, unlike a league row's fee: where a row leaves one out,
// PricedFor keeps the arena's own.
void MatchContent::LoadSessionTiers(Checker& check, const Json& stadiums, const EconomyContent& economy) {
    const Json* rows = check.Array(stadiums, "", "SessionTiers", false);
    for (size_t i = 0; rows && i < rows->size() && check.Ok(); ++i) {
        const std::string at = "SessionTiers[" + std::to_string(i) + "]";
        const Json& row = (*rows)[i];
        if (!row.is_object()) {
            check.Fail(at, "expected an object");
            break;
        }
        SessionTierTerms terms;
        terms.entryFee = ReadCurrencyAmount(check, row, at, "EntryFee", false, economy);
        terms.prize = ReadCurrencyAmount(check, row, at, "Prize", false, economy);
        terms.leaderpoints = check.ReadInteger(row, at, "Leaderpoints", 0, kMaxAmount, false).value_or(0);
        terms.rakePercentage = check.ReadInteger(row, at, "RakePercentage", 0, 100, false).value_or(0);
        // Checked but not stored, as the row's position decides which session tier it serves.
        check.Integer(row, at, "Tier", 0, 1000);
        if (check.Ok()) sessionTiers_.push_back(std::move(terms));
    }
}

// Works on a copy, so the shared content stays unchanged between players. The league's terms go in
// first and the session tier's second, so for an arena with both the session tier's win. Strength,
// experience, dates and lengths are carried over as they are.
StadiumContent MatchContent::PricedFor(const StadiumContent& stadium, int64_t leagueIndex,
                                       int64_t sessionTier) const {
    StadiumContent priced = stadium;
    const auto& rows = stadium.leagueProgression;
    if ((stadium.leagueStadium || stadium.pinnacle) && leagueIndex >= 0 &&
        leagueIndex < static_cast<int64_t>(rows.size())) {
        const StadiumContent::LeagueTerms& terms = rows[static_cast<size_t>(leagueIndex)];
        priced.entryFee = terms.entryFee;
        // Assigned even when the row has no prize, which leaves a league without one paying none.
        // A session-tier row without a prize keeps the prize set so far.
        priced.prize = terms.prize;
        priced.leaderpoints = terms.leaderpoints;
    }
    if (!stadium.useSessionTier) return priced;
    // Row i serves the session tier i + 1; an invalid tier keeps the fee and prize and pays nothing more.
    const int64_t row = sessionTier - 1;
    // With two rows, session tiers 1 and 2 use rows 0 and 1; tier 0 gives row -1 and tier 3 gives
    // row 2, and both end here. With the rent at 0, PrizeAfterRake then pays the whole prize.
    if (row < 0 || row >= static_cast<int64_t>(sessionTiers_.size())) {
        priced.leaderpoints = 0;
        priced.rakePercentage = 0;
        return priced;
    }
    const SessionTierTerms& terms = sessionTiers_[static_cast<size_t>(row)];
    if (terms.entryFee) priced.entryFee = *terms.entryFee;
    if (terms.prize) priced.prize = terms.prize;
    priced.leaderpoints = terms.leaderpoints;
    priced.rakePercentage = terms.rakePercentage;
    return priced;
}

bool MatchContent::LoadMatches(const std::string& file, std::string* error) {
    const auto value = ReadJsonFile(file, error);
    if (!value) return false;
    Checker check;
    if (!value->is_object()) check.Fail("", "expected an object");
    const Json* opponents = check.Ok() ? check.Array(*value, "", "Opponents", true) : nullptr;
    for (size_t i = 0; opponents && i < opponents->size() && check.Ok(); ++i) {
        const Json& entry = (*opponents)[i];
        const std::string path = "Opponents[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        OpponentContent opponent;
        opponent.tier = check.ReadInteger(entry, path, "Tier", 1, 1000, true).value_or(0);
        const Json* record = check.Object(entry, path, "Opponent", true);
        const Json* team = check.Ok() ? check.Object(entry, path, "Team", true) : nullptr;
        const Json* weather = check.Ok() ? check.Object(entry, path, "Weather", true) : nullptr;
        if (record) {
            check.Text(*record, path + ".Opponent", "Name");
            // contains() comes first because operator[] on a const JSON object must not be given a
            // key that is absent.
            const Json* skillWin =
                check.Ok() ? record->contains("SkillWin") ? &(*record)["SkillWin"] : nullptr : nullptr;
            // The type is tested before get<double>(), which throws on a value that is not a
            // number.
            if (check.Ok() && (!skillWin || !skillWin->is_number() || skillWin->get<double>() < 0 ||
                               skillWin->get<double>() > 1))
                check.Fail(path + ".Opponent.SkillWin", "expected a number from 0 to 1");
        }
        if (team && check.Ok()) {
            const Json* players = check.Array(*team, path + ".Team", "Players", true);
            if (players && players->size() != 5) check.Fail(path + ".Team.Players", "expected five players");
        }
        // The three objects were read as required, so an Ok checker means that the pointers
        // dereferenced below are set.
        if (check.Ok()) {
            opponent.opponent = *record;
            // The entry's tier overwrites one the record may carry itself, so the record sent with
            // a match agrees with the tier it was picked by.
            opponent.opponent["Tier"] = opponent.tier;
            opponent.team = *team;
            opponent.weather = *weather;
            opponents_.push_back(std::move(opponent));
        }
    }
    // Read only while Ok, since `value` may have turned out not to be an object.
    if (check.Ok())
        seasonPointsWin_ = check.ReadInteger(*value, "", "SeasonPointsWin", 0, kMaxAmount, true).value_or(0);
    if (check.Ok())
        seasonPointsLoss_ =
            check.ReadInteger(*value, "", "SeasonPointsLoss", 0, kMaxAmount, true).value_or(0);
    std::vector<int64_t> strengths;
    if (const Json* table = check.Ok() ? check.Array(*value, "", "TeamStrengthByTier", true) : nullptr) {
        for (size_t i = 0; i < table->size() && check.Ok(); ++i) {
            // The entry is checked before get<int64_t>() takes it. Entry 0 belongs to tier 1.
            check.IntegerValue((*table)[i], "TeamStrengthByTier[" + std::to_string(i) + "]", 0, kMaxAmount);
            if (check.Ok()) strengths.push_back((*table)[i].get<int64_t>());
        }
        if (check.Ok() && strengths.empty()) check.Fail("TeamStrengthByTier", "expected at least one entry");
    }
    // The game locks an arena by the strength its tier takes in the team-strength experiment's group; the
    // table here is the group that takes the least, so that no group's player is refused what he sees open.
    // League arenas take the table's last entry.
    for (StadiumContent& stadium : stadiums_) {
        // Has to come before the subtraction: after a problem the table may be empty, and size() -
        // 1 would wrap to a huge index.
        if (!check.Ok()) break;
        const size_t last = strengths.size() - 1;
        // Tiers beyond the table take its last entry. With four entries `last` is 3: tier 2 gives
        // index 1, and tier 9 is clamped to 4 and gives index 3.
        const size_t index =
            stadium.leagueStadium
                ? last
                : static_cast<size_t>(std::clamp<int64_t>(stadium.tier, 1, static_cast<int64_t>(last) + 1) -
                                      1);
        stadium.minTeamStrength = strengths[index];
    }
    // A match start draws an index from OpponentsOf and uses that entry directly, so an empty tier
    // has to fail here at load. Slam-dunk arenas offer no such matches and are exempt; disabled
    // ones are still checked.
    for (const StadiumContent& stadium : stadiums_) {
        if (!check.Ok() || stadium.slamDunk) continue;
        if (OpponentsOf(stadium.tier).empty())
            check.Fail("Opponents", "no opponent of tier " + std::to_string(stadium.tier) + " (stadium " +
                                        stadium.id + ")");
    }
    return check.Ok() || Fail(error, file + ": " + check.Problem());
}

// Finds disabled and expired arenas too: a new match must also ask OffersMatchesAt, while a finish
// can still look up the arena its match was started in. The pointer is null for an unknown id and
// must not outlive this content.
const StadiumContent* MatchContent::Stadium(std::string_view id) const {
    for (const StadiumContent& stadium : stadiums_)
        if (stadium.id == id) return &stadium;
    return nullptr;
}

// The pointers refer to opponents_ and must not outlive this content. A tier that no opponent has
// gives an empty list, so a caller with an arbitrary tier must test for that before picking.
std::vector<const OpponentContent*> MatchContent::OpponentsOf(int64_t tier) const {
    std::vector<const OpponentContent*> found;
    for (const OpponentContent& opponent : opponents_)
        if (opponent.tier == tier) found.push_back(&opponent);
    return found;
}

}  // namespace courtrover::backend
