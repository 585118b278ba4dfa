#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace courtrover {

// What the local notifications are made of: when the league ends, the victory packs' state, the free pack's
// recharge and the hoop packs ready.
struct LocalNotificationInputs {
    // Seconds until the current league ends; 0 when leagues are off or none runs.
    int32_t leagueEndsInSeconds = 0;
    // A locked victory pack waits and none unlocks.
    bool unlockableVictoryPack = false;
    // The earliest unlocking victory pack's remaining seconds; -1 when none unlocks.
    int32_t earliestUnlockingVictoryPack = -1;
    // Seconds until the next free pack; 0 when one is there or no recharge is known.
    int32_t secondsUntilNextFreePack = 0;
    int32_t redeemableHoopPacks = 0;
};

// One request of the schedule: its delay and the English keys of its candidate texts.
struct LocalNotificationRequest {
    int32_t fireInSeconds = 0;
    std::vector<std::string> keys;
};

// The schedule's rows in order, each kept only when its condition holds; a random offset of 0 to 299 s goes
// onto the league's end.
std::vector<LocalNotificationRequest> LocalNotificationRows(const LocalNotificationInputs& inputs,
                                                            int32_t leagueOffsetSeconds);

// The whole rebuild: the queue emptied, the rows from the managers' state, the texts translated behind the
// player-name marker, everything scheduled in place of what was; the features' sources add theirs before the
// hand-over.
void RescheduleLocalNotifications();

class GameEnginePushNotificationManager;

// Features that keep their own reminders (the season pass, promotions) add them to the batch before it is
// scheduled;
// the game wires them, in order.
using LocalNotificationSource = std::function<void(GameEnginePushNotificationManager&)>;
std::vector<LocalNotificationSource>& LocalNotificationSources();

// The inputs as the managers hold them now.
LocalNotificationInputs CurrentLocalNotificationInputs();

}  // namespace courtrover
