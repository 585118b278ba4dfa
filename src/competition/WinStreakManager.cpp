#include "competition/WinStreakManager.h"

#include "account/PlayerAccount.h"
#include "competition/PlayerAccountTitleDataWinStreak.h"
#include "competition/RefreshedCount.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

void WinStreakManager::UpdateRefreshWinStreaksCount(const std::string& count) {
    if (const std::optional<int32_t> read = ReadRefreshedCount(count)) refreshedWinStreaksCount = *read;
}

std::optional<WinStreakEventMatch> WinStreakManager::GetNextMatch() const {
    if (!userConfiguration.Event) return std::nullopt;
    return userConfiguration.Event->NextMatch;
}

std::optional<std::string> WinStreakManager::GetNextStadiumID() const {
    const auto next = GetNextMatch();
    return next ? std::optional<std::string>(next->StadiumID) : std::nullopt;
}

std::optional<CurrencyPrice> WinStreakManager::GetPlayCost() const {
    if (userConfiguration.Event && userConfiguration.Event->MatchesStarted > 0) return std::nullopt;
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->titleData || !account->titleData->WinStreak) return std::nullopt;
    return engine::FromJson<PlayerAccountTitleDataWinStreak>(*account->titleData->WinStreak).Prices.Play;
}

namespace {

std::optional<PlayerAccountTitleDataWinStreak> TitleWinStreak() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->titleData || !account->titleData->WinStreak) return std::nullopt;
    return engine::FromJson<PlayerAccountTitleDataWinStreak>(*account->titleData->WinStreak);
}

}  // namespace

bool WinStreakManager::IsEligible() {
    const auto winStreak = TitleWinStreak();
    return winStreak && winStreak->IsEligible();
}

int32_t WinStreakManager::GetUnlockRank() {
    const auto winStreak = TitleWinStreak();
    return winStreak ? winStreak->MinRank : 0;
}

bool WinStreakManager::IsRankUnlocked() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->CurrentRank() >= GetUnlockRank();
}

bool WinStreakManager::HasEvent(bool checkActive) const {
    if (!userConfiguration.Event) return false;
    if (!checkActive) return true;
    const WinStreakEvent& event = *userConfiguration.Event;
    const bool wonOut = event.MaxWins > 0 && event.Wins >= event.MaxWins;
    const bool lostOut = event.MaxLosses > 0 && event.Losses >= event.MaxLosses;
    return !wonOut && !lostOut;
}

bool WinStreakManager::IsFreeToPlay() const {
    return userConfiguration.Event && userConfiguration.Event->MatchesStarted > 0;
}

std::string WinStreakManager::GetEventID() const {
    return userConfiguration.Event ? userConfiguration.Event->ID : std::string();
}

}  // namespace courtrover
