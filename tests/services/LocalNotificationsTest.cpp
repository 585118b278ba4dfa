// The local notification schedule: its rows and their conditions, the player-name marker, and a rebuild that
// replaces what was scheduled.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "engine/core/Time.h"
#include "framework/GameEngine.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "sdk/notifications/LocalNotificationService.h"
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

// The device's notification service, read on a local clock the test moves.
class LocalNotifications : public testing::Test {
protected:
    void SetUp() override { GameEnginePushNotificationManager::SetService(service); }
    void TearDown() override { GameEnginePushNotificationManager::SetService(nullptr); }
    static std::vector<int32_t> PendingDelays(const notifications::LocalNotificationService& service) {
        std::vector<int32_t> delays;
        for (const auto& notification : service.Pending())
            delays.push_back(static_cast<int32_t>((notification.fireTime - engine::Time::Now()).Ticks() /
                                                  engine::TimeSpan::TicksPerSecond));
        return delays;
    }

    testkit::EngineHarness harness;
    engine::DateTime localNow = engine::Time::Now();
    std::shared_ptr<notifications::LocalNotificationService> service =
        std::make_shared<notifications::LocalNotificationService>([this] { return localNow; });
};

TEST_F(LocalNotifications, WithNothingGoingOnOnlyTheFiveReturnPromptsAreScheduled) {
    courtrover::RescheduleLocalNotifications();
    courtrover::RescheduleLocalNotifications();
    // Two rebuilds leave one set; each notification on the game's channel with its icons and the app's name.
    EXPECT_EQ(PendingDelays(*service), (std::vector<int32_t>{86400, 259200, 601200, 1206000, 2415600}));
    for (const auto& notification : service->Pending()) {
        EXPECT_EQ(notification.channelId, "GameNotifications");
        EXPECT_EQ(notification.smallIcon, "generic_small");
        EXPECT_EQ(notification.largeIcon, "generic_large");
        EXPECT_EQ(notification.title, courtrover::GameEngine::buildConfiguration().appDisplayName);
        // Without Facebook the name marker goes away.
        EXPECT_EQ(notification.text.find("#USERNAME#"), std::string::npos);
    }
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

TEST_F(LocalNotifications, TheAppsChannelComesFirstAndEveryStartAndHandOverTakesBackWhatWasScheduled) {
    // The harness made the manager with the service the test set: at its start the channel, then a cancel.
    GameEnginePushNotificationManager* manager = GameEnginePushNotificationManager::Instance();
    ASSERT_EQ(service->Channels().size(), 1u);
    EXPECT_EQ(service->Channels()[0].id, "GameNotifications");
    EXPECT_EQ(service->Channels()[0].name, "Game notifications");
    EXPECT_EQ(service->Channels()[0].description, "Generic notifications");
    EXPECT_EQ(service->Channels()[0].importance, 3);
    EXPECT_EQ(service->CancelCount(), 1);

    // Outside production builds the batch goes by delay; the batch itself keeps the order added.
    manager->AddScheduledLocalPushNotification(600, {"Later"});
    manager->AddScheduledLocalPushNotification(60, {"Sooner"});
    manager->ScheduledLocalPushNotifications();
    EXPECT_EQ(PendingDelays(*service), (std::vector<int32_t>{60, 600}));
    EXPECT_EQ(manager->scheduledLocalPushNotifications.front().Text, "Later");

    // A notification once due stays shown until the next hand-over takes everything back, even an empty one.
    localNow = localNow + engine::TimeSpan::FromSeconds(61);
    EXPECT_EQ(service->Fired().size(), 1u);
    EXPECT_EQ(service->Pending().size(), 1u);
    manager->ClearScheduledLocalPushNotifications();
    manager->ScheduledLocalPushNotifications();
    EXPECT_TRUE(service->Fired().empty());
    EXPECT_TRUE(service->Pending().empty());
}

TEST_F(LocalNotifications, AShortOrPastDelayOrNoTextAddsNothingAndAFireTimeCountsWholeSeconds) {
    GameEnginePushNotificationManager* manager = GameEnginePushNotificationManager::Instance();
    EXPECT_EQ(manager->AddScheduledLocalPushNotification(9, {"Too soon"}), nullptr);
    EXPECT_EQ(manager->AddScheduledLocalPushNotification(60, {}), nullptr);
    const engine::DateTime now = engine::Time::UtcNow();
    EXPECT_EQ(manager->AddScheduledLocalPushNotification(now - engine::TimeSpan::FromSeconds(30), {"Past"}),
              nullptr);
    EXPECT_TRUE(manager->scheduledLocalPushNotifications.empty());
    const auto* ten = manager->AddScheduledLocalPushNotification(10, {"Just in time"});
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->FireInSeconds, 10);
    const auto* at =
        manager->AddScheduledLocalPushNotification(now + engine::TimeSpan::FromSeconds(100.9), {"At"});
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->FireInSeconds, 100) << "truncated toward zero";
}

TEST_F(LocalNotifications, FailuresOfTheServiceAreOnlyLogged) {
    testkit::LogCapture log;
    service->failSchedule = true;
    service->failCancel = true;
    GameEnginePushNotificationManager* manager = GameEnginePushNotificationManager::Instance();
    manager->AddScheduledLocalPushNotification(60, {"Text"});
    manager->ScheduledLocalPushNotifications();
    EXPECT_TRUE(log.Contains("GameEnginePushNotificationManager: CancelLocalPushNotifications failed"));
    EXPECT_TRUE(log.Contains("GameEnginePushNotificationManager: ScheduleLocalNotification failed"));
    EXPECT_EQ(manager->scheduledLocalPushNotifications.size(), 1u);
}

struct NameCase {
    const char* text;
    std::optional<std::string> facebookId;
    const char* fullName;
    const char* expected;
};

// The marker at the start becomes the name without its last word and a comma, lowering what follows; without
// a Facebook id every marker goes; what precedes the marker stays.
const NameCase kNames[] = {
    {"#USERNAME#Your pack is ready", "fb-1", "Casey Jo Court", "Casey Jo, your pack is ready"},
    {"#USERNAME#Your pack is ready", std::nullopt, "Casey Jo Court", "Your pack is ready"},
    {"#USERNAME#Your pack is ready", "fb-1", "", ", your pack is ready"},
    {"#USERNAME#Your pack is ready", "fb-1", "Casey", "Casey, your pack is ready"},
    {"#USERNAME#", "fb-1", "Casey Court", "Casey, "},
    {"#USERNAME#", std::nullopt, "", ""},
    {"Hey #USERNAME#Ready", "fb-1", "Casey Court", "Hey Casey, ready"},
    {"#USERNAME#A and #USERNAME#B", std::nullopt, "", "A and B"},
    {"No marker", "fb-1", "Casey Court", "No marker"},
};

class NotificationNames : public testing::TestWithParam<NameCase> {};

TEST_P(NotificationNames, FollowTheTable) {
    const NameCase& c = GetParam();
    EXPECT_EQ(GameEnginePushNotificationManager::WithUserName(c.text, c.facebookId, c.fullName), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, NotificationNames, testing::ValuesIn(kNames));

}  // namespace
