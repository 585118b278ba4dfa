#include "services/GameEnginePushNotificationManager.h"

#include <algorithm>
#include <cctype>

#include "account/PlayerAccount.h"
#include "engine/core/Random.h"
#include "framework/GameEngine.h"

namespace courtrover {

std::string GameEnginePushNotificationManager::WithUserName(const std::string& text,
                                                            const std::optional<std::string>& facebookName) {
    const std::string marker = kUserNameMarker;
    const size_t at = text.find(marker);
    if (at == std::string::npos) return text;
    std::string rest = text.substr(at + marker.size());
    if (!facebookName || facebookName->empty()) return text.substr(0, at) + rest;
    std::string name = *facebookName;
    if (const size_t blank = name.rfind(' '); blank != std::string::npos) name.resize(blank);
    if (!rest.empty()) rest[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
    return text.substr(0, at) + name + ", " + rest;
}

void GameEnginePushNotificationManager::AddScheduledLocalPushNotification(
    int32_t fireInSeconds, const std::vector<std::string>& texts) {
    if (fireInSeconds < kMinimumSeconds || texts.empty()) return;
    const std::string& picked =
        texts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))];
    std::optional<std::string> facebookName;
    if (const PlayerAccount* account = PlayerAccount::InstanceIfAwake()) {
        const auto& info = account->userProfile.userAccountInfo.FacebookInfo;
        if (account->userProfile.IsFacebookAccount() && info) facebookName = info->FullName;
    }
    localNotifications.push_back({fireInSeconds, WithUserName(picked, facebookName)});
}

void GameEnginePushNotificationManager::ScheduledLocalPushNotifications() {
    scheduledNotifications = localNotifications;
    if (!GameEngine::IsProductionBuild())
        std::stable_sort(
            scheduledNotifications.begin(), scheduledNotifications.end(),
            [](const Notification& a, const Notification& b) { return a.fireInSeconds < b.fireInSeconds; });
}

}  // namespace courtrover
