// The leagues on the back end. A group is the player's record alone: his leader points won in the cycle
// against simulated members whose points follow the store clock, so that the group stands the same on every
// call. Only the back end's clock ends a cycle, and only its evaluation moves the "League" statistic and
// pays the prizes; what the client says of its league, rank or points is not believed.

#include "LeagueFunctions.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <utility>

#include "CardPackRecords.h"
#include "CardPackStore.h"
#include "ContentCheck.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "Service.h"

namespace courtrover::backend {

namespace {

constexpr const char* kQueryLeague = "QueryLeague";
constexpr const char* kGetLeagueEntries = "GetLeagueEntries";
constexpr const char* kLeagueRedeem = "LeagueRedeem";
constexpr const char* kGetLeaderboardResult = "GetLeaderboardResult";
constexpr int64_t kMillisecondsPerDay = 24LL * 3'600'000;
constexpr int64_t kMillisecondsPerHour = 3'600'000;
// Stands in when GameSettings gives no LeagueSize or gives 0. The size counts the player himself,
// so 100 means he meets 99 simulated members.
constexpr int64_t kDefaultGroupSize = 100;
// Caps the player's own score and also bounds one request's LeaderPointsWon, so adding two such
// values before the cap is applied stays far below the int64 limit.
constexpr int64_t kMostPoints = 1'000'000'000;

// The cast drops the fraction, so a zone is rounded down: 30 entries at 25 percent give 7.5, hence
// 7 places.
int64_t Places(int64_t count, int64_t percentage) {
    const float places = (static_cast<float>(count) / 100.0f) * static_cast<float>(percentage);
    return static_cast<int64_t>(places);
}

// Uses the same float expression as Places, so the two agree: when this is false, Places is at
// least 1. A percentage of 0 answers true; 30 entries at 3 percent give 0.9 and answer true as
// well.
bool FewerThanOnePlace(int64_t count, int64_t percentage) {
    return (static_cast<float>(count) / 100.0f) * static_cast<float>(percentage) < 1.0f;
}

// Fills content.leagues in list order, so a league's index in the file is the number kept as
// ActiveLeague and in the "League" statistic. An empty list is refused because Evaluate clamps to
// the last index and then indexes the list.
void ReadRules(Checker& check, const Json& block, const EconomyContent& economy, LeagueContent& content) {
    const Json* list = check.Array(block, "", "LeagueConfigurations", true);
    if (list && list->empty()) check.Fail("LeagueConfigurations", "expected at least one league");
    for (size_t i = 0; list && i < list->size() && check.Ok(); ++i) {
        const std::string path = "LeagueConfigurations[" + std::to_string(i) + "]";
        const Json& entry = (*list)[i];
        LeagueRules rules;
        rules.name = check.ReadText(entry, path, "Name", false).value_or("");
        rules.promote = check.ReadInteger(entry, path, "Promote", 0, 100, true).value_or(0);
        rules.demote = check.ReadInteger(entry, path, "Demote", 0, 100, true).value_or(0);
        const Json* prizes = check.Ok() ? check.Array(entry, path, "Prizes", false) : nullptr;
        for (size_t p = 0; prizes && p < prizes->size() && check.Ok(); ++p) {
            const std::string at = path + ".Prizes[" + std::to_string(p) + "]";
            const Json& prize = (*prizes)[p];
            const int64_t low = check.ReadInteger(prize, at, "RankMin", 1, INT32_MAX, true).value_or(0);
            // The lower bound is the RankMin just read, so a range cannot be reversed. Both ends
            // are inclusive, and ranges of one league may overlap: Evaluate then makes a pack for
            // each range that holds the place.
            const int64_t high = check.ReadInteger(prize, at, "RankMax", low, INT32_MAX, true).value_or(0);
            const Json* pack = check.Ok() ? check.Object(prize, at, "CardPack", true) : nullptr;
            const Json* prizeContent = pack ? check.Array(*pack, at + ".CardPack", "Content", true) : nullptr;
            for (size_t c = 0; prizeContent && c < prizeContent->size() && check.Ok(); ++c) {
                const Json& item = (*prizeContent)[c];
                const std::string itemAt = at + ".CardPack.Content[" + std::to_string(c) + "]";
                // A Type that cannot be read comes back as "", which also differs from "Currency".
                // The Ok test keeps that case from being reported a second time as a wrong type.
                if (check.ReadText(item, itemAt, "Type", true).value_or("") != "Currency" && check.Ok())
                    check.Fail(itemAt + ".Type", "a league prize pays currencies");
                else if (check.Ok() &&
                         !economy.Currency(check.ReadText(item, itemAt, "Currency", true).value_or("")))
                    check.Fail(itemAt + ".Currency", "not a currency of currencies.json");
            }
            // The dereference relies on a required Array read failing the check whenever it
            // returns null. The content is copied whole and later becomes the pack's "Content"
            // unchanged.
            if (check.Ok()) rules.prizes.push_back({low, high, *prizeContent});
        }
        content.leagues.push_back(std::move(rules));
    }
}

}  // namespace

// Reads title/Leagues.json, then GameSettings, then leagues.json from the data directory. Each
// stage returns nullopt with its own file named in the error, so a caller never gets partly filled
// content.
std::optional<LeagueContent> LeagueContent::Load(const std::string& dataDirectory, const TitleData& titleData,
                                                 const EconomyContent& economy, std::string* error) {
    LeagueContent content;
    Checker check;
    const Json* block = titleData.Find("Leagues");
    if (!block || !block->is_object()) check.Fail("", block ? "expected an object" : "missing");
    // At least one day is required because CycleAt divides by cycleMs. A cycle of 7 days becomes
    // 604,800,000 milliseconds.
    if (check.Ok())
        content.cycleMs = check.ReadInteger(*block, "", "LeagueCycleInDays", 1, 365, true).value_or(0) *
                          kMillisecondsPerDay;
    if (check.Ok()) ReadRules(check, *block, economy, content);
    if (!check.Ok()) {
        if (error) *error = "title/Leagues.json: " + check.Problem();
        return std::nullopt;
    }
    // GameSettings may be absent, and a LeagueSize of 0 counts as not given; both leave the
    // default. A size of 1 is accepted and makes a group of the player alone.
    const Json* settings = titleData.Find("GameSettings");
    content.groupSize = kDefaultGroupSize;
    if (settings && settings->is_object()) {
        const auto size = check.ReadInteger(*settings, "", "LeagueSize", 0, 1000, false);
        if (size && *size > 0) content.groupSize = *size;
    }
    if (!check.Ok()) {
        if (error) *error = "title/GameSettings.json: " + check.Problem();
        return std::nullopt;
    }

    const std::filesystem::path file = std::filesystem::path(dataDirectory) / "leagues.json";
    const auto value = ReadJsonFile(file, error);
    if (!value) return std::nullopt;
    if (!value->is_object()) check.Fail("", "expected an object");
    // An empty result can mean that the text could not be read or that it is no date. The Ok test
    // on the following check reports only the second case here, as the first has already failed
    // the check.
    const auto start =
        check.Ok() ? ParseUtc(check.ReadText(*value, "", "CycleStart", true).value_or("")) : std::nullopt;
    if (check.Ok() && !start) check.Fail("CycleStart", "expected a UTC date-time");
    content.startMs = start.value_or(0);
    // The upper limit of 52 is also the largest PreviousLeagueOffset that GetLeagueEntries
    // accepts. With 0 no ended group is kept.
    if (check.Ok()) content.keptGroups = check.ReadInteger(*value, "", "KeptGroups", 0, 52, true).value_or(0);
    const Json* members = check.Ok() ? check.Object(*value, "", "Members", true) : nullptr;
    if (members) {
        const Json* names = check.Array(*members, "Members", "Names", true);
        if (names) check.Texts(*names, "Members.Names", 1);
        // Names are copied only after the whole list has passed: before that the pointer may be
        // null, and get<std::string> throws on an element that is not text.
        if (check.Ok())
            for (const Json& name : *names)
                content.names.push_back(name.get<std::string>());
        content.pointsPerHourMin =
            check.ReadInteger(*members, "Members", "PointsPerHourMin", 0, 10'000, true).value_or(0);
        // The minimum just read is the lower bound here, so max - min + 1 in NewGroup is at least
        // 1 and there is always a rate to draw.
        content.pointsPerHourMax =
            check.ReadInteger(*members, "Members", "PointsPerHourMax", content.pointsPerHourMin, 10'000, true)
                .value_or(0);
    }
    if (!check.Ok()) {
        if (error) *error = file.string() + ": " + check.Problem();
        return std::nullopt;
    }
    return content;
}

// A clock before the start belongs to cycle 0, so cycle numbers are never negative. With cycles of
// 7 days, a moment 15 days after the start is in cycle 2.
int64_t LeagueContent::CycleAt(int64_t nowMs) const {
    return nowMs < startMs ? 0 : (nowMs - startMs) / cycleMs;
}

// Positions count from 1. A positive percentage always promotes at least one: 20 percent of 100
// entries promotes positions 1 to 20, and 20 percent of 3 entries, 0.6 of a place, still promotes
// position 1. With 0 percent nobody moves up.
bool WillPromote(int64_t position, int64_t count, int64_t promote) {
    const int64_t places = FewerThanOnePlace(count, promote) && promote > 0 ? 1 : Places(count, promote);
    return position <= places;
}

// Promotion wins where the two zones overlap. Unlike promotion, a share below one place demotes
// nobody: 20 percent of 100 entries demotes positions 81 to 100, while 20 percent of 4 entries
// gives 0.8 and demotes none.
bool WillDemote(int64_t position, int64_t count, int64_t promote, int64_t demote) {
    if (WillPromote(position, count, promote) || FewerThanOnePlace(count, demote)) return false;
    return position > count - Places(count, demote);
}

namespace {

// ---- the group ----

int64_t Statistic(FunctionCall& call, const LeagueServices& services, const char* name) {
    // A statistic the player does not have counts as 0. The store's failure is tested separately,
    // because an empty value alone does not tell a failed read from a missing statistic.
    const auto value = ReadStatistic(call.store, services.statistics, call.player.playerId, name);
    if (call.store.Failed()) StoreFailed(call);
    return value.value_or(0);
}

// Builds a whole new record with score 0 and no "Results", "Previous", "CardPacks", "StartsMs" or
// "EndsMs". A caller that replaces an older record must carry over what has to survive, as
// Evaluate does.
Json NewGroup(FunctionCall& call, const LeagueServices& services, int64_t cycle, int64_t league) {
    const LeagueContent& content = services.content;
    const int64_t xp = Statistic(call, services, "XP");
    Json members = Json::array();
    // Starts at 1 because the player takes one of the places; he is not stored among the members,
    // and Entries adds him.
    for (int64_t i = 1; i < content.groupSize; ++i) {
        const std::string& name = content.names[services.draws.Index(content.names.size())];
        // The + 1 makes the maximum reachable: for rates from 5 to 20, Index(16) draws 0 to 15,
        // giving 5 to 20.
        const int64_t rate =
            content.pointsPerHourMin + static_cast<int64_t>(services.draws.Index(static_cast<size_t>(
                                           content.pointsPerHourMax - content.pointsPerHourMin + 1)));
        // Members get an XP within 200 of the player's, never below 0: with an XP of 50 and a draw
        // of 30, 50 + 30 - 200 is -120 and becomes 0. The draw is cast to a signed type before the
        // subtraction so that it can go negative.
        const int64_t memberXp =
            std::max<int64_t>(0, xp + static_cast<int64_t>(services.draws.Index(401)) - 200);
        // Only the hourly rate is stored, not a score; Entries works the score out from the clock,
        // so a read needs no write. XP and rank stay as drawn for the life of the group, while the
        // player's own are looked up each time.
        members.push_back({{"PlayFabId", services.draws.Hex(8)},
                           {"DisplayName", name + " " + std::to_string(services.draws.Index(100))},
                           {"PointsPerHour", rate},
                           {"XP", memberXp},
                           {"Rank", services.teams.RankOf(memberXp)}});
    }
    return {{"Cycle", cycle}, {"ActiveLeague", league}, {"Score", 0}, {"Members", std::move(members)}};
}

// A group's time: its cycle's, or the shorter league a test account started ("StartNewLeague").
int64_t GroupStart(const LeagueServices& services, const Json& group) {
    return RecordNumber(group, "StartsMs", services.content.StartOf(RecordNumber(group, "Cycle")));
}
int64_t GroupEnd(const LeagueServices& services, const Json& group) {
    // "EndsMs" may stand without "StartsMs": ending a group by hand sets only the end to now, and
    // the group keeps its cycle's start. NewGroup drops both, so the next group follows its cycle
    // again.
    return RecordNumber(group, "EndsMs", services.content.EndOf(RecordNumber(group, "Cycle")));
}

// The group's entries at `atMs` (at most its end), the player's own first.
Json Entries(FunctionCall& call, const LeagueServices& services, const Json& group, int64_t atMs) {
    const int64_t league = RecordNumber(group, "ActiveLeague");
    const int64_t from = GroupStart(services, group);
    // Before the start no time has passed, and after the end it stands still. An ended group
    // therefore scores the same however late it is evaluated.
    const int64_t until = std::clamp(atMs, from, GroupEnd(services, group));
    const int64_t own = RecordNumber(group, "Score");
    const int64_t xp = Statistic(call, services, "XP");
    const auto entry = [league](const std::string& id, const std::string& name, int64_t score,
                                int64_t entryXp, int64_t rank) {
        return Json{{"PlayFabId", id}, {"DisplayName", name}, {"Score", score}, {"League", league},
                    {"XP", entryXp},   {"Rank", rank},        {"Position", 0},  {"OverallPosition", 0},
                    {"Avatar", ""},    {"Country", ""}};
    };
    // The player's entry must stay at index 0: LeagueView answers entries[0] as his own,
    // ScoreForPlace skips that index, and Ranked needs it first for ties.
    Json entries = Json::array({entry(call.player.playerId, "", std::clamp<int64_t>(own, 0, kMostPoints), xp,
                                      services.teams.RankOf(xp))});
    // Multiplying before dividing keeps parts of an hour: 10 points an hour over 90 minutes is 10
    // * 5,400,000 / 3,600,000 = 15, where whole hours would give 10. The largest rate over a 365
    // day cycle stays far within int64.
    for (const Json& member : group.value("Members", Json::array()))
        entries.push_back(entry(RecordText(member, "PlayFabId"), RecordText(member, "DisplayName"),
                                RecordNumber(member, "PointsPerHour") * (until - from) / kMillisecondsPerHour,
                                RecordNumber(member, "XP"), RecordNumber(member, "Rank")));
    return entries;
}

// Highest score first; equal scores keep their order, the player's own entry ahead of those it ties.
Json Ranked(Json entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const Json& a, const Json& b) {
        return RecordNumber(a, "Score") > RecordNumber(b, "Score");
    });
    // Positions are distinct even for equal scores: 50, 50 and 40 take 1, 2 and 3. Entries leaves
    // Position at 0 until this runs.
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i]["Position"] = static_cast<int64_t>(i + 1);
    return entries;
}

// The ended cycle's evaluation: the player's place by the zones of his league moves his "League", the
// prizes of his place wait to be collected, the group is kept, and a new group starts in the cycle of now.
void Evaluate(FunctionCall& call, const LeagueServices& services, Json& record) {
    const int64_t now = call.store.Now();
    const int64_t cycle = RecordNumber(record, "Cycle");
    // Scores are taken at the group's end, not at the present moment, so a player who returns late
    // is placed as he stood when the cycle closed.
    const Json ranked = Ranked(Entries(call, services, record, GroupEnd(services, record)));
    // Ranking may have moved the player's entry, so it is searched by id. Entries always puts it
    // in, which is why the result is dereferenced without an end test.
    const auto own = std::find_if(ranked.begin(), ranked.end(), [&call](const Json& entry) {
        return RecordText(entry, "PlayFabId") == call.player.playerId;
    });
    const int64_t position = RecordNumber(*own, "Position");
    const int64_t count = static_cast<int64_t>(ranked.size());
    const int64_t last = static_cast<int64_t>(services.content.leagues.size()) - 1;
    // Keeps the index inside the list even if the record was stored when more leagues were
    // configured.
    const int64_t league = std::clamp<int64_t>(RecordNumber(record, "ActiveLeague"), 0, last);
    const LeagueRules& rules = services.content.leagues[static_cast<size_t>(league)];
    // The top league promotes nobody and the bottom one demotes nobody. At most one of the two
    // flags is true, since WillDemote refuses every position in the promotion zone; a top player
    // of the last league simply stays.
    const bool promoted = league < last && WillPromote(position, count, rules.promote);
    const bool demoted = league > 0 && WillDemote(position, count, rules.promote, rules.demote);
    const int64_t next = league + (promoted ? 1 : 0) - (demoted ? 1 : 0);
    Json packs = Json::array();
    // The pack names the league just finished, not the next one. The cycle is stored as text in
    // "EventUID", from which GetLeaderboardResult later reads its version number.
    for (const LeagueRules::Prize& prize : rules.prizes)
        if (position >= prize.rankMin && position <= prize.rankMax)
            packs.push_back({{"UID", services.draws.Guid()},
                             {"DisplayName", "LEAGUE PRIZE"},
                             {"Type", "LeagueCardPack"},
                             {"SubType", "League" + std::to_string(league)},
                             {"Context", {{"Source", "League"}, {"EventUID", std::to_string(cycle)}}},
                             {"Content", prize.content}});
    // The statistic is the only thing written to the store here. The record changes in memory
    // alone, so each caller must write it afterwards.
    if (!WriteStatistic(call.store, services.statistics, call.player.playerId, "League",
                        static_cast<int32_t>(next)))
        StoreFailed(call);
    // The ranking goes in as a single element at the front, so the newest group comes first and
    // the oldest is cut from the back. With two kept, C added to [A, B] leaves [C, A].
    Json previous = record.value("Previous", Json::array());
    previous.insert(previous.begin(), ranked);
    while (static_cast<int64_t>(previous.size()) > services.content.keptGroups)
        previous.erase(previous.end() - 1);
    // Packs already collected must be taken out before the assignment below replaces the whole
    // record, and put back after it.
    const Json held = record.value("CardPacks", Json::array());
    // The new group goes straight to the current cycle: a record left in cycle 3 and evaluated in
    // cycle 7 skips 4 to 6. A group ended by hand within its cycle is followed by one with the
    // same cycle number.
    record = NewGroup(call, services, services.content.CycleAt(now), next);
    // The prize packs wait inside the results, and "ShowLeagueEnd" stays true until LeagueRedeem
    // collects them.
    record["Results"] = {{"WasPromoted", promoted}, {"WasDemoted", demoted},
                         {"ShowLeagueEnd", true},   {"Score", RecordNumber(*own, "Score")},
                         {"Position", position},    {"OverallPosition", position},
                         {"ResultsLeague", league}, {"CardPacks", std::move(packs)}};
    record["Previous"] = std::move(previous);
    record["CardPacks"] = held;
}

// The player's group of now: made in his league when he has none, evaluated once its cycle has ended.
Json Settled(FunctionCall& call, const LeagueServices& services) {
    Json record = ReadOnlyRecord(call.store, call.player.playerId, kLeagueKey);
    const int64_t now = services.content.CycleAt(call.store.Now());
    if (!record.contains("Cycle")) {
        // The first league comes from the statistic, 0 if there is none. The group counts from the
        // cycle's start, so a player who joins late meets members who already have points.
        record = NewGroup(call, services, now, Statistic(call, services, "League"));
    } else if (RecordNumber(record, "Cycle") < now || GroupEnd(services, record) <= call.store.Now()) {
        // The cycle number alone would miss a group whose "EndsMs" falls inside the current cycle,
        // such as one made by StartNewLeague; the comparison with GroupEnd catches it.
        Evaluate(call, services, record);
    } else {
        return record;
    }
    // Reached only when a group was made or evaluated; an unchanged record is returned above
    // without a write.
    WriteReadOnlyRecord(call.store, call.player.playerId, kLeagueKey, record);
    return record;
}

Json LeagueView(FunctionCall& call, const LeagueServices& services, const Json& record) {
    // These entries are not ranked, so each Position is still 0; only the entry order from Entries
    // is kept. "Results" appears in the view once a first group has been evaluated.
    const Json entries = Entries(call, services, record, call.store.Now());
    Json user = {{"ActiveLeague", RecordNumber(record, "ActiveLeague")}};
    if (record.contains("Results")) user["Results"] = record["Results"];
    return {
        {"leagueUser", std::move(user)},
        {"leagueActive",
         {{"Current", RecordNumber(record, "Cycle")}, {"LeagueEnds", FormatUtc(GroupEnd(services, record))}}},
        {"leagueEntries", entries},
        {"leagueEntrySelf", entries[0]}};
}

// ---- the functions ----

Json LeagueReply(FunctionCall& call, const LeagueServices& services, const Json& record) {
    Json reply = {{"League", LeagueView(call, services, record)}};
    // ReadOnlyUpdate is given the key, not the record, so a caller that changed the record writes
    // it before asking for this reply.
    reply["UserReadOnlyData"] = ReadOnlyUpdate(call, {kLeagueKey});
    const int64_t league = RecordNumber(record, "ActiveLeague");
    reply["UpdatePlayerStatistics"] = {{"League", league}};
    // The service's statistic as well, which the game reads the player's league from.
    reply["UserStatistics"] = Json::array({{{"StatisticName", "League"}, {"Value", league}}});
    if (call.store.Failed()) StoreFailed(call);
    return reply;
}

// The fields are checked before Settled runs, so a malformed request changes nothing in the store.
// "Request" may be missing, which makes the call a plain query.
FunctionReply QueryLeague(FunctionCall& call, const LeagueServices& services) {
    RequestFields fields(call.argument);
    const Json* request = fields.Object("Request");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    std::optional<int64_t> won;
    bool set = false;
    if (request) {
        RequestFields asked(*request, "Request.");
        won = asked.Integer("LeaderPointsWon", 0, kMostPoints);
        set = asked.Flag("Set");
        if (asked.Problem()) return InvalidParams(*asked.Problem());
    }
    Json record = Settled(call, services);
    // The league's debug buttons: a test account adds to his score or sets it.
    if (won && call.player.isTestUser) {
        // With a score of 300 and 50 points won, the result is 350, or 50 when "Set" is true.
        // "Set" without "LeaderPointsWon" has no effect.
        record["Score"] = std::min(kMostPoints, (set ? 0 : RecordNumber(record, "Score")) + *won);
        WriteReadOnlyRecord(call.store, call.player.playerId, kLeagueKey, record);
    }
    return FunctionReply::Data(LeagueReply(call, services, record));
}

// The group of now ends now, evaluated as any ended group is, and the next one lasts the seconds asked.
FunctionReply StartNewLeague(FunctionCall& call, const LeagueServices& services) {
    RequestFields fields(call.argument);
    const auto seconds = fields.Integer("LeagueTimeInSeconds", 1, 3600);
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    // A request that leaves the field out passes the check above with an empty value, so its
    // absence is refused here.
    if (!seconds) return InvalidArgument("LeagueTimeInSeconds", "A league of 1 to 3600 seconds is started");
    // Settling first lets a cycle that is already over be evaluated by its own end. The group
    // running now is then ended as a second step, so one call may evaluate two groups.
    Json record = Settled(call, services);
    const int64_t now = call.store.Now();
    record["EndsMs"] = now;
    Evaluate(call, services, record);
    // The times are set after Evaluate because it replaces the record. In a league of 60 seconds a
    // member with 120 points an hour gains 2 points.
    record["StartsMs"] = now;
    record["EndsMs"] = now + *seconds * 1000;
    WriteReadOnlyRecord(call.store, call.player.playerId, kLeagueKey, record);
    return FunctionReply::Data(LeagueReply(call, services, record));
}

// The player's score placing him first, at the middle place or last in his group as it stands now (equal
// scores rank him ahead of the members he ties).
int64_t ScoreForPlace(FunctionCall& call, const LeagueServices& services, const Json& record,
                      const std::string& place) {
    std::vector<int64_t> members;
    const Json entries = Entries(call, services, record, call.store.Now());
    for (size_t i = 1; i < entries.size(); ++i)
        members.push_back(RecordNumber(entries[i], "Score"));
    // With no members any score is first and last at once, and the index arithmetic below needs at
    // least one member.
    if (place == "Demote" || members.empty()) return 0;
    std::sort(members.begin(), members.end(), std::greater<>());
    if (place == "Promote") return std::min(kMostPoints, members.front() + 1);
    // With 99 members the index is 100 / 2 - 1 = 49, the 50th highest score. Tying it puts the
    // player ahead of that member, at place 50 of 100 when the scores differ.
    return members[std::min(members.size() - 1, (members.size() + 1) / 2 - 1)];
}

// The leaderboard popup's debug buttons, for test accounts: "End" ends and evaluates the group now, "Up" and
// "Down" move the group (and the "League" statistic) a league, "Promote", "Stay" and "Demote" set the
// player's score to a place in the promotion zone, the middle or the bottom of his group.
FunctionReply LeagueDebugAction(FunctionCall& call, const LeagueServices& services) {
    RequestFields fields(call.argument);
    // A missing action becomes "", which is not in the list below and so gets the same refusal as
    // an unknown one.
    const std::string action = fields.Text("Action").value_or("");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    static const std::vector<std::string> kActions = {"End", "Up", "Down", "Promote", "Stay", "Demote"};
    if (std::find(kActions.begin(), kActions.end(), action) == kActions.end())
        return InvalidArgument("Action", "One of End, Up, Down, Promote, Stay, Demote is asked");
    Json record = Settled(call, services);
    if (action == "End") {
        record["EndsMs"] = call.store.Now();
        Evaluate(call, services, record);
    } else if (action == "Up" || action == "Down") {
        const int64_t last = static_cast<int64_t>(services.content.leagues.size()) - 1;
        // Going up from the last league or down from the first leaves the league as it is. The
        // group and the statistic are given the same value so that they do not disagree.
        const int64_t league =
            std::clamp<int64_t>(RecordNumber(record, "ActiveLeague") + (action == "Up" ? 1 : -1), 0, last);
        record["ActiveLeague"] = league;
        if (!WriteStatistic(call.store, services.statistics, call.player.playerId, "League",
                            static_cast<int32_t>(league)))
            StoreFailed(call);
    } else {
        // The score is fixed at this moment while the members go on gaining with the clock, so the
        // place can slip afterwards.
        record["Score"] = ScoreForPlace(call, services, record, action);
    }
    // One write serves every action, as the branches above change the record only in memory.
    WriteReadOnlyRecord(call.store, call.player.playerId, kLeagueKey, record);
    return FunctionReply::Data(LeagueReply(call, services, record));
}

FunctionReply GetLeagueEntries(FunctionCall& call, const LeagueServices& services) {
    RequestFields fields(call.argument);
    const int64_t offset = fields.Integer("PreviousLeagueOffset", 0, 52).value_or(0);
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    const Json record = Settled(call, services);
    if (offset == 0)
        return FunctionReply::Data(
            {{"LeagueEntries", Ranked(Entries(call, services, record, call.store.Now()))}});
    const Json previous = record.value("Previous", Json::array());
    // Offset 1 is the group that ended last, at index 0, and larger offsets go further back. An
    // offset beyond the kept groups answers an empty object rather than an error.
    if (offset > static_cast<int64_t>(previous.size())) return FunctionReply::Data(Json::object());
    return FunctionReply::Data({{"LeagueEntries", previous[static_cast<size_t>(offset - 1)]}});
}

FunctionReply LeagueRedeem(FunctionCall& call, const LeagueServices& services) {
    Json record = Settled(call, services);
    Json* results =
        record.contains("Results") && record["Results"].is_object() ? &record["Results"] : nullptr;
    // The flag makes collecting happen once: a repeated call finds it false, adds no packs and
    // only answers the current record.
    if (results && RecordFlag(*results, "ShowLeagueEnd")) {
        HeldPacks held(call.store);
        // Each pack is both held in the store and listed in the record. The copy in the results is
        // left there, because GetLeaderboardResult finds the first prize through it.
        for (const Json& pack : results->value("CardPacks", Json::array())) {
            if (!held.Hold(call.player.playerId, {RecordText(pack, "UID"), kLeagueKey, "", pack, {}}))
                StoreFailed(call);
            PackList(record).push_back(pack);
        }
        (*results)["ShowLeagueEnd"] = false;
        WriteReadOnlyRecord(call.store, call.player.playerId, kLeagueKey, record);
    }
    Json reply = Json::object();
    reply["UserReadOnlyData"] = ReadOnlyUpdate(call, {kLeagueKey});
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data(std::move(reply));
}

// The board result panel's collect opens the prize pack, which the back end holds only once the result is
// collected ("LeagueRedeem") and until it is opened: a finished group is answered exactly while its first
// prize pack is held unopened. The store is read as it stands; an ended cycle not yet evaluated waits for
// the next "QueryLeague".
FunctionReply GetLeaderboardResult(FunctionCall& call, const LeagueServices& services) {
    // The record is read directly and not through Settled, which may write, while this function is
    // registered as only reading the store.
    const Json record = ReadOnlyRecord(call.store, call.player.playerId, kLeagueKey);
    if (call.store.Failed()) return StoreFailed(call);
    const Json results = record.value("Results", Json::object());
    const Json prizes = results.is_object() ? results.value("CardPacks", Json::array()) : Json::array();
    if (!prizes.is_array() || prizes.empty() || RecordFlag(results, "ShowLeagueEnd"))
        return FunctionReply::Data(Json::object());
    const Json& prize = prizes[0];
    const std::string uid = RecordText(prize, "UID");
    // A pack that is no longer held has been opened, so the answer becomes empty although the
    // results still list it.
    if (uid.empty() || !HeldPacks(call.store).Find(call.player.playerId, uid))
        return FunctionReply::Data(Json::object());
    const std::string cycle = RecordText(prize.value("Context", Json::object()), "EventUID");
    int64_t version = 0;
    // Turns the text written by Evaluate back into a number, "7" into 7. Text that does not start
    // with a number leaves the version at 0.
    std::from_chars(cycle.data(), cycle.data() + cycle.size(), version);
    const std::vector<LeagueRules>& leagues = services.content.leagues;
    const int64_t league = std::clamp<int64_t>(RecordNumber(results, "ResultsLeague"), 0,
                                               static_cast<int64_t>(leagues.size()) - 1);
    return FunctionReply::Data({{"Leaderboard", "League"},
                                {"Version", version},
                                {"Rank", RecordNumber(results, "Position")},
                                {"Score", RecordNumber(results, "Score")},
                                {"Name", leagues[static_cast<size_t>(league)].name},
                                {"CardPack", prize}});
}

}  // namespace

// QueryLeague is open to ordinary players and tests for a test account itself before it takes
// points; the two debug functions are limited to test users at registration.
void RegisterLeagueFunctions(FunctionRegistry& functions, const LeagueServices& services) {
    RegisterReplayed(functions, kQueryLeague, &QueryLeague, services);
    RegisterReplayed(functions, kGetLeagueEntries, &GetLeagueEntries, services);
    RegisterReplayed(functions, kLeagueRedeem, &LeagueRedeem, services);
    functions.Register(
        kGetLeaderboardResult,
        [services](FunctionCall& call) { return GetLeaderboardResult(call, services); },
        FunctionAccess::AnyPlayer, FunctionStore::ReadsOnly);
    RegisterReplayed(functions, "StartNewLeague", &StartNewLeague, services, FunctionAccess::TestUsersOnly);
    RegisterReplayed(functions, "LeagueDebugAction", &LeagueDebugAction, services,
                     FunctionAccess::TestUsersOnly);
}

// Settling comes before the addition so that the points go to the running group and not to one
// that has already ended. An amount of 0 or less returns before the store is touched. A score of
// 999,999,990 plus 25 stops at the cap of 1,000,000,000.
void CountLeaguePoints(FunctionCall& call, const LeagueServices& services, int64_t leaderPoints) {
    if (leaderPoints <= 0) return;
    Json record = Settled(call, services);
    record["Score"] = std::min(kMostPoints, RecordNumber(record, "Score") + leaderPoints);
    WriteReadOnlyRecord(call.store, call.player.playerId, kLeagueKey, record);
}

}  // namespace courtrover::backend
