/*
 * Collects reminders in a batch for a notification service shared by the process, and registers
 * the messaging token with the player's account. AddScheduledLocalPushNotification only fills the
 * batch; the service hears of it when ScheduledLocalPushNotifications runs. Tokens enter through
 * the callbacks set in FirebaseReady, move to the main thread and are kept, so one that arrives
 * before sign-in can still be registered by RelinkPlayerAccount.
 */
#include "services/GameEnginePushNotificationManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/GameEngine.h"
#include "framework/MainThreadDispatcher.h"
#include "sdk/firebase/FirebaseSdk.h"
#include "sdk/notifications/LocalNotificationService.h"
#include "services/GameEngineFirebase.h"

namespace courtrover {

namespace {

// The slot is built on first use, so callers do not depend on the order in which statics are set
// up. It is returned by reference so that SetService can replace what it holds.
std::shared_ptr<notifications::NotificationService>& ServiceSlot() {
    static std::shared_ptr<notifications::NotificationService> service;
    return service;
}

std::string RemovedMarkers(std::string text, const std::string& marker) {
    // The search resumes where the marker was erased, because the following text has moved there;
    // two markers in a row both go. The marker must not be empty, or find would match at the same
    // place without end.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.erase(at, marker.size());
    return text;
}

}  // namespace

void GameEnginePushNotificationManager::SetService(
    std::shared_ptr<notifications::NotificationService> service) {
    ServiceSlot() = std::move(service);
}

notifications::NotificationService& GameEnginePushNotificationManager::Service() {
    auto& service = ServiceSlot();
    if (!service) service = std::make_shared<notifications::LocalNotificationService>();
    return *service;
}

void GameEnginePushNotificationManager::DebugLine(const std::string& line) {
    if (!GameEngine::IsProductionBuild()) engine::Log::Info(line);
}

void GameEnginePushNotificationManager::Awake() {
    if (!Service().RegisterChannel({kChannelId, "Game notifications", "Generic notifications", 3}))
        engine::Log::Error(
            "GameEnginePushNotificationManager: Failed to create android notification channel");
    scheduledLocalPushNotifications.clear();
    // Opening the app takes back the reminders that are pending or shown.
    CancelLocalPushNotifications();
}

// With a Facebook id and the full name "Ann Lee", "#USERNAME#Play now!" becomes "Ann, play now!";
// without an id it becomes "Play now!". With an id only the first marker is replaced.
std::string GameEnginePushNotificationManager::WithUserName(const std::string& text,
                                                            const std::optional<std::string>& facebookId,
                                                            const std::string& facebookFullName) {
    const std::string marker = kUserNameMarker;
    const size_t at = text.find(marker);
    if (at == std::string::npos) return text;
    if (!facebookId) return RemovedMarkers(text, marker);
    std::string name = facebookFullName;
    if (const size_t blank = name.rfind(' '); blank != std::string::npos) name.resize(blank);
    std::string rest = text.substr(at + marker.size());
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold in non-ASCII text.
    if (!rest.empty()) rest[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
    return text.substr(0, at) + name + ", " + rest;
}

// The returned pointer leads into the batch vector, so a later add or clear can leave it dangling;
// read it before the batch changes again. Null means the reminder was refused.
const GameEnginePushNotification* GameEnginePushNotificationManager::AddScheduledLocalPushNotification(
    int32_t fireInSeconds, const std::vector<std::string>& texts) {
    if (fireInSeconds < kMinimumSeconds || texts.empty()) return nullptr;
    // The index stays in range only because the integer Range is taken to leave out its upper
    // bound.
    const std::string& picked =
        texts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))];
    std::optional<std::string> facebookId;
    std::string facebookName;
    if (const PlayerAccount* account = PlayerAccount::InstanceIfAwake()) {
        facebookId = account->userProfile.FacebookID();
        if (const auto& info = account->userProfile.userAccountInfo.FacebookInfo; info && info->FullName)
            facebookName = *info->FullName;
    }
    scheduledLocalPushNotifications.push_back({GameEngine::buildConfiguration().appDisplayName,
                                               WithUserName(picked, facebookId, facebookName),
                                               fireInSeconds});
    return &scheduledLocalPushNotifications.back();
}

const GameEnginePushNotification* GameEnginePushNotificationManager::AddScheduledLocalPushNotification(
    engine::DateTime fireAt, const std::vector<std::string>& texts) {
    // A time 90.9 s ahead gives 90; a past time gives zero or less and is refused by the minimum.
    // The clamp matters for far dates: a century is about 3.16 billion seconds, which a bare cast
    // to 32 bits would wrap to a negative delay.
    const int64_t seconds = (fireAt - engine::Time::UtcNow()).Ticks() / engine::TimeSpan::TicksPerSecond;
    return AddScheduledLocalPushNotification(
        static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX)), texts);
}

void GameEnginePushNotificationManager::ScheduledLocalPushNotifications() {
    // Cancelling comes before the empty check, so handing over an empty batch still withdraws the
    // earlier reminders.
    CancelLocalPushNotifications();
    if (scheduledLocalPushNotifications.empty()) return;
    // Sorting works on a copy, so the batch keeps its order of adding and pointers into it stay
    // valid.
    std::vector<GameEnginePushNotification> batch = scheduledLocalPushNotifications;
    if (!GameEngine::IsProductionBuild())
        std::stable_sort(batch.begin(), batch.end(),
                         [](const GameEnginePushNotification& a, const GameEnginePushNotification& b) {
                             return a.FireInSeconds < b.FireInSeconds;
                         });
    for (const GameEnginePushNotification& notification : batch)
        ScheduleLocalNotification(notification);
}

void GameEnginePushNotificationManager::CancelLocalPushNotifications() {
    if (!Service().CancelAll())
        DebugLine("GameEnginePushNotificationManager: CancelLocalPushNotifications failed");
}

void GameEnginePushNotificationManager::ScheduleLocalNotification(
    const GameEnginePushNotification& pushNotification) {
    notifications::Notification notification;
    notification.title = pushNotification.Title;
    notification.text = pushNotification.Text;
    notification.smallIcon = "generic_small";
    notification.largeIcon = "generic_large";
    notification.channelId = kChannelId;
    // The delay counts from this moment, not from the add: a 240 s reminder handed over 5 s after
    // it was added fires 245 s after the add.
    notification.fireTime =
        engine::Time::Now() + engine::TimeSpan::FromSeconds(pushNotification.FireInSeconds);
    if (!Service().Schedule(notification))
        DebugLine("GameEnginePushNotificationManager: ScheduleLocalNotification failed");
}

void GameEnginePushNotificationManager::FirebaseReady() {
    // The platform delivers tokens on its own threads; registering reads the account, which lives on the
    // main thread.
    const auto onMainThread = [](const std::string& token) {
        // The token is captured by value because the reference may not outlive the callback, and
        // the manager is looked up again when the work runs, since it may be gone by then.
        Tallpine::Core::MainThreadDispatcher::Invoke(
            [token] {
                if (GameEnginePushNotificationManager* manager = InstanceIfAwake())
                    manager->OnTokenReceived(token);
            },
            false);
    };
    try {
        firebase::FirebaseSdk& messaging = GameEngineFirebase::Sdk();
        // The listener is set before the current token is asked for, so a renewal in between is
        // heard.
        messaging.SetTokenReceived(onMainThread);
        messaging.SetMessageReceived([](const std::string&) {});
        messaging.GetToken(onMainThread);
    } catch (const std::exception&) {
        // Without messaging there is no token to register; nothing else depends on it.
    }
}

void GameEnginePushNotificationManager::OnTokenReceived(const std::string& token) {
    if (token.empty()) return;
    tokenAndroid = token;
    RegisterForPushNotification();
}

// Runs both on a token's arrival and after sign-in, so whichever comes last does the registering;
// the earlier call returns here without effect.
void GameEnginePushNotificationManager::RegisterForPushNotification() {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->IsUserLoggedIn() || !tokenAndroid || tokenAndroid->empty()) return;
    account->RegisterPushNotificationToken(*tokenAndroid);
}

}  // namespace courtrover
