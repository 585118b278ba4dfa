#include "goals/LeagueStandings.h"

#include <algorithm>
#include <utility>

#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctions.h"
#include "engine/data/JsonMapping.h"
#include "framework/GameEngineLocalization.h"

namespace courtrover {

namespace {

struct LeaguesTitleData {
    int32_t LeagueCycleInDays = 0;
    std::vector<LeagueRules> LeagueConfigurations;
};
ENGINE_RECORD(LeaguesTitleData, LeagueCycleInDays, LeagueConfigurations);

std::optional<LeaguesTitleData> TitleLeagues() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->titleData || !account->titleData->Leagues) return std::nullopt;
    return engine::FromJson<LeaguesTitleData>(*account->titleData->Leagues);
}

const GameSettings* Settings() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->titleData || !account->titleData->GameSettings_) return nullptr;
    return &*account->titleData->GameSettings_;
}

// The places a percentage of `count` entries holds, in single precision as the back end counts them.
float Places(int32_t count, int32_t percentage) {
    return (static_cast<float>(count) / 100.0f) * static_cast<float>(percentage);
}

}  // namespace

bool LeagueRules::WillPromote(int32_t rank, int32_t count) const {
    const float places = Places(count, Promote);
    const int32_t promoted = places < 1 && Promote > 0 ? 1 : static_cast<int32_t>(places);
    return rank <= promoted;
}

bool LeagueRules::WillDemote(int32_t rank, int32_t count) const {
    if (WillPromote(rank, count)) return false;
    const float places = Places(count, Demote);
    if (places < 1) return false;
    return rank > count - static_cast<int32_t>(places);
}

std::optional<LeagueRules> LeagueRules::Of(int32_t league) {
    const auto leagues = TitleLeagues();
    if (!leagues || leagues->LeagueConfigurations.empty()) return std::nullopt;
    const auto last = static_cast<int32_t>(leagues->LeagueConfigurations.size()) - 1;
    return leagues->LeagueConfigurations[static_cast<size_t>(std::clamp(league, 0, last))];
}

std::vector<LeagueRules> LeagueRules::All() {
    auto leagues = TitleLeagues();
    return leagues ? std::move(leagues->LeagueConfigurations) : std::vector<LeagueRules>{};
}

std::string LeagueRules::TextBonus() const {
    return CardPackBonus == 0 ? GameEngineLocalization::Translate("STARTING LEAGUE")
                              : GameEngineLocalization::Translate("+{0}% IN ALL CARD PACKS!", CardPackBonus);
}

int32_t LeagueRules::CycleInDays() {
    const auto leagues = TitleLeagues();
    return leagues ? leagues->LeagueCycleInDays : 0;
}

bool League::IsExpired(const engine::DateTime& now) const {
    return leagueActive.LeagueEnds && *leagueActive.LeagueEnds < now;
}

void LeagueStandings::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
}

void LeagueStandings::Reset() {
    league.reset();
    lastShownLeague.reset();
}

bool LeagueStandings::LeaguesDisabled() {
    const GameSettings* settings = Settings();
    return settings && settings->DisableLeagues;
}

int32_t LeagueStandings::LeagueSize() {
    const GameSettings* settings = Settings();
    return settings ? settings->EffectiveLeagueSize() : kDefaultLeagueSize;
}

bool LeagueStandings::HasFullyCachedAndValidLeague() const {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!league || !account || !league->leagueActive.LeagueEnds || !league->leagueEntrySelf) return false;
    if (league->IsExpired(account->serverTimeUTC())) return false;
    return static_cast<int32_t>(league->leagueEntries.size()) >= LeagueSize();
}

void LeagueStandings::UpdateLeague(const std::string& tag, std::function<void()> onDone, bool force,
                                   std::optional<int32_t> leaderPointsWon, std::optional<bool> set) {
    if (HasFullyCachedAndValidLeague() && !force) {
        if (onDone) onDone();
        return;
    }
    if (LeaguesDisabled()) {
        league.reset();
        if (onDone) onDone();
        return;
    }
    QueryLeagueRequest request;
    if (const PlayerAccount* account = PlayerAccount::InstanceIfAwake()) {
        request.XP = account->userProfile.xp();
        request.Rank = account->userProfile.rank();
        request.League = account->userProfile.league();
    }
    request.Tag = tag;
    request.LeaderPointsWon = leaderPointsWon;
    request.Set = set;
    Query(std::move(request), [this, onDone](std::optional<League> answer) {
        league = std::move(answer);
        if (onDone) onDone();
    });
}

std::optional<LeaderboardEntry> LeagueStandings::SortLeagueEntries(std::vector<LeaderboardEntry>& entries) {
    if (entries.empty()) return std::nullopt;
    const std::string own = entries.front().PlayFabId;
    // Stable, so that the own entry (first as received) stays ahead of the scores it ties, as the back end
    // ranks it.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.Score > b.Score; });
    std::optional<LeaderboardEntry> self;
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].Position = static_cast<int32_t>(i + 1);
        if (!self && entries[i].PlayFabId == own) self = entries[i];
    }
    return self;
}

void LeagueStandings::Query(QueryLeagueRequest request, std::function<void(std::optional<League>)> onAnswer) {
    queue_.push_back({std::move(request), std::move(onAnswer)});
    if (queue_.size() == 1) SendFirst();
}

void LeagueStandings::SendFirst() {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        Answer(std::nullopt);
        return;
    }
    engine::Ref<LeagueStandings> self(this);
    account->ExecuteTyped(
        ServerFunctions::QueryLeague, QueryLeagueArguments{queue_.front().request},
        [self](const engine::Json& reply) {
            if (!self) return;
            const auto found = reply.find("League");
            if (found == reply.end() || !found->is_object()) return self->Answer(std::nullopt);
            League answer = engine::FromJson<League>(*found);
            answer.leagueEntrySelf = SortLeagueEntries(answer.leagueEntries);
            if (!self->lastShownLeague) self->lastShownLeague = answer;
            self->Answer(std::move(answer));
        },
        [self](const GameEnginePlayerAccountErrorExecute&) {
            if (self) self->Answer(std::nullopt);
        });
}

void LeagueStandings::Answer(std::optional<League> answer) {
    if (queue_.empty()) return;
    Queued done = std::move(queue_.front());
    queue_.pop_front();
    if (done.onAnswer) done.onAnswer(std::move(answer));
    if (!queue_.empty()) SendFirst();
}

}  // namespace courtrover
