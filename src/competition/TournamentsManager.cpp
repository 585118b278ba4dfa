#include "competition/TournamentsManager.h"

#include <algorithm>
#include <cmath>

#include "account/PlayerAccount.h"
#include "competition/RefreshedCount.h"
#include "competition/StadiumManager.h"
#include "engine/data/JsonMapping.h"
#include "framework/GameEngineLocalization.h"
#include "framework/ListMerge.h"

namespace courtrover {

void TournamentsManager::UpdateTournaments(const TournamentsConfiguration& configuration, bool reset) {
    if (reset) {
        userConfiguration = configuration;
        return;
    }
    if (!userConfiguration) return;
    auto& held = userConfiguration->Tournaments;
    for (const Tournament& pushed : configuration.Tournaments)
        ReplaceSame(held, pushed, &Tournament::UID, WhenMissing::Skip);
}

void TournamentsManager::UpdateRefreshTournamentsCount(const std::string& count) {
    if (const std::optional<int32_t> read = ReadRefreshedCount(count)) refreshedTournamentsCount = *read;
}

const Tournament* TournamentsManager::GetRunningTournament() const {
    if (!userConfiguration || runningTournamentUID.empty()) return nullptr;
    for (const Tournament& tournament : userConfiguration->Tournaments) {
        if (tournament.UID == runningTournamentUID) return tournament.Started ? &tournament : nullptr;
    }
    return nullptr;
}

std::optional<std::string> TournamentsManager::GetMatchTrophy() const {
    const Tournament* running = GetRunningTournament();
    if (!running || running->Prizes.empty() || running->Round < static_cast<int32_t>(running->Prizes.size()))
        return std::nullopt;
    return running->TitleID;
}

std::optional<CardPack> TournamentsManager::GetNextPrizeForActiveTournament() const {
    const Tournament* running = GetRunningTournament();
    if (!running || running->Round < 1 || running->Round > static_cast<int32_t>(running->Prizes.size()))
        return std::nullopt;
    return running->Prizes[static_cast<size_t>(running->Round - 1)];
}

namespace {

size_t Winner(const Tournament& tournament, size_t upper, size_t lower, int32_t round,
              TournamentsManager::WinEvaluation evaluation) {
    using WinEvaluation = TournamentsManager::WinEvaluation;
    const TournamentPlayer& a = tournament.Players[upper];
    const TournamentPlayer& b = tournament.Players[lower];
    if (evaluation != WinEvaluation::Score && (a.IsPlayer || b.IsPlayer)) {
        const bool playerWins = evaluation == WinEvaluation::PlayerWins;
        return a.IsPlayer == playerWins ? upper : lower;
    }
    const auto goals = [round](const TournamentPlayer& player) {
        const auto index = static_cast<size_t>(round - 1);
        return round >= 1 && index < player.Goals.size() ? player.Goals[index] : 0;
    };
    return goals(a) > goals(b) ? upper : lower;
}

}  // namespace

std::vector<size_t> TournamentsManager::GetTournamentPlayersForRound(const Tournament& tournament,
                                                                     int32_t round,
                                                                     WinEvaluation evaluation) {
    std::vector<size_t> slots(tournament.Players.size());
    for (size_t index = 0; index < slots.size(); ++index)
        slots[index] = index;
    for (int32_t played = 1; played < round; ++played) {
        std::vector<size_t> winners;
        for (size_t pair = 0; pair + 1 < slots.size(); pair += 2)
            winners.push_back(Winner(tournament, slots[pair], slots[pair + 1], played, evaluation));
        slots = std::move(winners);
    }
    return slots;
}

std::optional<size_t> TournamentsManager::GetNextOpponentIndex(const Tournament& tournament) {
    const std::vector<size_t> slots =
        GetTournamentPlayersForRound(tournament, tournament.Round, WinEvaluation::PlayerWins);
    for (size_t at = 0; at < slots.size(); ++at) {
        if (!tournament.Players[slots[at]].IsPlayer) continue;
        const size_t partner = at % 2 == 0 ? at + 1 : at - 1;
        if (partner < slots.size()) return slots[partner];
        return std::nullopt;
    }
    return std::nullopt;
}

const TournamentPlayer* TournamentsManager::GetNextOpponent(const Tournament& tournament) {
    const auto index = GetNextOpponentIndex(tournament);
    return index ? &tournament.Players[*index] : nullptr;
}

std::optional<TournamentInfo> TournamentsManager::GetTournamentInfo() const {
    const Tournament* running = GetRunningTournament();
    if (!running) return std::nullopt;
    const auto index = GetNextOpponentIndex(*running);
    return TournamentInfo{running->UID, running->TitleID, index ? static_cast<int32_t>(*index) : 0};
}

std::optional<PlayerAccountTitleDataTournament> TournamentsManager::GetDefinition(
    const Tournament& tournament) {
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->titleData || !account->titleData->Tournaments) return std::nullopt;
    const auto block =
        engine::FromJson<PlayerAccountTitleDataTournamentsConfiguration>(*account->titleData->Tournaments);
    for (const PlayerAccountTitleDataTournament& definition : block.Tournaments)
        if (definition.ID == tournament.TitleID) return definition;
    return std::nullopt;
}

std::shared_ptr<StadiumDefinition> TournamentsManager::GetTier(const Tournament& tournament) {
    const auto definition = GetDefinition(tournament);
    const StadiumManager* stadiums = StadiumManager::Instance();
    return definition && stadiums ? stadiums->GetStadium(definition->StadiumID) : nullptr;
}

std::string TournamentsManager::GetRoundDescription(const Tournament& tournament) {
    const auto definition = GetDefinition(tournament);
    const int32_t left = (definition ? definition->Rounds : 0) - tournament.Round;
    if (left == 2) return GameEngineLocalization::Translate("QUARTER-FINAL");
    if (left == 1) return GameEngineLocalization::Translate("SEMI-FINAL");
    if (left == 0) return GameEngineLocalization::Translate("FINAL");
    return GameEngineLocalization::Translate("ROUND {0}", tournament.Round);
}

int32_t TournamentsManager::GetLeaderPointsForRound(const Tournament* tournament, int32_t round) {
    if (!tournament) return 0;
    const auto definition = GetDefinition(*tournament);
    if (!definition) return 0;
    const bool first = tournament->Mode == "First";
    const std::optional<int32_t> points =
        first ? definition->Leaderpoints : definition->LeaderpointsSecondChance;
    const int32_t base = points ? *points : definition->EntryFee.Amount;
    const PlayerAccount* account = PlayerAccount::Instance();
    const auto block =
        engine::FromJson<PlayerAccountTitleDataTournamentsConfiguration>(*account->titleData->Tournaments);
    const std::vector<float>& multipliers =
        first ? block.PointMultipliers.First : block.PointMultipliers.Second;
    if (multipliers.empty()) return base;
    if (round < 0) round = tournament->Round;
    const auto index =
        static_cast<size_t>(std::clamp(round - 1, 0, static_cast<int32_t>(multipliers.size()) - 1));
    return static_cast<int32_t>(std::ceil(static_cast<float>(base) * multipliers[index]));
}

void TournamentsManager::ResetRunningTournamentOnFinishMatch(bool win) {
    const Tournament* running = GetRunningTournament();
    if (running && running->Started && win && !running->Won && !running->Lost) return;
    runningTournamentUID.clear();
}

}  // namespace courtrover
