#include "services/GameEngineFacebook.h"

#include "engine/core/Time.h"
#include "sdk/social/SocialSignIn.h"

namespace courtrover {

void GameEngineFacebook::RefreshFacebookAccessToken(bool forceRelogin, TokenCallback onToken) {
    if (!service_) {
        if (onToken) onToken({}, false, false);
        return;
    }
    engine::Ref<GameEngineFacebook> self(this);
    service_->Login(forceRelogin, [self, onToken = std::move(onToken)](const social::SignInAnswer& answer) {
        if (self) {
            self->isUserLoggedIn = !answer.credential.empty();
            if (answer.cancelled) self->cancelledInThisRun = true;
        }
        if (onToken) onToken(answer.credential, answer.cancelled, answer.refreshed);
    });
}

void GameEngineFacebook::Logout() {
    if (service_ && service_->IsLoggedIn()) service_->Logout();
    isUserLoggedIn = false;
    cancelledInThisRun = false;
}

void GameEngineFacebook::ActivateApp() {
    if (service_) service_->ActivateApp();
}

void GameEngineFacebook::Update() {
    if (service_) service_->Poll(engine::Time::RealtimeSinceStartupAsDouble());
}

}  // namespace courtrover
