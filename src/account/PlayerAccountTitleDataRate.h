#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// When the rating prompt may show on one platform.
struct PlayerAccountTitleDataRatePlatform {
    bool IsEnabled = false;
    bool CanUseNativePopup = false;
    bool CanShowGiveFeedbackUpdate = false;
    bool IsLastMatchWinNeeded = false;
    int32_t MinWonGames = 0;
    int32_t MinStartedSessions = 0;
    int32_t MinGamesPerSession = 0;
    // Seconds.
    float MinActiveTimePerSession = 0;
    int32_t QuestionLimitPerVersion = 0;
    // Days, with fraction.
    float MinDaysInterval = 0;
    bool CanOmitCustomDialogBeforeNative = false;

    // Every condition holds, tested in order and stopping at the first that fails: enabled; not rated in
    // this version; asked fewer times than the limit; enough days since the last prompt; enough sessions,
    // games this session and seconds this session; enough games won; the last match won when that is
    // needed. The counters are the local save's, written by the rating service.
    bool IsEligible() const;

    // Whether the last match was won, from the current-match record of the match layer, which the game hands
    // over at boot, for the engine run; without it no match counts as won.
    static void SetLastMatchWin(std::function<bool()> isLastMatchWin) {
        ThisRun().isLastMatchWin = std::move(isLastMatchWin);
    }

private:
    struct HandOvers {
        std::function<bool()> isLastMatchWin;
    };
    static HandOvers& ThisRun();
};
ENGINE_RECORD(PlayerAccountTitleDataRatePlatform, IsEnabled, CanUseNativePopup, CanShowGiveFeedbackUpdate,
              IsLastMatchWinNeeded, MinWonGames, MinStartedSessions, MinGamesPerSession,
              MinActiveTimePerSession, QuestionLimitPerVersion, MinDaysInterval,
              CanOmitCustomDialogBeforeNative);

// The title data "Rate".
struct PlayerAccountTitleDataRate {
    PlayerAccountTitleDataRatePlatform iOS;
    PlayerAccountTitleDataRatePlatform Android;

    // The running platform's, which is always Android.
    const PlayerAccountTitleDataRatePlatform& Platform() const { return Android; }
};
ENGINE_RECORD(PlayerAccountTitleDataRate, iOS, Android);

}  // namespace courtrover
