// The local notification schedule: its rows and their conditions, the player-name marker, and a rebuild that
// replaces what was scheduled.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "kit/EngineHarness.h"
#include "services/GameEnginePushNotificationManager.h"
#include "services/LocalNotificationSchedule.h"

namespace {

using courtrover::GameEnginePushNotificationManager;
using courtrover::LocalNotificationInputs;

std::vector<int32_t> Delays(const LocalNotificationInputs& inputs, int32_t offset) {
    std::vector<int32_t> delays;
    for (const auto& row : courtrover::LocalNotificationRows(inputs, offset))
        delays.push_back(row.fireInSeconds);
    return delays;
}

TEST(LocalNotifications, WithNothingGoingOnOnlyTheFiveReturnPromptsAreScheduled) {
    testkit::EngineHarness harness;
    courtrover::RescheduleLocalNotifications();
    courtrover::RescheduleLocalNotifications();
    const auto& scheduled = GameEnginePushNotificationManager::Instance()->scheduledNotifications;
    std::vector<int32_t> delays;
    for (const auto& notification : scheduled)
        delays.push_back(notification.fireInSeconds);
    // Two rebuilds leave one set.
    EXPECT_EQ(delays, (std::vector<int32_t>{86400, 259200, 601200, 1206000, 2415600}));
    // Without Facebook the name marker goes away.
    for (const auto& notification : scheduled)
        EXPECT_EQ(notification.text.find("#USERNAME#"), std::string::npos);
}

struct RowCase {
    LocalNotificationInputs inputs;
    int32_t offset;
    std::vector<int32_t> delays;
};

// Row by row: the league's end plus the offset, the victory packs, the free pack, the five return prompts and
// the hoop pack when one is ready. Delays below 10 s are dropped later, by the notification manager.
const RowCase kRows[] = {
    {{1000, false, -1, 0, 0}, 299, {1299, 0, -1, 0, 86400, 259200, 601200, 1206000, 2415600}},
    {{0, true, 5, 3600, 2}, 299, {0, 240, 5, 3600, 86400, 259200, 601200, 1206000, 2415600, 480}},
};

class LocalNotificationRows : public testing::TestWithParam<RowCase> {};

TEST_P(LocalNotificationRows, FollowTheTable) {
    EXPECT_EQ(Delays(GetParam().inputs, GetParam().offset), GetParam().delays);
}

INSTANTIATE_TEST_SUITE_P(Table, LocalNotificationRows, testing::ValuesIn(kRows));

TEST(LocalNotifications, AShortDelayOrNoTextIsDroppedAndTheMarkerBecomesTheFacebookFirstName) {
    testkit::EngineHarness harness;
    GameEnginePushNotificationManager* manager = GameEnginePushNotificationManager::Instance();
    manager->AddScheduledLocalPushNotification(5, {"#USERNAME#Too soon"});
    manager->AddScheduledLocalPushNotification(60, {});
    EXPECT_TRUE(manager->localNotifications.empty());
    EXPECT_EQ(
        GameEnginePushNotificationManager::WithUserName("#USERNAME#Your pack is ready", "Casey Jo Court"),
        "Casey Jo, your pack is ready");
    EXPECT_EQ(GameEnginePushNotificationManager::WithUserName("#USERNAME#Your pack is ready", std::nullopt),
              "Your pack is ready");
}

}  // namespace
