#include "services/GameEngineGameCenter.h"

#include "engine/core/Time.h"
#include "sdk/social/SocialSignIn.h"

namespace courtrover {

bool GameEngineGameCenter::IsAuthenticated() const {
    return service_ && service_->IsSignedIn();
}

std::optional<std::string> GameEngineGameCenter::GetLocalPlayerName() const {
    if (!IsAuthenticated()) return std::nullopt;
    return service_->PlayerName();
}

void GameEngineGameCenter::GetGooglePlayAccessToken(std::function<void(const std::string&)> onCode,
                                                    std::function<void(const std::string&)> onFailure) {
    if (!service_) {
        if (onFailure) onFailure("Google Play Games is not available");
        return;
    }
    service_->RequestServerAuthCode([onCode = std::move(onCode),
                                     onFailure = std::move(onFailure)](const social::SignInAnswer& answer) {
        if (!answer.credential.empty()) {
            if (onCode) onCode(answer.credential);
        } else if (onFailure) {
            onFailure(answer.cancelled ? std::string("Google Play Games sign-in cancelled") : answer.error);
        }
    });
}

void GameEngineGameCenter::Update() {
    if (service_) service_->Poll(engine::Time::RealtimeSinceStartupAsDouble());
}

}  // namespace courtrover
