// The community challenge on the back end. Every player's finished matches of a run add to one counter of
// the community; the run's start and end values are that counter as it stood when the run started and
// ended, kept once for everyone, so that every player counts the same progress. A grade is paid once, in
// order, only to a player who contributed and only once the community reached it. A refusal changes
// nothing.

#include "ChallengeFunctions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <utility>
#include <variant>

#include "CardPackRecords.h"
#include "CardPackStore.h"
#include "ContentCheck.h"
#include "Database.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "RankUpPacks.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "Service.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

constexpr const char* kGetValues = "CommunityChallengesGetValues";
constexpr const char* kRedeem = "CommunityChallengesRedeem";
constexpr const char* kMarkIntroduced = "CommunityChallengesMarkIntroduced";
constexpr const char* kGetGlobalStatistics = "GetGlobalStatistics";
constexpr const char* kChallengeUid = "ChallengeUID";
constexpr const char* kActive = "ActiveChallenge";
constexpr size_t kMostStatisticsAsked = 16;
constexpr size_t kLongestStatisticName = 64;
constexpr int64_t kMostRepeatDays = 365;
constexpr int64_t kMostTarget = INT64_MAX / 4;
constexpr int64_t kMillisecondsPerDay = 24LL * 3'600'000;
// The texts "Counts" in challenges.json may hold. LoadRepeat's error message spells out the same
// four names, so a new entry has to be added there as well.
constexpr std::array<std::pair<const char*, ChallengeCount>, 4> kCounts = {{
    {"Matches", ChallengeCount::Matches},
    {"Wins", ChallengeCount::Wins},
    {"Points", ChallengeCount::Points},
    {"Dunks", ChallengeCount::Dunks},
}};

// The run's start and end values are kept beside the counters under names no statistic has.
std::string StartKey(const ChallengeRun& run) {
    // LoadChallenge admits only letters, digits and _ in the statistic's name, so a key with "#"
    // and "/" cannot collide with the counter. The run "Cup_3" keeps its start under
    // "#Start/Cup_3".
    return "#Start/" + run.id;
}
std::string EndKey(const ChallengeRun& run) {
    return "#End/" + run.id;
}

// ---- content ----

std::optional<int64_t> ReadDate(Checker& check, const Json& parent, const std::string& path,
                                const char* key) {
    // The text is required, so it may be dereferenced once the checker is still Ok.
    const auto text = check.ReadText(parent, path, key, true);
    if (!check.Ok()) return std::nullopt;
    const auto date = ParseUtc(*text);
    if (!date) check.Fail(Checker::Join(path, key), "expected a UTC date-time");
    return date;
}

// Targets must rise strictly from above zero: 100, 250 is accepted, 100, 100 is refused at the
// second grade. Redeem relies on the order of this list, since a grade's position is its index.
// The loops stop at the first problem, whose path names the spot, such as
// "ActiveChallenge.Grades[1].Rewards[0]".
void LoadGrades(Checker& check, const Json& challenge, ChallengeContent& content,
                const EconomyContent& economy, const CardPackContent& packs) {
    const Json* grades = check.Array(challenge, kActive, "Grades", true);
    if (grades && grades->empty()) check.Fail("ActiveChallenge.Grades", "expected at least one grade");
    int64_t previous = 0;
    for (size_t i = 0; grades && i < grades->size() && check.Ok(); ++i) {
        const std::string path = "ActiveChallenge.Grades[" + std::to_string(i) + "]";
        const Json& entry = (*grades)[i];
        if (!entry.is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        ChallengeGrade grade;
        grade.target = check.ReadInteger(entry, path, "Target", 1, kMostTarget, true).value_or(0);
        if (check.Ok() && grade.target <= previous)
            check.Fail(path + ".Target", "expected a higher target than the grade before");
        const Json* rewards = check.Ok() ? check.Array(entry, path, "Rewards", true) : nullptr;
        if (rewards && rewards->empty()) check.Fail(path + ".Rewards", "expected at least one reward");
        for (size_t r = 0; rewards && r < rewards->size() && check.Ok(); ++r)
            CheckPackPrize(check, (*rewards)[r], path + ".Rewards[" + std::to_string(r) + "]", economy,
                           packs);
        // Safe to dereference only under Ok, because a missing array has already been reported as
        // a problem.
        if (check.Ok()) grade.rewards = *rewards;
        previous = grade.target;
        content.grades.push_back(std::move(grade));
    }
}

void LoadChallenge(Checker& check, const Json& value, ChallengeContent& content,
                   const EconomyContent& economy, const CardPackContent& packs) {
    const Json* challenge = check.Object(value, "", kActive, true);
    if (!challenge) return;
    content.titleId = check.ReadText(*challenge, kActive, "TitleID", true).value_or("");
    content.iteration = check.ReadInteger(*challenge, kActive, "Iteration", 0, INT32_MAX, true).value_or(0);
    content.statistic = check.ReadText(*challenge, kActive, "GlobalStatistic", true).value_or("");
    const bool plainName = !content.statistic.empty() && content.statistic.size() <= kLongestStatisticName &&
                           std::all_of(content.statistic.begin(), content.statistic.end(), [](char c) {
                               return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                           });
    if (check.Ok() && (content.titleId.empty() || !plainName))
        check.Fail("ActiveChallenge", "expected a TitleID and a GlobalStatistic of letters, digits and _");
    // Both dates are optionals that hold a value only while the checker is Ok, so each later use
    // tests Ok first.
    const auto start = ReadDate(check, *challenge, kActive, "StartDate");
    const auto end = check.Ok() ? ReadDate(check, *challenge, kActive, "EndDate") : std::nullopt;
    if (check.Ok() && *end <= *start)
        check.Fail("ActiveChallenge.EndDate", "expected a date after StartDate");
    if (check.Ok()) {
        // The length is kept rather than the end date, because RunAt derives every run's end from
        // that run's own start.
        content.startMs = *start;
        content.durationMs = *end - *start;
    }
    if (check.Ok()) LoadGrades(check, *challenge, content, economy, packs);
}

// Needs durationMs, so LoadChallenge has to run first. With RepeatDays 7, a challenge of 7 days
// passes, one run starting as the other ends, while one of 8 days is refused. The lower bound of 1
// day also keeps RunAt from dividing by zero.
void LoadRepeat(Checker& check, const Json& file, ChallengeContent& content) {
    content.repeatMs =
        check.ReadInteger(file, "", "RepeatDays", 1, kMostRepeatDays, true).value_or(0) * kMillisecondsPerDay;
    if (check.Ok() && content.repeatMs < content.durationMs)
        check.Fail("RepeatDays", "a run would begin before the one before it ends");
    const std::string count = check.ReadText(file, "", "Counts", true).value_or("");
    const auto found = std::find_if(kCounts.begin(), kCounts.end(),
                                    [&count](const auto& entry) { return count == entry.first; });
    if (check.Ok() && found == kCounts.end()) check.Fail("Counts", "expected Matches, Wins, Points or Dunks");
    // The check above has turned an unknown text into a problem, so found is not the end iterator
    // here.
    if (check.Ok()) content.count = found->second;
}

// What the match adds to the counter.
int64_t AmountOf(ChallengeCount count, const MatchTally& tally) {
    // A lost match gives 0 under Wins, and ContributeToChallenge then does not mark the player as
    // a contributor.
    if (count == ChallengeCount::Matches) return 1;
    if (count == ChallengeCount::Wins) return tally.won ? 1 : 0;
    return count == ChallengeCount::Points ? tally.points : tally.dunks;
}

// ---- the record ----

Json* ActiveOf(Json& record) {
    // The pointer leads into the record itself, so changes through it change the record. It is
    // null when the member is missing or is no object, which makes CurrentRecord start afresh.
    const auto found = record.find(kActive);
    return found != record.end() && found->is_object() ? &*found : nullptr;
}

// The player's record of the run of now: a run he has no record of yet starts one, new to him, with the
// run's start and end values once they are known.
Json CurrentRecord(FunctionCall& call, const ChallengeServices& services, const ChallengeRun& run) {
    // Works on a copy: nothing reaches the player's stored record until a caller writes it. The
    // shared start and end values are the exception, as KeepOnce stores them right away.
    Json record = ReadOnlyRecord(call.store, call.player.playerId, kChallengesKey);
    const Json* held = ActiveOf(record);
    if (!held || RecordText(*held, "ID") != run.id) {
        // Replaces the whole member, so the old run's contribution and redeemed grades are gone,
        // while the packs list and the other members of the record stay.
        record[kActive] = {{"TitleID", services.content.titleId},
                           {"ID", run.id},
                           {"Contributed", false},
                           {"IsNew", true},
                           {"RedeemedGradeIndexes", Json::array()}};
    }
    PackList(record);
    // Taken once the record's members are all there: adding one moves the others.
    Json* active = ActiveOf(record);
    const int64_t now = call.store.Now();
    GlobalStatistics statistics(call.store);
    // Fills a field only while it is absent. KeepOnce answers with the value stored first: if one
    // player's call kept 500, a player who arrives when the counter is at 620 still gets 500.
    const auto keep = [&](const char* field, const std::string& key) {
        if (!active->contains(field))
            (*active)[field] = statistics.KeepOnce(key, statistics.Value(services.content.statistic));
    };
    // Before the first run starts there is no StartValue, and Redeem refuses on that account.
    if (now >= run.startMs) keep("StartValue", StartKey(run));
    // RunAt goes on answering an ended run until the next one begins, so the end value is taken in
    // that gap.
    if (now >= run.endMs) keep("EndValue", EndKey(run));
    // The reply made here is dropped; callers learn of the failure from the store's state.
    if (call.store.Failed()) StoreFailed(call);
    return record;
}

ChallengeRun RunOfNow(FunctionCall& call, const ChallengeServices& services) {
    return services.content.RunAt(call.store.Now());
}

// Writes the record, then tests the store once, so a failure in any earlier store step of the call
// also turns the reply into an error.
FunctionReply Answer(FunctionCall& call, const Json& record, Json reply = Json::object()) {
    WriteReadOnlyRecord(call.store, call.player.playerId, kChallengesKey, record);
    reply["UpdateCommunityChallenges"] = record;
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data(std::move(reply));
}

// A won grade's rewards, held until "CardPackRedeem" opens them and shown in the record's packs.
void HoldGradePack(FunctionCall& call, const ChallengeServices& services, Json& record,
                   const ChallengeRun& run, int64_t gradeIndex) {
    // The one UID names both the stored pack and the copy shown in the record. The grade index is
    // not checked here; Redeem has compared it with the number of grades.
    const std::string uid = services.draws.Guid();
    const ChallengeGrade& grade = services.content.grades[static_cast<size_t>(gradeIndex)];
    // SubType counts from one while the index counts from zero: index 0 becomes "Grade1".
    Json pack = {{"UID", uid},
                 {"DisplayName", "COMMUNITY CHALLENGE"},
                 {"SeasonId", ""},
                 {"Type", "CommunityChallenge"},
                 {"SuperType", ""},
                 {"SuperID", ""},
                 {"SubType", "Grade" + std::to_string(gradeIndex + 1)},
                 {"ItemInstanceID", ""},
                 {"Tier", 0},
                 {"SkipOpen", false},
                 {"Context",
                  {{"Source", "CommunityChallenges"},
                   {"PriceCurrency", ""},
                   {"PriceAmount", 0},
                   {"EventUID", run.id},
                   {"ItemID", ""},
                   {"PredefinedState", ""}}},
                 {"Content", DealtPrizes(grade.rewards, services.packs, services.draws)}};
    HeldPacks held(call.store);
    // The last, empty member says that no prize was credited beforehand. The pack is copied into
    // the held one, so it has to be stored before the next line moves it away.
    if (!held.Hold(call.player.playerId, {uid, kChallengesKey, "", pack, {}})) StoreFailed(call);
    PackList(record).push_back(std::move(pack));
}

// ---- the functions ----

FunctionReply GetValues(FunctionCall& call, const ChallengeServices& services) {
    RequestFields fields(call.argument);
    fields.Text(kChallengeUid);
    const bool withValue = fields.Flag("GetStatistic");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    // The player's current challenge is answered whatever run the game still holds: the record it gets back
    // brings it to the run of now.
    const Json record = CurrentRecord(call, services, RunOfNow(call, services));
    Json reply = Json::object();
    // The counter itself, not the run's progress; progress is what is left after StartValue is
    // taken off.
    if (withValue) reply["Value"] = GlobalStatistics(call.store).Value(services.content.statistic);
    return Answer(call, record, std::move(reply));
}

// Refusals return without going through Answer, so the changed copy of the record is not written
// for them. The checks run from the run, through the player's contribution and the grade's order,
// to the community's progress.
FunctionReply Redeem(FunctionCall& call, const ChallengeServices& services) {
    RequestFields fields(call.argument);
    const auto uid = fields.Text(kChallengeUid);
    const auto gradeIndex = fields.Integer("GradeIndex");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    const ChallengeRun run = RunOfNow(call, services);
    Json record = CurrentRecord(call, services, run);
    // CurrentRecord has made sure the member is an object, so the pointer is not null.
    Json& active = *ActiveOf(record);
    if (!uid || *uid != run.id) return InvalidArgument(kChallengeUid, "Not the challenge that runs now");
    if (!RecordFlag(active, "Contributed"))
        return InvalidArgument(kChallengeUid, "The player has not contributed to the challenge");
    // A missing member is created as null by this lookup and made an array by the next line.
    Json& redeemed = active["RedeemedGradeIndexes"];
    if (!redeemed.is_array()) redeemed = Json::array();
    // The number of grades already redeemed is the only index accepted. With 0 and 1 redeemed,
    // next is 2: asking for 1 again or for 3 is refused. Once all grades are redeemed, next equals
    // their count and every index is refused.
    const auto next = static_cast<int64_t>(redeemed.size());
    if (!gradeIndex || *gradeIndex != next || next >= static_cast<int64_t>(services.content.grades.size()))
        return InvalidArgument("GradeIndex", "Grades are redeemed one after the other, each once");
    if (!active.contains("StartValue"))
        return InvalidArgument(kChallengeUid, "The challenge has not started");
    // After the run has ended the kept end value decides, so a later rise of the counter cannot
    // open more grades of it. Until then the live counter does.
    const int64_t reached = active.contains("EndValue")
                                ? RecordNumber(active, "EndValue")
                                : GlobalStatistics(call.store).Value(services.content.statistic);
    // With a StartValue of 1000 and the counter at 1450 the progress is 450: a target of 400 is
    // met, one of 500 is refused as "450 of 500".
    const int64_t progress = reached - RecordNumber(active, "StartValue");
    const int64_t target = services.content.grades[static_cast<size_t>(next)].target;
    if (progress < target)
        return InvalidArgument("GradeIndex", "The community has reached " + std::to_string(progress) +
                                                 " of " + std::to_string(target));
    // Recording the grade and holding its pack belong together: the recorded index is what stops a
    // second pack for the same grade. It comes before the IsNew assignment, which may add a member
    // and move the array that redeemed refers to.
    redeemed.push_back(next);
    active["IsNew"] = false;
    HoldGradePack(call, services, record, run, next);
    return Answer(call, record, {{"Value", reached}});
}

// Clears the flag that ContributeToChallenge sets when a match lifts the player to the unlocking
// rank.
FunctionReply MarkIntroduced(FunctionCall& call, const ChallengeServices& services) {
    Json record = CurrentRecord(call, services, RunOfNow(call, services));
    record["IntroduceFeature"] = false;
    return Answer(call, record);
}

// Registered as reading only, so it must keep to Value; CurrentRecord would not do here, since
// KeepOnce inserts rows.
FunctionReply GetStatistics(FunctionCall& call, const ChallengeServices& services) {
    RequestFields fields(call.argument);
    const auto names = fields.Texts("Statistics");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    // The message repeats the limit as a number and has to change along with kMostStatisticsAsked.
    if (!names || names->empty() || names->size() > kMostStatisticsAsked)
        return InvalidArgument("Statistics", "Between 1 and 16 statistics are asked for");
    GlobalStatistics statistics(call.store);
    Json values = Json::object();
    for (const std::string& name : *names) {
        if (!services.content.IsStatistic(name))
            return InvalidArgument("Statistics", "No global statistic is named " + name.substr(0, 64));
        // A name asked for twice ends up as one member.
        values[name] = statistics.Value(name);
    }
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data({{"Statistics", std::move(values)}});
}

// The player's record follows the runs from his login on.
FunctionHandler GivingChallenge(FunctionHandler login, const ChallengeServices& services) {
    // The wrapper holds its own copies of the old handler and of the services struct, because it
    // runs long after registration has returned.
    return [login = std::move(login), services](FunctionCall& call) {
        FunctionReply reply = login(call);
        // A login that gave no data, or whose store failed, is passed on untouched, with no
        // challenge record made for it.
        if (!reply.data || call.store.Failed()) return reply;
        const Json record = CurrentRecord(call, services, RunOfNow(call, services));
        // Compares with what is stored and writes only on a difference, so a login in the middle
        // of a known run leaves the record alone. The login's reply stays as it was.
        if (ReadOnlyRecord(call.store, call.player.playerId, kChallengesKey) != record)
            WriteReadOnlyRecord(call.store, call.player.playerId, kChallengesKey, record);
        return reply;
    };
}

}  // namespace

// A counter that has no row yet reads as 0, the same as an unusable or failing store; only the
// store's state tells them apart.
int64_t GlobalStatistics::Value(std::string_view name) {
    if (!store_.Usable()) return 0;
    Statement select(store_.Db(), "SELECT value FROM global_statistics WHERE name = ?1");
    select.Bind(1, name);
    if (select.Step()) return select.Integer(0);
    if (select.Failed()) store_.Fail(select.Error());
    return 0;
}

// The database does the addition, so no value read earlier can overwrite the counter: a missing
// name plus 3 gives 3, and 2 more gives 5.
bool GlobalStatistics::Add(std::string_view name, int64_t amount) {
    if (!store_.Usable()) return false;
    Statement upsert(store_.Db(),
                     "INSERT INTO global_statistics (name, value) VALUES (?1, ?2)"
                     " ON CONFLICT(name) DO UPDATE SET value = value + excluded.value");
    upsert.Bind(1, name).Bind(2, amount);
    return upsert.Run() || store_.Fail(upsert.Error());
}

// The first value stored under a name wins, since OR IGNORE skips the insert when the name exists;
// reading back then returns that first value and not the caller's. When a step fails before the
// read, the caller's own value comes back and the store is marked as failed.
int64_t GlobalStatistics::KeepOnce(std::string_view name, int64_t value) {
    if (!store_.Usable()) return value;
    Statement insert(store_.Db(), "INSERT OR IGNORE INTO global_statistics (name, value) VALUES (?1, ?2)");
    insert.Bind(1, name).Bind(2, value);
    if (!insert.Run()) {
        store_.Fail(insert.Error());
        return value;
    }
    return Value(name);
}

// Content is returned only when all three sources pass. Each has its own checker, so the error
// begins with the file the problem is in.
std::optional<ChallengeContent> ChallengeContent::Load(const std::string& dataDirectory,
                                                       const TitleData& titleData,
                                                       const EconomyContent& economy,
                                                       const CardPackContent& packs, std::string* error) {
    ChallengeContent content;
    const auto fail = [error](const std::string& file, const std::string& problem) {
        if (error) *error = file + ": " + problem;
        return std::nullopt;
    };
    const Json* value = titleData.Find(kChallengesKey);
    Checker check;
    if (!value || !value->is_object()) check.Fail("", value ? "expected an object" : "missing");
    // Left out, it is 0, which turns the unlocking in ContributeToChallenge off.
    if (check.Ok()) content.minRank = check.ReadInteger(*value, "", "MinRank", 0, 1000, false).value_or(0);
    if (check.Ok()) LoadChallenge(check, *value, content, economy, packs);
    if (!check.Ok()) return fail("title/CommunityChallenges.json", check.Problem());

    const Json* settings = titleData.Find("GameSettings");
    // The delay is only checked for presence and range; its value is not kept in the content.
    Checker delay;
    if (!settings || !settings->is_object()) delay.Fail("", settings ? "expected an object" : "missing");
    if (delay.Ok()) delay.ReadNumber(*settings, "", "GlobalStatisticsRequestDelay", 1, 3600, true);
    if (!delay.Ok()) return fail("title/GameSettings.json", delay.Problem());

    const auto file = ReadJsonFile(std::filesystem::path(dataDirectory) / "challenges.json", error);
    if (!file) return std::nullopt;
    Checker repeat;
    if (!file->is_object()) repeat.Fail("", "expected an object");
    // Comes last because it compares the repeat time with the duration read from the title data.
    if (repeat.Ok()) LoadRepeat(repeat, *file, content);
    if (!repeat.Ok()) return fail("challenges.json", repeat.Problem());
    return content;
}

// With a repeat of 7 days and a duration of 5, day 16 after the start gives 16 / 7 = 2: the
// iteration rises by 2 and the run lasts from day 14 to day 19. On day 20 the answer is the same
// run, already over. A time before the start gives run 0, which has yet to begin.
ChallengeRun ChallengeContent::RunAt(int64_t nowMs) const {
    const int64_t number = nowMs < startMs ? 0 : (nowMs - startMs) / repeatMs;
    ChallengeRun run;
    run.iteration = iteration + number;
    run.id = titleId + "_" + std::to_string(run.iteration);
    run.startMs = startMs + number * repeatMs;
    run.endMs = run.startMs + durationMs;
    return run;
}

// Changes a copy, so the loaded title data keeps its first dates, from which RunAt counts. Other
// members, the grades among them, go out as they are.
Json ChallengeContent::Served(const Json& value, int64_t nowMs) const {
    Json served = value;
    Json& challenge = served[kActive];
    const ChallengeRun run = RunAt(nowMs);
    challenge["Iteration"] = run.iteration;
    challenge["StartDate"] = FormatUtc(run.startMs);
    challenge["EndDate"] = FormatUtc(run.endMs);
    challenge.erase("StartValue");
    challenge.erase("EndValue");
    return served;
}

void RegisterChallengeFunctions(FunctionRegistry& functions, const ChallengeServices& services) {
    RegisterReplayed(functions, kGetValues, &GetValues, services);
    RegisterReplayed(functions, kRedeem, &Redeem, services);
    RegisterReplayed(functions, kMarkIntroduced, &MarkIntroduced, services);
    functions.Register(
        kGetGlobalStatistics, [services](FunctionCall& call) { return GetStatistics(call, services); },
        FunctionAccess::AnyPlayer, FunctionStore::ReadsOnly);
    // Replaces the login with a wrapper around it, so the login has to be registered before this
    // call; without one this step does nothing. The wrapper keeps the store mode of the login.
    if (auto login = functions.Find("PlayerLogin"))
        functions.Register("PlayerLogin", GivingChallenge(std::move(login->handler), services),
                           FunctionAccess::AnyPlayer, login->store);
}

ChallengeContribution ContributeToChallenge(FunctionCall& call, const ChallengeServices& services,
                                            const MatchTally& tally) {
    const ChallengeRun run = RunOfNow(call, services);
    // A match finished between two runs, or before the first, adds nothing.
    const bool counts = tally.played && run.RunningAt(call.store.Now());
    const int64_t amount = counts ? AmountOf(services.content.count, tally) : 0;
    const int64_t unlock = services.content.minRank;
    // True only for the match that crosses the rank: with MinRank 5, going from 4 to 5 unlocks,
    // going from 5 to 6 does not.
    const bool unlocked = unlock > 0 && tally.rankBefore < unlock && tally.rankAfter >= unlock;
    // Nothing to count and nothing unlocked: the record is neither brought up to date nor written.
    if (amount <= 0 && !unlocked) return {};
    // The run's start value is kept before the match adds to the counter.
    Json record = CurrentRecord(call, services, run);
    if (unlocked) record["IntroduceFeature"] = true;
    if (amount > 0) {
        (*ActiveOf(record))["Contributed"] = true;
        // With the counter at 500, a first match worth 12 keeps 500 as the start and moves the
        // counter to 512, a progress of 12. Added any earlier, those 12 would be part of the start
        // and lost to the run.
        if (!GlobalStatistics(call.store).Add(services.content.statistic, amount)) StoreFailed(call);
    }
    WriteReadOnlyRecord(call.store, call.player.playerId, kChallengesKey, record);
    // A match that only unlocked the feature reports 0, with the record still returned.
    return {std::max<int64_t>(amount, 0), std::move(record)};
}

}  // namespace courtrover::backend
