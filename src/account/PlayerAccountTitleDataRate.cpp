/*
 * Decides whether the rating prompt may show now, weighing the title data's limits against the
 * local save, the profile's session count and the account's statistics. The last match's result
 * comes from a callback held for the engine run.
 */
#include "account/PlayerAccountTitleDataRate.h"

#include "account/PlayerAccount.h"
#include "engine/core/RunService.h"
#include "engine/core/Time.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"

namespace courtrover {

PlayerAccountTitleDataRatePlatform::HandOvers& PlayerAccountTitleDataRatePlatform::ThisRun() {
    return engine::RunService<HandOvers>();
}

bool PlayerAccountTitleDataRatePlatform::IsEligible() const {
    if (!IsEnabled) return false;
    GameEngineStorage* storage = GameEngineStorage::Instance();
    if (!storage) return false;
    const GameEnginePropertyList& save = storage->plist;
    if (save.getBool("RateDoneVersion", false)) return false;
    // With a limit of 3, counts 0 to 2 pass; the default limit of 0 refuses even a count of 0.
    if (save.getInt("RateCountVersion", 0) >= QuestionLimitPerVersion) return false;
    // A save without a date reads as the minimum date, so a first prompt passes any ordinary
    // interval.
    const engine::DateTime lastAsked = save.getDate("RateLastDate", engine::DateTime::MinValue());
    if ((engine::Time::UtcNow() - lastAsked).TotalDays() < MinDaysInterval) return false;
    if (save.getInt("PlayedSessions", 0) < MinStartedSessions) return false;
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    if ((profile ? profile->sessionGamesPlayed : 0) < MinGamesPerSession) return false;
    if (static_cast<float>(storage->playedSecondsSession()) < MinActiveTimePerSession) return false;
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account || account->GetPlayerStatisticValue("GamesWon", 0) < MinWonGames) return false;
    if (!IsLastMatchWinNeeded) return true;
    const auto& isLastMatchWin = ThisRun().isLastMatchWin;
    // Calling an empty std::function throws, hence the test first.
    return isLastMatchWin && isLastMatchWin();
}

}  // namespace courtrover
