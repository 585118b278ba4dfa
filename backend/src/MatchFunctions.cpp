// One-against-one matches on the back end. A started match is kept under the player with its stadium, fee,
// request id and the time it started on the play clock; its finish is paid only for a result the match could
// have had by then, and once paid is kept with its reply, so that every later finish of the same match gets
// that reply again and is paid nothing. A refused result leaves the match open: the client's real result,
// sent again after a lost reply, is still paid. With stamina on, a start tires the line-up in the same
// transaction as the fee, so that a match left unfinished tires it all the same.

#include "MatchFunctions.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "ChallengeFunctions.h"
#include "Database.h"
#include "EconomyFunctions.h"
#include "FacebookOffer.h"
#include "FunctionErrors.h"
#include "GameCounts.h"
#include "HoopPackFunctions.h"
#include "Ledger.h"
#include "MissionFunctions.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "TeamFunctions.h"
#include "TutorialFunctions.h"

namespace courtrover::backend {

namespace {

constexpr const char* kStartMatch = "StartMatch";
constexpr const char* kFinishMatch = "FinishMatch";
constexpr const char* kCustomConfiguration = "MatchGetCustomConfiguration";
// Prefixes of the keys the match records are kept under, beside the calls' stored replies (no ExecuteID
// begins with the mark).
constexpr const char* kMatchKey = "#Match/";
constexpr const char* kRequestKey = "#StartMatchRequest/";
constexpr const char* kFinishKey = "#FinishMatch/";
constexpr size_t kLongestRequestId = 128;
constexpr int64_t kHighestScore = 999;

struct MatchServices {
    const MatchContent& matches;
    const TeamContent& teams;
    const EconomyContent& economy;
    const AchievementContent& achievements;
    const StatisticSettings& statistics;
    PlayClock play;
    GameDraws& draws;
    CardPackServices cardPacks;
    WinStreakServices winStreak;
    SeasonServices seasons;
    TournamentServices tournaments;
    RankUpServices rankUps;
    LeagueServices leagues;
    ChallengeServices challenges;
};

// ---- the kept records ----

int64_t Number(const Json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

bool TutorialStepDone(FunctionCall& call, const std::string& step) {
    const Json tutorial = ReadOnlyRecord(call.store, call.player.playerId, "Tutorial");
    if (const auto steps = tutorial.find("StepsCompleted"); steps != tutorial.end() && steps->is_array())
        return std::find(steps->begin(), steps->end(), Json(step)) != steps->end();
    return false;
}

// The player's value of the statistic now; 0 before his first.
int64_t StatisticValue(FunctionCall& call, const StatisticSettings& settings, const char* name) {
    const std::optional<int32_t> value = ReadStatistic(call.store, settings, call.player.playerId, name);
    if (call.store.Failed()) StoreFailed(call);
    return value.value_or(0);
}

int64_t AddToStatistic(FunctionCall& call, const StatisticSettings& settings, const char* name,
                       int64_t amount) {
    const int64_t value = std::min<int64_t>(StatisticValue(call, settings, name) + amount, INT32_MAX);
    if (!WriteStatistic(call.store, settings, call.player.playerId, name, static_cast<int32_t>(value)))
        StoreFailed(call);
    return value;
}

// The request's tournament info when it names a tournament (a match of no tournament sends an empty one),
// or the refusal of a malformed one.
std::variant<std::optional<Json>, FunctionReply> ReadTournamentInfo(const Json& argument) {
    RequestFields fields(argument);
    fields.Flag("IsWinStreak");
    const Json* tournament = fields.Object("TournamentInfo");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!tournament) return std::optional<Json>();
    RequestFields info(*tournament, "TournamentInfo.");
    const auto uid = info.Text("UID");
    if (info.Problem()) return InvalidParams(*info.Problem());
    if (!uid || uid->empty()) return std::optional<Json>();
    return std::optional<Json>(*tournament);
}

// ---- StartMatch ----

struct StartArguments {
    std::string tierId;
    std::string createRequestUid;
    // The stamina experiment is on for the player: the experiment service assigns the group to the device,
    // so the game's word is all the back end has of it.
    bool staminaEnabled = false;
    bool winStreak = false;
    std::optional<Json> tournament;
};

std::variant<StartArguments, FunctionReply> ReadStart(const Json& argument) {
    auto tournament = ReadTournamentInfo(argument);
    if (auto* refused = std::get_if<FunctionReply>(&tournament)) return std::move(*refused);
    RequestFields fields(argument);
    StartArguments start;
    start.tournament = std::get<std::optional<Json>>(tournament);
    start.tierId = fields.Text("TierID").value_or("");
    start.winStreak = fields.Flag("IsWinStreak");
    const Json* meta = fields.Object("Meta");
    const Json* debug = fields.Object("Debug");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (meta) {
        RequestFields metaFields(*meta, "Meta.");
        start.staminaEnabled = metaFields.Flag("StaminaEnabled");
        if (metaFields.Problem()) return InvalidParams(*metaFields.Problem());
    }
    if (debug) {
        RequestFields debugFields(*debug, "Debug.");
        start.createRequestUid = debugFields.Text("CreateRequestUID").value_or("");
        if (debugFields.Problem()) return InvalidParams(*debugFields.Problem());
    }
    if (start.tierId.empty()) return InvalidArgument("TierID", "A stadium id is required");
    if (start.winStreak && start.tournament)
        return InvalidArgument("TournamentInfo", "A match is of a win streak or of a tournament, not both");
    if (start.createRequestUid.size() > kLongestRequestId)
        return InvalidArgument("Debug.CreateRequestUID", "A request id has at most 128 characters");
    return start;
}

Json OpponentFor(const MatchServices& services, const StadiumContent& stadium) {
    const auto opponents = services.matches.OpponentsOf(stadium.tier);
    const size_t pick = services.draws.Index(opponents.size());
    return Json::object({{"opponent", opponents[pick]->opponent},
                         {"team", opponents[pick]->team},
                         {"weather", opponents[pick]->weather}});
}

// What a tester's panel shows of a start's choice: the player's games, the stadium's tier, and the picked
// opponent's team strength within the strengths of the tier's opponents the draw chose from.
Json StartDebugInfo(FunctionCall& call, const MatchServices& services, const StadiumContent& stadium,
                    const Json& team) {
    const GameCounts games = ReadGameCounts(call.store, call.player.playerId);
    const int64_t strength = TeamStrength(team, team["Players"], services.teams);
    int64_t weakest = strength;
    int64_t strongest = strength;
    for (const OpponentContent* other : services.matches.OpponentsOf(stadium.tier)) {
        const int64_t otherStrength = TeamStrength(other->team, other->team["Players"], services.teams);
        weakest = std::min(weakest, otherStrength);
        strongest = std::max(strongest, otherStrength);
    }
    return {{"GamesPlayed", games.won + games.lost}, {"Tier", stadium.tier},
            {"TargetTeamStrength", strength},        {"TargetTeamStrengthMin", weakest},
            {"TargetTeamStrengthMax", strongest},    {"TeamStrength", strength}};
}

// A match that starts with stamina on tires every lined-up player by a unit of the stamina he has now, down
// to 0; the records as the reply key "UpdatePlayers" carries them. Without the title data's stamina rules
// nothing could refill a player, so nobody tires.
Json TireLineUp(FunctionCall& call, const TeamContent& teams) {
    Json tired = Json::array();
    const std::optional<StaminaRules>& rules = teams.Stamina();
    if (!rules) return tired;
    const std::string& playerId = call.player.playerId;
    const Json team = ReadOnlyRecord(call.store, playerId, "Team");
    Json players = ReadOnlyRecord(call.store, playerId, "Players");
    const auto lineUp = team.find("Players");
    const auto owned = players.find("Players");
    if (lineUp == team.end() || !lineUp->is_array() || owned == players.end() || !owned->is_array())
        return tired;
    for (const Json& slot : *lineUp) {
        const std::string itemId = slot.is_object() ? slot.value("ItemID", "") : "";
        const CharacterContent* character = teams.Character(itemId);
        if (!character) continue;
        for (Json& entry : *owned) {
            if (!entry.is_object() || entry.value("ItemID", "") != itemId) continue;
            const int64_t now = StaminaNow(entry, *character, rules, call.store.Now());
            entry["Stamina"] = std::max<int64_t>(0, now - 1);
            // A lined-up player regains nothing until he is benched again.
            entry.erase("TimeBenched");
            tired.push_back(entry);
        }
    }
    if (!tired.empty()) WriteReadOnlyRecord(call.store, playerId, "Players", players);
    return tired;
}

FunctionReply StartMatch(FunctionCall& call, const MatchServices& services) {
    auto read = ReadStart(call.argument);
    if (auto* refused = std::get_if<FunctionReply>(&read)) return std::move(*refused);
    const StartArguments& start = std::get<StartArguments>(read);
    if (!start.createRequestUid.empty())
        if (auto earlier = KeptRecord(call, kRequestKey + start.createRequestUid, kStartMatch))
            return FunctionReply::Data(*earlier);

    const StadiumContent* offered = services.matches.Stadium(start.tierId);
    if (!offered || !offered->OffersMatchesAt(call.store.Now()))
        return InvalidArgument("TierID", "No stadium offers matches under this id");
    const StadiumContent priced = PricedStadium(call, services.matches, services.statistics, *offered);
    const StadiumContent* stadium = &priced;
    const int64_t strength = StoredTeamStrength(call, services.teams);
    if (strength < stadium->minTeamStrength)
        return InvalidArgument("TierID", "The stadium takes a team strength of " +
                                             std::to_string(stadium->minTeamStrength) + "; the team has " +
                                             std::to_string(strength));

    const std::string& playerId = call.player.playerId;
    Ledger ledger(call.store, services.economy);
    CurrencyAmount fee = stadium->entryFee;
    std::optional<TournamentMatch> tournament;
    if (start.tournament) {
        auto started = StartTournamentMatch(call, services.tournaments, *start.tournament, stadium->id);
        if (auto* refused = std::get_if<FunctionReply>(&started)) return std::move(*refused);
        tournament = std::move(std::get<TournamentMatch>(started));
        // The tournament's fee paid for every match of it.
        fee = {stadium->entryFee.currency, 0};
    } else if (start.winStreak) {
        auto charged = StartWinStreakMatch(call, services.winStreak, stadium->id, ledger);
        if (auto* refused = std::get_if<FunctionReply>(&charged)) return std::move(*refused);
        fee = std::get<CurrencyAmount>(charged);
    } else if (stadium->entryFee.amount > 0) {
        const Ledger::Spending spent =
            ledger.Spend(playerId, stadium->entryFee.currency, stadium->entryFee.amount);
        if (spent == Ledger::Spending::Failed) return StoreFailed(call);
        if (spent == Ledger::Spending::Short)
            return FunctionReply::Data({{"InsufficientFunds", true},
                                        {"InsufficentFundsCurrency", stadium->entryFee.currency},
                                        {"InsufficientFundsAmount", stadium->entryFee.amount}});
    }

    const std::string matchId = services.draws.Guid();
    Json picked = OpponentFor(services, *stadium);
    // A tournament's opponent is the bracket's: his picture, rank and league.
    if (tournament)
        for (const char* key :
             {"Gender", "AvatarModulo", "UseCustomAvatar", "IsSeasonPremium", "Rank", "League"})
            if (tournament->opponent.contains(key)) picked["opponent"][key] = tournament->opponent[key];
    Json configuration = {{"Opponent", picked["opponent"]},
                          {"MatchID", matchId},
                          {"Tier", stadium->tier},
                          {"TierID", stadium->id},
                          {"WinLooseRecord", 0},
                          {"CreateRequestUID", start.createRequestUid},
                          {"OpponentTeamConfiguration", picked["team"]},
                          {"WeatherConfiguration", picked["weather"]},
                          {"HomeMatch", false},
                          {"FirstMatch", !TutorialStepDone(call, "FirstMatch")}};
    if (call.player.isTestUser)
        configuration["MatchMakingDebugInfo"] = StartDebugInfo(call, services, *stadium, picked["team"]);
    KeepRecord(call, kMatchKey + matchId, kStartMatch,
               {{"TierID", stadium->id},
                {"MatchConfiguration", configuration},
                {"EntryFee", {{"Currency", fee.currency}, {"Amount", fee.amount}}},
                {"WinStreakID", start.winStreak ? RunningWinStreakId(call) : std::string()},
                {"TournamentUID", tournament ? tournament->uid : std::string()},
                {"TournamentRound", tournament ? tournament->round : 0},
                {"CreateRequestUID", start.createRequestUid},
                {"StartedMs", services.play.NowMilliseconds()}});
    Json reply = {{"MatchConfiguration", std::move(configuration)},
                  {"SendAnalytics", true},
                  {"VirtualCurrency", ledger.VirtualCurrency(playerId)}};
    if (start.winStreak) reply["UserReadOnlyData"] = ReadOnlyUpdate(call, {kWinStreakKey});
    if (tournament) {
        reply["UpdateTournaments"] = tournament->update;
        reply["UserReadOnlyData"] = ReadOnlyUpdate(call, {kTournamentsKey});
    }
    if (start.staminaEnabled) {
        Json tired = TireLineUp(call, services.teams);
        if (!tired.empty()) reply["UpdatePlayers"] = {{"Players", std::move(tired)}};
    }
    if (call.store.Failed()) return StoreFailed(call);
    if (!start.createRequestUid.empty())
        KeepRecord(call, kRequestKey + start.createRequestUid, kStartMatch, reply);
    return FunctionReply::Data(std::move(reply));
}

// ---- FinishMatch ----

struct FinishArguments {
    std::string matchId;
    int64_t score = 0;
    int64_t shootout = 0;
    int64_t opponentScore = 0;
    int64_t opponentShootout = 0;
    // The team's three-pointers, as many as its score holds at most.
    int64_t threePointers = 0;
    bool aborted = false;
    std::string tutorialStep;
    // The tournament the finish names; empty for none.
    std::string tournamentUid;
};

// The team result's abort reason: None (0) or another, by name or number.
std::optional<bool> ReadAborted(const Json& teamResult) {
    const auto reason = teamResult.find("abortReason");
    if (reason == teamResult.end() || reason->is_null()) return false;
    if (reason->is_number_integer()) return reason->get<int64_t>() != 0;
    if (reason->is_string()) return reason->get_ref<const std::string&>() != "None";
    return std::nullopt;
}

std::variant<FinishArguments, FunctionReply> ReadFinish(const Json& argument) {
    auto tournament = ReadTournamentInfo(argument);
    if (auto* refused = std::get_if<FunctionReply>(&tournament)) return std::move(*refused);
    RequestFields fields(argument);
    FinishArguments finish;
    if (const auto& info = std::get<std::optional<Json>>(tournament))
        finish.tournamentUid = info->value("UID", "");
    finish.matchId = fields.Text("MatchID").value_or("");
    const Json* teamResult = fields.Object("TeamResult");
    const auto opponentScore = fields.Integer("ScoreOpponent", 0, kHighestScore);
    finish.opponentShootout = fields.Integer("ScoreOpponentShootout", 0, kHighestScore).value_or(0);
    const Json* meta = fields.Object("Meta");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (finish.matchId.empty()) return InvalidArgument("MatchID", "A match id is required");
    if (!teamResult) return InvalidArgument("TeamResult", "The team's result is required");
    if (!opponentScore) return InvalidArgument("ScoreOpponent", "The opponent's score is required");
    finish.opponentScore = *opponentScore;
    RequestFields result(*teamResult, "TeamResult.");
    const auto score = result.Integer("Score", 0, kHighestScore);
    finish.shootout = result.Integer("ShootoutPoints", 0, kHighestScore).value_or(0);
    finish.threePointers = result.Integer("ThreePointerCount", 0, kHighestScore).value_or(0);
    if (result.Problem()) return InvalidParams(*result.Problem());
    if (!score) return InvalidArgument("TeamResult.Score", "The team's score is required");
    finish.score = *score;
    const auto aborted = ReadAborted(*teamResult);
    if (!aborted) return InvalidArgument("TeamResult.abortReason", "Expected an abort reason");
    finish.aborted = *aborted;
    // An abandoned match's three-pointers count for nothing, whatever its score says.
    if (!finish.aborted && finish.threePointers * 3 > finish.score)
        return InvalidArgument("TeamResult.ThreePointerCount", "More three-pointers than a score of " +
                                                                   std::to_string(finish.score) + " holds");
    if (meta) {
        RequestFields metaFields(*meta, "Meta.");
        finish.tutorialStep = metaFields.Text("TutorialStepCompleted").value_or("");
        if (metaFields.Problem()) return InvalidParams(*metaFields.Problem());
    }
    if (!finish.tutorialStep.empty() && finish.tutorialStep != "FirstMatch" &&
        finish.tutorialStep != "SecondMatch")
        return InvalidArgument("Meta.TutorialStepCompleted",
                               "A match completes FirstMatch or SecondMatch only");
    return finish;
}

// An aborted match counts as lost 0:30; a draw goes to the shoot-out's points.
bool Won(const FinishArguments& finish) {
    if (finish.aborted) return false;
    if (finish.score != finish.opponentScore) return finish.score > finish.opponentScore;
    return finish.shootout > finish.opponentShootout;
}

// A result the match cannot have had `seconds` after its start: a regular end before both periods were
// played, or more points than that time allows. An abandoned match ends whenever its player leaves it.
std::optional<FunctionReply> RefuseUnplayable(const FinishArguments& finish, const StadiumContent& stadium,
                                              double seconds) {
    if (!finish.aborted && seconds < stadium.durationSeconds)
        return InvalidArgument("TeamResult.Score", "A final score " + WholeSeconds(seconds) +
                                                       " into a match of " +
                                                       WholeSeconds(stadium.durationSeconds) +
                                                       ": the match cannot have ended yet");
    const int64_t own = finish.score + finish.shootout;
    const int64_t other = finish.opponentScore + finish.opponentShootout;
    const int64_t most = stadium.MostPointsIn(seconds);
    if (own + other > most)
        return InvalidArgument(own >= other ? "TeamResult.Score" : "ScoreOpponent",
                               std::to_string(own) + ":" + std::to_string(other) + " " +
                                   WholeSeconds(seconds) + " into a match: both sides score at most " +
                                   std::to_string(most) + " points by then");
    return std::nullopt;
}

FunctionReply FinishMatch(FunctionCall& call, const MatchServices& services) {
    auto read = ReadFinish(call.argument);
    if (auto* refused = std::get_if<FunctionReply>(&read)) return std::move(*refused);
    const FinishArguments& finish = std::get<FinishArguments>(read);
    const auto match = KeptRecord(call, kMatchKey + finish.matchId, kStartMatch);
    if (!match) return InvalidArgument("MatchID", "invalid match ID: the player started no match of this id");
    if (auto earlier = KeptRecord(call, kFinishKey + finish.matchId, kFinishMatch))
        return FunctionReply::Data(*earlier);
    const StadiumContent* offered = services.matches.Stadium(match->value("TierID", ""));
    if (!offered) return InvalidArgument("MatchID", "The match's stadium is no longer offered");
    const StadiumContent priced = PricedStadium(call, services.matches, services.statistics, *offered);
    const StadiumContent* stadium = &priced;
    // A win-streak match pays its event's milestones and leader points, not the stadium's prize.
    const std::string winStreakId = RecordText(*match, "WinStreakID");
    // So does a tournament match: its round's prize and leader points.
    const std::string tournamentUid = RecordText(*match, "TournamentUID");
    const bool ownPrizes = !winStreakId.empty() || !tournamentUid.empty();
    // The match counts in the tournament it was started for; a finish naming another is not this match's.
    if (!finish.tournamentUid.empty() && finish.tournamentUid != tournamentUid)
        return InvalidArgument("TournamentInfo", "The match was not started for this tournament");
    // A match kept before starts were timed reads as started long ago.
    const double seconds = services.play.SecondsSince(Number(*match, "StartedMs"), stadium->LongestSeconds());
    if (auto refused = RefuseUnplayable(finish, *stadium, seconds)) return std::move(*refused);
    auto hoopShots = ReadHoopShots(call.argument.at("TeamResult"), finish.aborted ? 0 : finish.score);
    if (auto* refused = std::get_if<FunctionReply>(&hoopShots)) return std::move(*refused);

    const std::string& playerId = call.player.playerId;
    const bool won = Won(finish);
    const int64_t xpBefore = StatisticValue(call, services.statistics, "XP");
    const int64_t xpWon = won ? stadium->xpWin : stadium->xpLoss;
    const int64_t xp = AddToStatistic(call, services.statistics, "XP", xpWon);
    const AwardedSeasonPoints season =
        AwardSeasonPoints(call, services.seasons,
                          won ? services.matches.SeasonPointsWin() : services.matches.SeasonPointsLoss());
    const int64_t seasonPointsWon = season.points;
    Json statistics = {
        {"XP", xp},
        {"SeasonPoints", AddToStatistic(call, services.statistics, "SeasonPoints", seasonPointsWon)}};
    if (season.seasonPoints) statistics["SP"] = *season.seasonPoints;
    Ledger ledger(call.store, services.economy);
    int64_t coinsWon = 0;
    int64_t leaderPointsWon = 0;
    std::optional<std::string> packUid;
    std::string discardedPack;
    if (!winStreakId.empty())
        leaderPointsWon = FinishWinStreakMatch(call, services.winStreak, winStreakId, won,
                                               finish.score - finish.opponentScore);
    FinishedTournamentMatch tournament;
    if (!tournamentUid.empty()) {
        tournament =
            FinishTournamentMatch(call, services.tournaments, tournamentUid,
                                  Number(*match, "TournamentRound"), won, finish.score, finish.opponentScore);
        leaderPointsWon = tournament.leaderPoints;
    }
    if (won) {
        if (!ownPrizes && stadium->prize && stadium->PrizeAfterRake() > 0) {
            if (!ledger.Credit(playerId, stadium->prize->currency, stadium->PrizeAfterRake()))
                return StoreFailed(call);
            if (stadium->prize->currency == "CN") coinsWon = stadium->PrizeAfterRake();
        }
        if (!ownPrizes) leaderPointsWon = stadium->leaderpoints;
        statistics["LeaderPoints"] =
            AddToStatistic(call, services.statistics, "LeaderPoints", leaderPointsWon);
        AddToStatistic(call, services.statistics, "LeaderPointsDaily", leaderPointsWon);
        CountLeaguePoints(call, services.leagues, leaderPointsWon);
        const AwardedVictoryPack awarded = AwardVictoryPack(call, services.cardPacks, stadium->tier);
        packUid = awarded.uid;
        discardedPack = awarded.discardedSubType;
        CountFacebookOfferWin(call);
    }
    if (!finish.tutorialStep.empty()) AddTutorialSteps(call.store, playerId, {finish.tutorialStep});
    const MatchOutcome outcome{won, stadium->id, finish.aborted ? 0 : finish.threePointers};
    Json achievements = AdvanceAchievements(call.store, playerId, services.achievements, outcome);

    const int64_t rankBefore = std::max<int64_t>(1, services.teams.RankOf(xpBefore));
    const int64_t rankAfter = std::max<int64_t>(1, services.teams.RankOf(xp));
    // A match left before its end plays no mission's match and adds nothing to the community's challenge.
    const MatchTally tally{!finish.aborted,
                           won,
                           finish.aborted ? 0 : finish.score,
                           std::get<HoopShots>(hoopShots).byType[3],
                           rankBefore,
                           rankAfter};
    Json missions = AdvanceMissions(call, tally);
    ChallengeContribution contribution = ContributeToChallenge(call, services.challenges, tally);
    Json reply = {
        {"MatchID", finish.matchId},
        {"SessionID", GameDraws::GuidOf(RandomHex(16))},
        {"RequestShopUpdate", false},
        {"RankEvaluation",
         {{"RankBefore", rankBefore}, {"RankAfter", rankAfter}, {"RankUp", rankAfter > rankBefore}}},
        {"SendAnalytics", true},
        {"XP", xpWon},
        {"SeasonPoints", seasonPointsWon},
        {"CoinsWon", coinsWon},
        {"LeaderPointsWon", leaderPointsWon},
        {"CommunityChallengeContributed", contribution.amount},
        {"OpponentWantsRematch", false},
        {"EnableContinueButton", true},
        {"IsLocal", false}};
    if (packUid) reply["RewardedVictoryCardPackUID"] = *packUid;
    if (!discardedPack.empty()) reply["DiscardedVictoryPack"] = discardedPack;
    reply["VirtualCurrency"] = ledger.VirtualCurrency(playerId);
    // The service's statistics travel as "UserStatistics" as well, so that the client's experience and rank
    // follow the match at once rather than at the next login.
    Json userStatistics = Json::array();
    for (const auto& [name, value] : statistics.items())
        userStatistics.push_back({{"StatisticName", name}, {"Value", value}});
    reply["UserStatistics"] = std::move(userStatistics);
    // The games won and lost are the game's own statistics, not the service's: only the client's copy of
    // the game's statistics takes them.
    statistics.update(CountFinishedGame(call.store, playerId, won));
    reply["UpdatePlayerStatistics"] = std::move(statistics);
    std::vector<std::string> shownKeys{"Tutorial", "VictoryPacks"};
    if (won) shownKeys.push_back(kFacebookKey);
    if (!winStreakId.empty()) shownKeys.push_back(kWinStreakKey);
    if (HoldRankUpPacks(call, services.rankUps, services.teams.RankOf(xpBefore), services.teams.RankOf(xp)))
        shownKeys.push_back(kRankUpKey);
    if (!tournamentUid.empty()) {
        shownKeys.insert(shownKeys.end(), {kTournamentsKey, kTrophiesKey});
        if (!tournament.update.is_null()) reply["UpdateTournaments"] = tournament.update;
    }
    reply["UserReadOnlyData"] = ReadOnlyUpdate(call, shownKeys);
    if (!achievements.empty()) reply["UpdateAchievements"] = {{"Achievements", std::move(achievements)}};
    if (!missions.empty()) reply["UpdateMissions"] = {{kMissionsKey, std::move(missions)}};
    if (!contribution.record.is_null()) reply["UpdateCommunityChallenges"] = std::move(contribution.record);
    // The shots count at the rank the match was played at.
    if (auto hoopPacks = FeedHoopPacks(call, services.cardPacks, std::get<HoopShots>(hoopShots), rankBefore))
        reply["UpdateHoopPacks"] = std::move(*hoopPacks);
    if (call.store.Failed()) return StoreFailed(call);
    KeepRecord(call, kFinishKey + finish.matchId, kFinishMatch, reply);
    return FunctionReply::Data(std::move(reply));
}

// ---- MatchGetCustomConfiguration ----

// The opponent a tester asks for before a match: the eleven keys of the testers' panel.
struct CustomOpponent {
    double defending = 0;
    double running = 0;
    double passing = 0;
    double shooting = 0;
    double skill = 0;
    std::string formation;
    int64_t strength = 0;
    int64_t tier = 0;
};

constexpr int64_t kWeakestCustomOpponent = 40;
constexpr int64_t kStrongestCustomOpponent = 500;

bool TierOffered(const MatchContent& matches, int64_t tier, int64_t nowMs) {
    return std::any_of(matches.Stadiums().begin(), matches.Stadiums().end(),
                       [&](const StadiumContent& stadium) {
                           return stadium.tier == tier && stadium.OffersMatchesAt(nowMs);
                       }) &&
           !matches.OpponentsOf(tier).empty();
}

std::variant<CustomOpponent, FunctionReply> ReadCustomOpponent(FunctionCall& call,
                                                               const MatchServices& services) {
    RequestFields fields(call.argument);
    const auto defending = fields.Real("behaviourDefending", 0, 1);
    const auto running = fields.Real("behaviourRunning", 0, 1);
    const auto passing = fields.Real("behaviourPassing", 0, 1);
    const auto shooting = fields.Real("behaviourShooting", 0, 1);
    const auto formation = fields.Text("opponentFormation");
    const auto strength =
        fields.Integer("opponentTargetStrength", kWeakestCustomOpponent, kStrongestCustomOpponent);
    const auto skill = fields.Real("opponentSkill", 0, 1);
    // The caller's own strengths and segment are what the panel saw; the back end goes by its store.
    fields.Integer("PlayerTeamStrength");
    fields.Integers("PlayerPlayersStrengths");
    const auto tier = fields.Integer("opponentTier");
    fields.Text("Segment");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    const std::pair<const char*, bool> required[] = {
        {"behaviourDefending", defending.has_value()}, {"behaviourRunning", running.has_value()},
        {"behaviourPassing", passing.has_value()},     {"behaviourShooting", shooting.has_value()},
        {"opponentFormation", formation.has_value()},  {"opponentTargetStrength", strength.has_value()},
        {"opponentSkill", skill.has_value()},          {"opponentTier", tier.has_value()}};
    for (const auto& [key, present] : required)
        if (!present) return InvalidArgument(key, std::string(key) + " is required");
    if (!services.teams.Formation(*formation))
        return InvalidArgument("opponentFormation", "No formation of the catalog has this id");
    if (!TierOffered(services.matches, *tier, call.store.Now()))
        return InvalidArgument("opponentTier", "No stadium offers matches of this tier");
    return CustomOpponent{*defending, *running, *passing, *shooting, *skill, *formation, *strength, *tier};
}

struct RebuiltOpponent {
    Json opponent;
    Json team;
    int64_t strength = 0;
};

// Each lined-up player at `level`, or at his own highest when his table ends below it.
void LineUpAtLevel(Json& team, int64_t level, const TeamContent& teams) {
    for (Json& player : team["Players"]) {
        const CharacterContent* character = teams.Character(player.value("ItemID", ""));
        const int64_t highest = character ? static_cast<int64_t>(character->upgrades.size()) - 1 : 0;
        player["Level"] = std::min(level, highest);
    }
}

int64_t HighestLevelOf(const Json& team, const TeamContent& teams) {
    int64_t highest = 0;
    for (const Json& player : team["Players"])
        if (const CharacterContent* character = teams.Character(player.value("ItemID", "")))
            highest = std::max(highest, static_cast<int64_t>(character->upgrades.size()) - 1);
    return highest;
}

// Of the tier's opponents, in the wanted formation with the whole line-up at one level, the one whose team
// comes nearest the wanted strength (the first in the content's order, at the lowest level, on a tie); he
// plays with the wanted behaviour and skill.
RebuiltOpponent NearestOpponent(const MatchServices& services, const CustomOpponent& wanted) {
    std::optional<RebuiltOpponent> best;
    for (const OpponentContent* content : services.matches.OpponentsOf(wanted.tier)) {
        Json team = content->team;
        team["Formation"] = {{"ItemID", wanted.formation}};
        for (int64_t level = 0; level <= HighestLevelOf(team, services.teams); ++level) {
            LineUpAtLevel(team, level, services.teams);
            const int64_t strength = TeamStrength(team, team["Players"], services.teams);
            if (!best || std::abs(strength - wanted.strength) < std::abs(best->strength - wanted.strength))
                best = RebuiltOpponent{content->opponent, team, strength};
        }
    }
    RebuiltOpponent rebuilt = std::move(*best);
    Json& opponent = rebuilt.opponent;
    opponent["Tier"] = wanted.tier;
    opponent["BehaviorDefending"] = wanted.defending;
    opponent["BehaviorRunning"] = wanted.running;
    opponent["BehaviorPassing"] = wanted.passing;
    opponent["BehaviorShooting"] = wanted.shooting;
    opponent["SkillWin"] = wanted.skill;
    return rebuilt;
}

// The player's started match the tester sets up: his last one, while it is unfinished.
std::variant<std::pair<std::string, Json>, FunctionReply> MatchAboutToBePlayed(FunctionCall& call) {
    Ledger records(call.store, EconomyContent::Empty());
    const auto key = records.LastReplyIdWith(call.player.playerId, kMatchKey, kStartMatch);
    if (call.store.Failed()) return StoreFailed(call);
    const auto match = key ? KeptRecord(call, *key, kStartMatch) : std::nullopt;
    if (!match) return InvalidArgument("MatchID", "The player has no started match to set up");
    const std::string matchId = key->substr(std::string_view(kMatchKey).size());
    if (KeptRecord(call, kFinishKey + matchId, kFinishMatch))
        return InvalidArgument("MatchID", "The player's last match is finished: start another to set it up");
    return std::pair{*key, *match};
}

FunctionReply MatchGetCustomConfiguration(FunctionCall& call, const MatchServices& services) {
    auto read = ReadCustomOpponent(call, services);
    if (auto* refused = std::get_if<FunctionReply>(&read)) return std::move(*refused);
    const CustomOpponent& wanted = std::get<CustomOpponent>(read);
    auto found = MatchAboutToBePlayed(call);
    if (auto* refused = std::get_if<FunctionReply>(&found)) return std::move(*refused);
    auto& [key, match] = std::get<std::pair<std::string, Json>>(found);
    const auto stored = match.find("MatchConfiguration");
    if (stored == match.end() || !stored->is_object())
        return InvalidArgument("MatchID", "The match was started before its set-up was kept: start another");

    RebuiltOpponent rebuilt = NearestOpponent(services, wanted);
    Json configuration = *stored;
    configuration["Opponent"] = std::move(rebuilt.opponent);
    configuration["OpponentTeamConfiguration"] = std::move(rebuilt.team);
    Json debugInfo = configuration.value("MatchMakingDebugInfo", Json::object());
    if (!debugInfo.is_object()) debugInfo = Json::object();
    debugInfo["Tier"] = configuration.value("Tier", 0);
    debugInfo["TeamStrength"] = rebuilt.strength;
    debugInfo["TargetTeamStrength"] = wanted.strength;
    debugInfo["TargetTeamStrengthMin"] = wanted.strength;
    debugInfo["TargetTeamStrengthMax"] = wanted.strength;
    configuration["MatchMakingDebugInfo"] = std::move(debugInfo);
    // The match keeps its id, stadium, fee and start: only whom it is played against changes.
    match["MatchConfiguration"] = configuration;
    ReplaceKeptRecord(call, key, match);
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data(std::move(configuration));
}

}  // namespace

void RegisterMatchFunctions(FunctionRegistry& functions, const MatchContent& matches,
                            const TeamContent& teams, const EconomyContent& economy,
                            const AchievementContent& achievements, const StatisticSettings& statistics,
                            const PlayClock& playClock, GameDraws& draws, const CardPackServices& cardPacks,
                            const WinStreakServices& winStreak, const SeasonServices& seasons,
                            const TournamentServices& tournaments, const RankUpServices& rankUps,
                            const LeagueServices& leagues, const ChallengeServices& challenges) {
    const MatchServices services{matches,     teams,   economy,   achievements, statistics,
                                 playClock,   draws,   cardPacks, winStreak,    seasons,
                                 tournaments, rankUps, leagues,   challenges};
    const auto add = [&](const char* name, FunctionReply (*handle)(FunctionCall&, const MatchServices&)) {
        RegisterReplayed(functions, name, handle, services);
    };
    add(kStartMatch, &StartMatch);
    add(kFinishMatch, &FinishMatch);
    RegisterReplayed(functions, kCustomConfiguration, &MatchGetCustomConfiguration, services,
                     FunctionAccess::TestUsersOnly);
}

}  // namespace courtrover::backend
