// The win-streak event on the back end. The event is the player's record alone: the back end opens it on its
// own clock, counts only the matches it started as win-streak matches, charges the first of them and the
// keeps from the title data's prices, and holds each milestone's pack until "CardPackRedeem" opens it once.
// A refusal changes nothing.

#include "WinStreakFunctions.h"

#include <algorithm>
#include <utility>

#include "CardPackRecords.h"
#include "CardPackStore.h"
#include "ContentCheck.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "Service.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

// Handlers and match hooks work on a JSON copy of the player's record and write it back whole once
// their checks have passed, so a refusal returned earlier leaves the stored one as it was. Refresh
// opens an event from the content that Load checked at the start. A match then goes through
// StartWinStreakMatch, which checks and charges, and FinishWinStreakMatch, which counts the result
// under the id from RunningWinStreakId. Keep lets a streak that is out of losses go on. The
// simulated results share CountResult with real ones, so both hold the same packs and name the
// same next match.
constexpr const char* kRefresh = "WinStreakRefresh";
constexpr const char* kKeep = "WinStreakKeep";
constexpr const char* kDebugStart = "WinStreakDebugStart";
constexpr const char* kSimulateWin = "WinStreakSimulateWin";
constexpr const char* kSimulateLoss = "WinStreakSimulateLoss";
constexpr const char* kSimulateReset = "WinStreakSimulateReset";
constexpr const char* kSimulateEnd = "WinStreakSimulateEnd";
// 744 hours. In milliseconds that is 2,678,400,000, more than a 32-bit integer holds, so durations
// stay in int64_t from here on.
constexpr int64_t kLongestEventHours = 24 * 31;
constexpr int64_t kMostMatches = 100;
constexpr int64_t kMillisecondsPerHour = 3'600'000;

// ---- content ----

void LoadMileStones(Checker& check, const Json& entry, const std::string& path,
                    WinStreakEventContent& event) {
    // Needs event.maxWins to be read already, as it is the upper bound of each milestone's wins.
    const Json* list = check.Array(entry, path, "MileStones", true);
    // Starts below the smallest win count accepted, so the first milestone always passes the order
    // check.
    int64_t previous = 0;
    for (size_t i = 0; list && i < list->size() && check.Ok(); ++i) {
        const std::string at = path + ".MileStones[" + std::to_string(i) + "]";
        const Json& mileStone = (*list)[i];
        if (!mileStone.is_object()) {
            check.Fail(at, "expected an object");
            break;
        }
        const int64_t wins = check.ReadInteger(mileStone, at, "Wins", 1, event.maxWins, true).value_or(0);
        const Json* prizes = check.Ok() ? check.Array(mileStone, at, "Prizes", true) : nullptr;
        // Strictly ascending, so no two milestones share a win count: 3, 5, 5 fails at the third.
        // HoldMileStonePack relies on this to pay at most one pack per win.
        if (check.Ok() && wins <= previous)
            check.Fail(at + ".Wins", "expected more wins than the milestone before");
        // The pointer is read only while the check holds; after an earlier problem it may be null.
        if (check.Ok() && prizes->empty()) check.Fail(at + ".Prizes", "expected at least one prize");
        for (size_t p = 0; prizes && p < prizes->size() && check.Ok(); ++p)
            if (!(*prizes)[p].is_object())
                check.Fail(at + ".Prizes[" + std::to_string(p) + "]", "expected an object");
        previous = wins;
    }
    // The list is kept as raw JSON, because OpenEvent copies it unchanged into the player's record
    // and the prizes become the pack's content as they stand.
    if (check.Ok()) event.mileStones = *list;
}

std::optional<WinStreakEventContent> LoadEvent(Checker& check, const Json& entry, const std::string& path,
                                               const MatchContent& matches) {
    WinStreakEventContent event;
    // The value_or defaults here only let the reading go on; a problem makes the function return
    // nothing at the end, so they never reach an event in use.
    event.id = check.ReadText(entry, path, "ID", true).value_or("");
    event.maxWins = check.ReadInteger(entry, path, "MaxWins", 1, kMostMatches, true).value_or(0);
    event.maxLosses = check.ReadInteger(entry, path, "MaxLosses", 1, kMostMatches, true).value_or(0);
    // For example, 48 hours become 172,800,000 milliseconds.
    event.durationMs =
        check.ReadInteger(entry, path, "DurationHours", 1, kLongestEventHours, true).value_or(0) *
        kMillisecondsPerHour;
    const Json* stadiums = check.Ok() ? check.Array(entry, path, "Stadiums", true) : nullptr;
    // At least one stadium is required: NextMatch takes the list's size minus one, which would
    // wrap around on an empty list.
    if (stadiums) check.Texts(*stadiums, path + ".Stadiums", 1);
    for (size_t i = 0; stadiums && i < stadiums->size() && check.Ok(); ++i) {
        // Converting an entry that is no text would throw, so the loop runs only after the texts
        // have been checked.
        const std::string id = (*stadiums)[i].get<std::string>();
        const StadiumContent* stadium = matches.Stadium(id);
        if (!stadium || stadium->slamDunk)
            check.Fail(path + ".Stadiums[" + std::to_string(i) + "]", "not a match stadium of Stadiums.json");
        event.stadiums.push_back(id);
    }
    if (check.Ok()) LoadMileStones(check, entry, path, event);
    if (!check.Ok()) return std::nullopt;
    return event;
}

// ---- the record ----

std::optional<int64_t> DateOf(const Json& record, const char* key) {
    // A missing date, one that is not a text and one that cannot be parsed all come out as
    // nothing. Callers choose what that means: Running takes it as ended, Refresh as no wait.
    const auto found = record.find(key);
    if (found == record.end() || !found->is_string()) return std::nullopt;
    return ParseUtc(found->get<std::string>());
}

Json* EventOf(Json& record) {
    const auto found = record.find("Event");
    // Points into the record given, so a change through it changes that record, and it must not be
    // used after the record is gone.
    return found != record.end() && found->is_object() ? &*found : nullptr;
}

// The event runs until its end on the store clock; one without a readable end has ended.
bool Running(const Json& event, int64_t nowMs) {
    const auto end = DateOf(event, "EndDate");
    // The end itself is already outside the event. Refresh counts a RefreshTime equal to now as
    // reached, so at that very millisecond the old event is over and a new one can open, with no
    // gap.
    return end && nowMs < *end;
}

// Looks up by "TitleID", which names the kind of event; "ID" is drawn anew at each opening and
// appears nowhere in the title data. Null when the title data no longer lists the kind, and
// callers then leave the stored next match as it is.
const WinStreakEventContent* ContentOf(const WinStreakServices& services, const Json& event) {
    const std::string titleId = RecordText(event, "TitleID");
    for (const WinStreakEventContent& content : services.content.events)
        if (content.id == titleId) return &content;
    return nullptr;
}

// The next match after `wins` wins: the arena of that many wins (the last arena beyond them) and what a win
// there pays in leader points for the player now.
Json NextMatch(FunctionCall& call, const WinStreakServices& services, const WinStreakEventContent& content,
               int64_t wins) {
    // With three stadiums, 0 wins give index 0, 2 wins index 2 and 5 wins still index 2. A
    // negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // index.
    const size_t index =
        std::min(static_cast<size_t>(std::max<int64_t>(0, wins)), content.stadiums.size() - 1);
    const std::string& id = content.stadiums[index];
    const StadiumContent* stadium = services.matches.Stadium(id);
    // Worked out when the match is named and then stored, so a win pays this figure even if the
    // player's league or session tier changes before the match ends.
    const int64_t leaderPoints =
        stadium ? PricedStadium(call, services.matches, services.statistics, *stadium).leaderpoints : 0;
    return {{"StadiumID", id}, {"LeaderPoints", leaderPoints}};
}

// A new event of the title data's events in turn, from now on the store clock; the next may be fetched
// once it has ended.
void OpenEvent(FunctionCall& call, const WinStreakServices& services, Json& record) {
    // Counts openings over the life of the record and picks the event by remainder: with three
    // events, 4 openings so far give index 1. Load refuses an empty list, so the division is never
    // by zero.
    const int64_t opened = RecordNumber(record, "EventsOpened");
    const auto& events = services.content.events;
    const WinStreakEventContent& content = events[static_cast<size_t>(opened) % events.size()];
    // One value serves as both the event's end and the refresh time, so the two cannot drift
    // apart.
    const int64_t endMs = call.store.Now() + content.durationMs;
    // Replaces any earlier event whole, with its counts. The limits and milestones are copied in,
    // so a running event keeps the terms it opened with, while its later stadiums are still looked
    // up in the title data by "TitleID".
    record["Event"] = {{"MaxWins", content.maxWins},
                       {"MaxLosses", content.maxLosses},
                       {"EndDate", FormatUtc(endMs)},
                       {"NextMatch", NextMatch(call, services, content, 0)},
                       {"ID", services.draws.Guid()},
                       {"TitleID", content.id},
                       {"Wins", 0},
                       {"Losses", 0},
                       {"Retries", 0},
                       {"LastGoalDifference", 0},
                       {"MileStones", content.mileStones},
                       {"MatchesStarted", 0}};
    record["RefreshTime"] = FormatUtc(endMs);
    record["EventsOpened"] = opened + 1;
    PackList(record);
}

// The milestone pack of `wins` wins, held until it is opened and shown in the record's packs.
void HoldMileStonePack(FunctionCall& call, const WinStreakServices& services, Json& record, const Json& event,
                       int64_t wins) {
    // Matches the exact win count, not "at least": with milestones at 3 and 5, the third win holds
    // a pack and the fourth none. This works because CountResult adds one win at a time and calls
    // here after each.
    const Json mileStones = event.value("MileStones", Json::array());
    for (const Json& mileStone : mileStones) {
        if (!mileStone.is_object() || RecordNumber(mileStone, "Wins") != wins) continue;
        // One id goes into both the held pack and the copy shown in the record, which ties the two
        // together.
        const std::string uid = services.draws.Guid();
        Json pack = {{"UID", uid},
                     {"DisplayName", "WIN STREAK PRIZE"},
                     {"SeasonId", ""},
                     {"Type", "WinStreak"},
                     {"SuperType", ""},
                     {"SuperID", ""},
                     {"SubType", "WinStreak" + std::to_string(wins)},
                     {"ItemInstanceID", ""},
                     {"Tier", 0},
                     {"SkipOpen", false},
                     {"Context",
                      {{"Source", "WinStreak"},
                       {"PriceCurrency", ""},
                       {"PriceAmount", 0},
                       {"EventUID", RecordText(event, "ID")},
                       {"ItemID", ""},
                       {"PredefinedState", ""}}},
                     {"Content", mileStone.value("Prizes", Json::array())}};
        // Holding comes before the push below, which moves the pack away and leaves nothing to
        // store.
        HeldPacks held(call.store);
        if (!held.Hold(call.player.playerId, {uid, std::string(kWinStreakPacks), "", pack, {}}))
            StoreFailed(call);
        PackList(record).push_back(std::move(pack));
    }
}

// Counts a win or a loss in the event; the leader points its next match promised for a win.
int64_t CountResult(FunctionCall& call, const WinStreakServices& services, Json& record, bool won,
                    int64_t goalDifference) {
    // Dereferenced without a check: callers must have made sure that the record has an event, as
    // OnEvent and FinishWinStreakMatch do.
    Json& event = *EventOf(record);
    // Read before "NextMatch" is replaced further down; afterwards it would be the promise for the
    // following match. A loss pays 0.
    const int64_t promised = won ? RecordNumber(event.value("NextMatch", Json::object()), "LeaderPoints") : 0;
    if (won) {
        const int64_t wins = RecordNumber(event, "Wins") + 1;
        event["Wins"] = wins;
        // Runs after the new count is set, with that count, so the milestone is the one this very
        // win reaches.
        HoldMileStonePack(call, services, record, event, wins);
        if (const WinStreakEventContent* content = ContentOf(services, event))
            event["NextMatch"] = NextMatch(call, services, *content, wins);
    } else {
        event["Losses"] = RecordNumber(event, "Losses") + 1;
    }
    event["LastGoalDifference"] = goalDifference;
    return promised;
}

FunctionReply Answer(FunctionCall& call, const Json& record, Json reply = Json::object()) {
    // Written before the reply is built, since ReadOnlyUpdate is given only the key and not the
    // changed record. The failure check comes after both, so a failed write is never answered as a
    // success.
    WriteReadOnlyRecord(call.store, call.player.playerId, kWinStreakKey, record);
    reply["UserReadOnlyData"] = ReadOnlyUpdate(call, {kWinStreakKey});
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data(std::move(reply));
}

// Returns a copy: changes to it are lost unless the caller writes it back, through Answer or
// WriteReadOnlyRecord.
Json Record(FunctionCall& call) {
    return ReadOnlyRecord(call.store, call.player.playerId, kWinStreakKey);
}

// ---- the functions ----

FunctionReply Refresh(FunctionCall& call, const WinStreakServices& services) {
    Json record = Record(call);
    const int64_t now = call.store.Now();
    const Json* event = EventOf(record);
    const auto refreshAt = DateOf(record, "RefreshTime");
    // A record from before refresh times were kept may fetch its event at once.
    const bool due = !(event && Running(*event, now)) && (!refreshAt || *refreshAt <= now);
    // Both conditions must hold for a new event: none is running and the refresh time has passed
    // or is absent. Otherwise the stored record is answered without a write, and "Dirty" tells the
    // caller that nothing changed.
    if (!due) {
        Json reply = {{"Dirty", false}};
        reply["UserReadOnlyData"] = ReadOnlyUpdate(call, {kWinStreakKey});
        return FunctionReply::Data(std::move(reply));
    }
    OpenEvent(call, services, record);
    return Answer(call, record, {{"Dirty", true}});
}

// The running event of the record, or the refusal naming why there is none to play or keep.
std::variant<Json*, FunctionReply> PlayableEvent(FunctionCall& call, Json& record, const char* field) {
    // The pointer leads into the caller's record, which must outlive it. Losses are not looked at
    // here, because the two callers need opposite things: Keep wants the player out of losses,
    // StartWinStreakMatch wants some left.
    Json* event = EventOf(record);
    if (!event) return InvalidArgument(field, "The player has no win-streak event");
    if (!Running(*event, call.store.Now())) return InvalidArgument(field, "The win-streak event has ended");
    if (RecordNumber(*event, "Wins") >= RecordNumber(*event, "MaxWins"))
        return InvalidArgument(field, "The win-streak event is complete");
    return event;
}

FunctionReply Keep(FunctionCall& call, const WinStreakServices& services) {
    RequestFields fields(call.argument);
    const bool resetLosses = fields.Flag("ResetLosses");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    Json record = Record(call);
    auto playable = PlayableEvent(call, record, "ResetLosses");
    if (auto* refused = std::get_if<FunctionReply>(&playable)) return std::move(*refused);
    Json& event = *std::get<Json*>(playable);
    const int64_t maxLosses = RecordNumber(event, "MaxLosses");
    // Refused before anything is spent, so a player who can still play is never charged for a
    // keep.
    if (RecordNumber(event, "Losses") < maxLosses)
        return InvalidArgument("ResetLosses", "The streak is kept only once it is out of losses");
    const CurrencyAmount& price =
        resetLosses ? services.content.keepStreakRemoveLosses : services.content.keepStreak;
    // The event changes only after the price is paid. A short balance returns first, with the
    // losses and retries as they were.
    Ledger ledger(call.store, services.economy);
    const Ledger::Spending spent = ledger.Spend(call.player.playerId, price.currency, price.amount);
    if (spent == Ledger::Spending::Failed) return StoreFailed(call);
    if (spent == Ledger::Spending::Short)
        return Refused("Keeping the streak costs " + std::to_string(price.amount) + " " + price.currency,
                       ErrorCode::InsufficientFunds, "InsufficientFunds");
    // With 3 losses allowed, a plain keep leaves 2 counted, so one more loss ends the streak
    // again; with ResetLosses the count returns to 0.
    event["Losses"] = resetLosses ? 0 : maxLosses - 1;
    event["Retries"] = RecordNumber(event, "Retries") + 1;
    return Answer(call, record, {{"VirtualCurrency", ledger.VirtualCurrency(call.player.playerId)}});
}

FunctionReply DebugStart(FunctionCall& call, const WinStreakServices& services) {
    Json record = Record(call);
    // Skips the checks of Refresh but still counts as an opening, so the turn moves on to the next
    // event of the title data.
    OpenEvent(call, services, record);
    return Answer(call, record);
}

// The debug functions act on the player's event; without one they change nothing.
template <class Change>
FunctionReply OnEvent(FunctionCall& call, Change change) {
    // The change gets both the record and the event inside it, and Answer writes the result once.
    // Neither the end date nor the win limit is checked, so a test user can also act on an event
    // that has ended or is complete.
    Json record = Record(call);
    Json* event = EventOf(record);
    if (!event) return InvalidArgument("", "The player has no win-streak event");
    change(record, *event);
    return Answer(call, record);
}

FunctionReply SimulateWin(FunctionCall& call, const WinStreakServices& services) {
    // The leader points returned are dropped: a simulated win moves the streak and holds packs but
    // pays no points here.
    return OnEvent(call, [&](Json& record, Json&) { CountResult(call, services, record, true, 1); });
}

FunctionReply SimulateLoss(FunctionCall& call, const WinStreakServices& services) {
    return OnEvent(call, [&](Json& record, Json&) { CountResult(call, services, record, false, -1); });
}

FunctionReply SimulateReset(FunctionCall& call, const WinStreakServices& services) {
    // Keeps the event's id, end date and retries. With no matches started, the next start counts
    // as the first and pays the play price again.
    return OnEvent(call, [&](Json&, Json& event) {
        event["Wins"] = 0;
        event["Losses"] = 0;
        event["MatchesStarted"] = 0;
        if (const WinStreakEventContent* content = ContentOf(services, event))
            event["NextMatch"] = NextMatch(call, services, *content, 0);
    });
}

FunctionReply SimulateEnd(FunctionCall& call, const WinStreakServices&) {
    return OnEvent(call, [&](Json& record, Json& event) {
        // Both dates must move: with the end date alone, Refresh would find no running event yet
        // still wait for the old refresh time.
        event["EndDate"] = FormatUtc(call.store.Now());
        record["RefreshTime"] = FormatUtc(call.store.Now());
    });
}

}  // namespace

std::optional<WinStreakContent> WinStreakContent::Load(const TitleData& titleData,
                                                       const MatchContent& matches,
                                                       const EconomyContent& economy, std::string* error) {
    const Json* value = titleData.Find(kWinStreakKey);
    Checker check;
    WinStreakContent content;
    // The value is dereferenced further down only while the check holds, so a missing or wrongly
    // typed entry stops here with its own message.
    if (!value || !value->is_object()) check.Fail("", value ? "expected an object" : "missing");
    const Json* prices = check.Ok() ? check.Object(*value, "", "Prices", true) : nullptr;
    if (prices) {
        content.play =
            ReadCurrencyAmount(check, *prices, "Prices", "Play", true, economy).value_or(CurrencyAmount{});
        content.keepStreak = ReadCurrencyAmount(check, *prices, "Prices", "KeepStreak", true, economy)
                                 .value_or(CurrencyAmount{});
        content.keepStreakRemoveLosses =
            ReadCurrencyAmount(check, *prices, "Prices", "KeepStreakRemoveLosses", true, economy)
                .value_or(CurrencyAmount{});
    }
    const Json* events = check.Ok() ? check.Array(*value, "", "Events", true) : nullptr;
    // OpenEvent divides by the number of events and so depends on this.
    if (events && events->empty()) check.Fail("Events", "expected at least one event");
    for (size_t i = 0; events && i < events->size() && check.Ok(); ++i) {
        const std::string path = "Events[" + std::to_string(i) + "]";
        if (!(*events)[i].is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        if (auto event = LoadEvent(check, (*events)[i], path, matches))
            content.events.push_back(std::move(*event));
    }
    // The single way out for a problem found above: content read in part is dropped, and the
    // message is written only if the caller passed a place for it.
    if (!check.Ok()) {
        if (error) *error = "title/WinStreak.json: " + check.Problem();
        return std::nullopt;
    }
    return content;
}

void RegisterWinStreakFunctions(FunctionRegistry& functions, const WinStreakServices& services) {
    // Handlers share one signature so that they fit this function pointer; SimulateEnd takes the
    // services only for that reason. The services hold references, so the content, settings and
    // draws behind them must outlive the registered functions.
    const auto add = [&](const char* name, FunctionReply (*handle)(FunctionCall&, const WinStreakServices&),
                         FunctionAccess access) {
        RegisterReplayed(functions, name, handle, services, access);
    };
    add(kRefresh, &Refresh, FunctionAccess::AnyPlayer);
    add(kKeep, &Keep, FunctionAccess::AnyPlayer);
    add(kDebugStart, &DebugStart, FunctionAccess::TestUsersOnly);
    add(kSimulateWin, &SimulateWin, FunctionAccess::TestUsersOnly);
    add(kSimulateLoss, &SimulateLoss, FunctionAccess::TestUsersOnly);
    add(kSimulateReset, &SimulateReset, FunctionAccess::TestUsersOnly);
    add(kSimulateEnd, &SimulateEnd, FunctionAccess::TestUsersOnly);
}

std::variant<CurrencyAmount, FunctionReply> StartWinStreakMatch(FunctionCall& call,
                                                                const WinStreakServices& services,
                                                                const std::string& tierId, Ledger& ledger) {
    Json record = Record(call);
    auto playable = PlayableEvent(call, record, "IsWinStreak");
    if (auto* refused = std::get_if<FunctionReply>(&playable)) return std::move(*refused);
    Json& event = *std::get<Json*>(playable);
    // The counterpart of Keep's condition: at the limit, one call refuses and the other becomes
    // possible, so a player is never barred from both.
    if (RecordNumber(event, "Losses") >= RecordNumber(event, "MaxLosses"))
        return InvalidArgument("IsWinStreak", "The win streak is out of losses: keep it first");
    // Compared with the stadium stored in the record, the same one the player was shown, and
    // before any charge.
    if (RecordText(event.value("NextMatch", Json::object()), "StadiumID") != tierId)
        return InvalidArgument("TierID", "The win streak's next match is in another stadium");
    const int64_t started = RecordNumber(event, "MatchesStarted");
    // Later matches return this amount of 0, still in the play price's currency, so the caller
    // gets a complete amount either way.
    CurrencyAmount charged{services.content.play.currency, 0};
    if (started == 0 && services.content.play.amount > 0) {
        const CurrencyAmount& price = services.content.play;
        const Ledger::Spending spent = ledger.Spend(call.player.playerId, price.currency, price.amount);
        if (spent == Ledger::Spending::Failed) return StoreFailed(call);
        // Answered as data and not as an error, unlike in Keep. It returns before the record is
        // written, so "MatchesStarted" stays 0 and the next try is still the first match, with its
        // price due.
        if (spent == Ledger::Spending::Short)
            return FunctionReply::Data({{"InsufficientFunds", true},
                                        {"InsufficentFundsCurrency", price.currency},
                                        {"InsufficientFundsAmount", price.amount}});
        charged = price;
    }
    event["MatchesStarted"] = started + 1;
    WriteReadOnlyRecord(call.store, call.player.playerId, kWinStreakKey, record);
    return charged;
}

std::string RunningWinStreakId(FunctionCall& call) {
    Json record = Record(call);
    const Json* event = EventOf(record);
    // Gives the id whether or not the event has ended. Without an event it is empty, which
    // FinishWinStreakMatch takes as a match that counts for nothing.
    return event ? RecordText(*event, "ID") : std::string();
}

int64_t FinishWinStreakMatch(FunctionCall& call, const WinStreakServices& services,
                             const std::string& eventId, bool won, int64_t goalDifference) {
    Json record = Record(call);
    const Json* event = EventOf(record);
    // The id is unique to one opening, so a match begun in an event since replaced does not count
    // in its successor, even one of the same kind. The end date is not checked: a match that
    // finishes late still counts while its event is in the record.
    if (!event || eventId.empty() || RecordText(*event, "ID") != eventId) return 0;
    // Changes the record in memory through the event inside it; the write below must follow, or
    // the count would be lost.
    const int64_t leaderPoints = CountResult(call, services, record, won, goalDifference);
    WriteReadOnlyRecord(call.store, call.player.playerId, kWinStreakKey, record);
    return leaderPoints;
}

StadiumContent PricedStadium(FunctionCall& call, const MatchContent& matches,
                             const StatisticSettings& statistics, const StadiumContent& stadium) {
    // A stadium with none of these traits has a fixed price, so it is returned without reading the
    // store.
    if (!stadium.leagueStadium && !stadium.pinnacle && !stadium.useSessionTier) return stadium;
    const std::string& playerId = call.player.playerId;
    const int64_t league = ReadStatistic(call.store, statistics, playerId, "League").value_or(0);
    // A failed read and a player without the statistic both give league 0 above; this check tells
    // them apart, so a store failure is not priced as league 0.
    if (call.store.Failed()) StoreFailed(call);
    const int64_t sessionTier =
        RecordNumber(ReadOnlyRecord(call.store, playerId, "LoginSession"), "SessionTier");
    return matches.PricedFor(stadium, league, sessionTier);
}

}  // namespace courtrover::backend
