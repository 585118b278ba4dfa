/*
 * Holds the player's league as the server last answered it and works out the promotion zones,
 * positions and countdown from it. Configuration and settings are read from the account's title
 * data at each use, with fallbacks while there is no account. Group queries pass through a queue
 * whose front entry is the one being asked; its reply is read, sorted and numbered before the
 * caller's callback gets it. The other calls go straight to the account. An account reset drops
 * the held answers.
 */
#include "competition/LeagueManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "competition/PlayerAccountTitleDataLeaguesConfiguration.h"
#include "engine/core/Time.h"
#include "engine/data/JsonMapping.h"
#include "framework/GameEngineLocalization.h"

namespace courtrover {

namespace {

// Maps the title data anew on each call and returns its own copy, so code that needs several
// leagues should fetch the list once. Without an account or the "Leagues" entry the list is empty,
// which callers take as having no leagues.
PlayerAccountTitleDataLeaguesConfiguration LeaguesTitleData() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->titleData || !account->titleData->Leagues) return {};
    return engine::FromJson<PlayerAccountTitleDataLeaguesConfiguration>(*account->titleData->Leagues);
}

std::vector<LeagueConfiguration> Leagues() {
    return LeaguesTitleData().LeagueConfigurations;
}

int32_t PlayersLeague() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->userProfile.league() : 0;
}

// Points into the account's title data instead of copying it: read it at once and do not store it.
// Null means no settings, and each caller has its own fallback.
const GameSettings* Settings() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->titleData && account->titleData->GameSettings_
               ? &*account->titleData->GameSettings_
               : nullptr;
}

// The whole places a percentage of the group covers, worked in single precision as the zones are drawn.
float Places(int32_t count, int32_t percentage) {
    // The fraction is kept here and cut off by the callers: 25 entries at 10 percent give 2.5,
    // which counts as 2 places.
    return static_cast<float>(count) / 100.0f * static_cast<float>(percentage);
}

// Calls `function`, hands its reply to onReply, then runs onDone; a failure (the account's own check of its
// state among them, which sends nothing) or no account runs onDone alone.
template <class Request>
void CallThen(const ServerFunction<Request, engine::Json>& function, const Request& arguments,
              std::function<void(const engine::Json&)> onReply, std::function<void()> onDone) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onDone) onDone();
        return;
    }
    // The reply and the failure handler both need onDone, so they share it; moving it into one
    // would leave the other empty.
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    account->ExecuteTyped(
        function, arguments,
        [onReply = std::move(onReply), done](const engine::Json& reply) {
            // The reply is handled first, so onDone already sees whatever onReply stored.
            if (onReply) onReply(reply);
            if (*done) (*done)();
        },
        [done](const GameEnginePlayerAccountErrorExecute&) {
            if (*done) (*done)();
        });
}

}  // namespace

// ---- the leagues' configuration ----

std::string LeagueConfiguration::TextBonus() const {
    return CardPackBonus == 0 ? GameEngineLocalization::Translate("STARTING LEAGUE")
                              : GameEngineLocalization::Translate("+{0}% IN ALL CARD PACKS!", CardPackBonus);
}

bool LeagueConfiguration::WillPromote(int32_t rank, int32_t count) const {
    const float places = Places(count, Promote);
    // With 50 entries, Promote 20 gives 10 places, and Promote 1 gives 0.5, raised to 1. Promote 0
    // gives none. Ranks must start from 1, as a rank of 0 would pass even then.
    const int32_t promoted = places < 1 && Promote > 0 ? 1 : static_cast<int32_t>(places);
    return rank <= promoted;
}

bool LeagueConfiguration::WillDemote(int32_t rank, int32_t count) const {
    // Promotion wins where the zones overlap: in a group of one with Promote 10, the only entry
    // goes up even at Demote 100.
    if (WillPromote(rank, count)) return false;
    const float places = Places(count, Demote);
    if (places < 1) return false;
    // With 50 entries and Demote 20, 10 places go down, so ranks 41 to 50 are demoted and 40 is
    // not.
    return rank > count - static_cast<int32_t>(places);
}

bool LeagueActive::IsExpired() const {
    if (!LeagueEnds) return false;
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // The device clock stands in only while there is no account to give the server's time.
    return *LeagueEnds < (account ? account->serverTimeUTC() : engine::Time::UtcNow());
}

// ---- the manager ----

void LeagueManager::Awake() {
    // Without this the league and results of the previous account would stay on show after a
    // reset.
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
    Reset();
}

void LeagueManager::Reset() {
    leaderboardResult.reset();
    league.reset();
    lastShownLeague.reset();
}

bool LeagueManager::IsLeaguesAvailable() const {
    return !Leagues().empty();
}

bool LeagueManager::LeaguesDisabled() const {
    const GameSettings* settings = Settings();
    // Missing settings leave the leagues enabled.
    return settings && settings->DisableLeagues;
}

bool LeagueManager::IsLastLeague(int32_t leagueIndex) const {
    // Indexes count from 0: with five leagues, 4 is the last, and anything above it counts as last
    // too.
    return leagueIndex >= GetHighestLeague() - 1;
}

int32_t LeagueManager::GetHighestLeague() const {
    return static_cast<int32_t>(Leagues().size());
}

std::optional<LeagueConfiguration> LeagueManager::GetLeagueConfiguration(int32_t index) const {
    const std::vector<LeagueConfiguration> leagues = Leagues();
    if (leagues.empty()) return std::nullopt;
    // The empty case has to return earlier, since the upper bound would then be -1, below the
    // lower one. With three leagues, index 7 gives the third and -1 the first.
    return leagues[static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(leagues.size()) - 1))];
}

std::vector<LeagueConfiguration> LeagueManager::GetLeagueConfigurations() const {
    return Leagues();
}

int32_t LeagueManager::GetLeagueCycleInDays() const {
    return LeaguesTitleData().LeagueCycleInDays;
}

std::optional<LeagueConfiguration> LeagueManager::GetLeagueConfiguration(const std::string& name) const {
    const std::vector<LeagueConfiguration> leagues = Leagues();
    if (leagues.empty()) return std::nullopt;
    const auto found = std::ranges::find(leagues, name, &LeagueConfiguration::Name);
    return found == leagues.end() ? leagues.front() : *found;
}

bool LeagueManager::IsUserLeagueValid() const {
    return league && league->leagueEntrySelf;
}

// Decides whether UpdateLeague may skip the request. A group with fewer entries than the league
// size does not count as complete, so it is asked for again until it has filled up.
bool LeagueManager::HasFullyCachedAndValidLeage() const {
    return league && league->leagueActive && !league->leagueActive->IsExpired() && league->leagueEntries &&
           league->leagueEntrySelf && static_cast<int32_t>(league->leagueEntries->size()) >= GetLeagueSize();
}

int32_t LeagueManager::GetLeagueSize() const {
    const GameSettings* settings = Settings();
    return settings ? settings->EffectiveLeagueSize() : GameSettings::kDefaultLeagueSize;
}

// ---- what is asked of the back end ----

void LeagueManager::UpdateLeague(const std::string& tag, std::function<void()> onDone, bool force,
                                 std::optional<int32_t> leaguePointsWon, std::optional<bool> set) {
    if (HasFullyCachedAndValidLeage() && !force) {
        if (onDone) onDone();
        return;
    }
    if (LeaguesDisabled()) {
        // The held league is dropped, so the checks that need one find none.
        league.reset();
        if (onDone) onDone();
        return;
    }
    QueryLeagueRequest request;
    // Without an account the request keeps its default values; it is still queued, and
    // SendFirstQuery answers it with nothing.
    if (const PlayerAccount* account = PlayerAccount::InstanceIfAwake()) {
        request.XP = account->userProfile.xp();
        request.Rank = account->userProfile.rank();
        request.League = account->userProfile.league();
    }
    request.Tag = tag;
    request.LeaderPointsWon = leaguePointsWon;
    request.Set = set;
    engine::Ref<LeagueManager> self(this);
    QueryLeague(std::move(request), [self, onDone = std::move(onDone)](std::optional<League> answer) {
        if (self) self->league = std::move(answer);
        if (onDone) onDone();
    });
}

void LeagueManager::QueryLeague(QueryLeagueRequest request,
                                std::function<void(std::optional<League>)> onAnswer) {
    queryLeagueRequestsEntries_.push_back({std::move(request), std::move(onAnswer)});
    // An entry stays at the front until it is answered. Size 1 means nothing was ahead of this
    // one, so it goes out now; otherwise it waits its turn.
    if (queryLeagueRequestsEntries_.size() == 1) SendFirstQuery();
}

void LeagueManager::SendFirstQuery() {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        // This answers within the call, so a caller of QueryLeague can get its callback before
        // QueryLeague returns.
        AnswerFirstQuery(std::nullopt);
        return;
    }
    engine::Ref<LeagueManager> self(this);
    account->ExecuteTyped(
        ServerFunctions::QueryLeague, QueryLeagueArguments{queryLeagueRequestsEntries_.front().request},
        [self](const engine::Json& reply) {
            if (self) self->AnswerFirstQuery(self->ReadLeague(reply));
        },
        [self](const GameEnginePlayerAccountErrorExecute&) {
            if (self) self->AnswerFirstQuery(std::nullopt);
        });
}

void LeagueManager::AnswerFirstQuery(std::optional<League> answer) {
    // Taking the front of an empty deque is undefined behaviour.
    if (queryLeagueRequestsEntries_.empty()) return;
    // pop_front destroys the entry, so its callback is moved out first.
    QueuedQuery done = std::move(queryLeagueRequestsEntries_.front());
    queryLeagueRequestsEntries_.pop_front();
    if (done.onAnswer) done.onAnswer(std::move(answer));
    if (!queryLeagueRequestsEntries_.empty()) SendFirstQuery();
}

std::optional<League> LeagueManager::ReadLeague(const engine::Json& reply) {
    const auto found = reply.find("League");
    // A reply without a "League" object ends up as no league, just as a failed query does.
    if (found == reply.end() || !found->is_object()) return std::nullopt;
    League answer = engine::FromJson<League>(*found);
    // The own entry is taken from the list and replaces whatever the reply carried in that field,
    // so it has the position numbered here. Without a list there is none.
    answer.leagueEntrySelf =
        answer.leagueEntries ? SortLeagueEntries(&*answer.leagueEntries) : std::optional<LeaderboardEntry>{};
    // Copied after the sort, so its positions are numbered and DidRankUpInLeague can compare them.
    // Later answers leave it alone while one is held; otherwise the old and new positions would
    // always be equal.
    if (!lastShownLeague) lastShownLeague = answer;
    return answer;
}

void LeagueManager::GetLeagueEntries(int32_t previousLeagueOffset, EntriesCallback onSuccess,
                                     ErrorCallback onError) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return;
    account->ExecuteTyped(
        ServerFunctions::GetLeagueEntries, GetLeagueEntriesRequest{previousLeagueOffset},
        [onSuccess = std::move(onSuccess)](const engine::Json& reply) {
            const auto found = reply.find("LeagueEntries");
            // Stays empty when the reply has no list; onSuccess still runs, with no own entry.
            std::vector<LeaderboardEntry> entries;
            if (found != reply.end() && found->is_array())
                entries = engine::FromJson<std::vector<LeaderboardEntry>>(*found);
            const std::optional<LeaderboardEntry> own = SortLeagueEntries(&entries);
            if (onSuccess) onSuccess(entries, own);
        },
        [onError = std::move(onError)](const GameEnginePlayerAccountErrorExecute& error) {
            if (onError) onError(error);
        });
}

void LeagueManager::LeagueRedeem(std::function<void()> onDone) {
    // The reply is not read, so `league` and its ShowLeagueEnd flag are left as they are here.
    CallThen(ServerFunctions::LeagueRedeem, NoArguments{}, {}, std::move(onDone));
}

void LeagueManager::GetLeaderboardResult(std::function<void(std::optional<LeaderboardResult>)> onResult) {
    // CallThen takes one function for the reply and one for the end, so the result is shared
    // between them: the first fills it, the second hands it on. After a failure it is still empty,
    // and onResult gets nothing.
    auto result = std::make_shared<std::optional<LeaderboardResult>>();
    CallThen(
        ServerFunctions::GetLeaderboardResult, NoArguments{},
        [result](const engine::Json& reply) {
            if (reply.is_object()) *result = engine::FromJson<LeaderboardResult>(reply);
            // A result naming no board is none.
            if (*result && (*result)->Leaderboard.empty()) result->reset();
        },
        [result, onResult = std::move(onResult)] {
            if (onResult) onResult(std::move(*result));
        });
}

void LeagueManager::UpdateLastLeaderboardResults(std::function<void()> onResult, bool force) {
    const GameSettings* settings = Settings();
    // A delay of 0 or missing settings lift the limit. With a delay of 60, a call 45 seconds after
    // the last fetch goes straight to onResult and the held result stays.
    if (!force && settings && settings->LeaderboardResultsUpdateDelay != 0 &&
        (engine::Time::UtcNow() - lastLeaderboardResultsUpdate).TotalSeconds() <
            settings->LeaderboardResultsUpdateDelay) {
        if (onResult) onResult();
        return;
    }
    engine::Ref<LeagueManager> self(this);
    GetLeaderboardResult([self, onResult = std::move(onResult)](std::optional<LeaderboardResult> result) {
        if (self) {
            // A failure arrives as an empty result: it clears the held one and starts the delay
            // just like an answer.
            self->leaderboardResult = std::move(result);
            self->lastLeaderboardResultsUpdate = engine::Time::UtcNow();
        }
        if (onResult) onResult();
    });
}

void LeagueManager::LeagueDebugAction(const std::string& action, std::function<void()> onDone) {
    engine::Ref<LeagueManager> self(this);
    CallThen(
        ServerFunctions::LeagueDebugAction, LeagueDebugActionRequest{action},
        [self](const engine::Json& reply) {
            // Runs only on a reply, so a failure keeps the group held before.
            if (self) self->league = self->ReadLeague(reply);
        },
        std::move(onDone));
}

void LeagueManager::StartNewLeague(int32_t seconds, std::function<void()> onStarted, ErrorCallback onError) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        // A missing account is reported through the same callback as a failed call, so the caller
        // has one path for both.
        if (onError)
            onError(GameEnginePlayerAccountErrorExecute::NewError(ServerFunctions::StartNewLeague.name,
                                                                  "No account", 0));
        return;
    }
    engine::Ref<LeagueManager> self(this);
    account->ExecuteTyped(
        ServerFunctions::StartNewLeague, StartNewLeagueRequest{seconds},
        [self, onStarted = std::move(onStarted)](const engine::Json& reply) {
            if (self) self->league = self->ReadLeague(reply);
            if (onStarted) onStarted();
        },
        [onError = std::move(onError)](const GameEnginePlayerAccountErrorExecute& error) {
            if (onError) onError(error);
        });
}

std::optional<LeaderboardEntry> LeagueManager::SortLeagueEntries(std::vector<LeaderboardEntry>* entries) {
    if (!entries || entries->empty()) return std::nullopt;
    // Tagged by their place as received, so that the first entry is found again whatever its score's ties.
    std::vector<std::pair<LeaderboardEntry, size_t>> tagged;
    // The entries are moved out into the tagged list and back in their new order below; in
    // between, the caller's list holds only moved-from entries.
    tagged.reserve(entries->size());
    for (size_t i = 0; i < entries->size(); ++i)
        tagged.emplace_back(std::move((*entries)[i]), i);
    // Stable, so ties keep the order received. Scores 30 (own), 50 and 30 become 50, 30 (own) and
    // 30, numbered 1, 2 and 3, and the own entry gets position 2.
    std::stable_sort(tagged.begin(), tagged.end(),
                     [](const auto& a, const auto& b) { return a.first.Score > b.first.Score; });
    std::optional<LeaderboardEntry> own;
    for (size_t i = 0; i < tagged.size(); ++i) {
        tagged[i].first.Position = static_cast<int32_t>(i + 1);
        // Has to be copied after the numbering and before the next line moves the entry away.
        if (tagged[i].second == 0) own = tagged[i].first;
        (*entries)[i] = std::move(tagged[i].first);
    }
    return own;
}

bool LeagueManager::DidRankUpInLeague() const {
    if (LeaguesDisabled() || !league || !lastShownLeague || !league->leagueEntrySelf ||
        !lastShownLeague->leagueEntrySelf)
        return false;
    // A smaller position is better: from 5 to 3 is a rise, and an equal position is not.
    return league->leagueEntrySelf->Position < lastShownLeague->leagueEntrySelf->Position;
}

int32_t LeagueManager::GetNextLeagueStartTimeInSeconds(int32_t secondsOffset) const {
    if (LeaguesDisabled() || !league || !league->leagueActive || !league->leagueActive->LeagueEnds) return 0;
    double seconds = (*league->leagueActive->LeagueEnds - engine::Time::UtcNow()).TotalSeconds();
    // With an offset of 30, 90 seconds left give 120, while 10 seconds past the end give -10
    // without the offset.
    if (seconds > 0) seconds += secondsOffset;
    return static_cast<int32_t>(seconds);
}

void LeagueManager::GetLeagueBadgeMesh(const std::function<void(engine::SceneObject* badge)>& onDone) const {
    if (!onDone) return;
    // An empty list must leave here, because its size minus one would wrap round to a huge index.
    if (assetReferencesLeagueBadges.empty()) {
        onDone(nullptr);
        return;
    }
    const size_t last = assetReferencesLeagueBadges.size() - 1;
    // Negative leagues are raised to 0 before the cast, which would turn them into huge numbers.
    // With four templates, league 6 takes the one at index 3.
    const size_t index = std::min(static_cast<size_t>(std::max(0, PlayersLeague())), last);
    // The callback runs before this method returns; an empty reference in the list reaches it as
    // null.
    onDone(assetReferencesLeagueBadges[index].Get());
}

}  // namespace courtrover
