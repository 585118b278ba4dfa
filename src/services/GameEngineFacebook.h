#pragma once

#include <functional>
#include <string>
#include <utility>

#include "account/PlayerAccount.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The Facebook sign-in service. Facebook is never supported here, so every caller hears at once that it is
// not initialised, and nobody is signed in.
class GameEngineFacebook : public GameEngineSingleton<GameEngineFacebook> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Initialised and signed in.
    bool isUserLoggedIn = false;

    // Start-up calls it without a callback and does not wait.
    void Init(std::function<void(bool)> onResult = {}) {
        if (onResult) onResult(false);
    }

    // The title data's Facebook picture URL of an id; empty without the title data's settings.
    static std::string GetProfileImageURL(const std::string& facebookID) {
        const PlayerAccountTitleDataFacebook* settings = Settings();
        return settings ? settings->GetProfileImageURL(facebookID) : std::string();
    }
    static bool IsFacebookAvatarURL(const std::string& url) {
        const PlayerAccountTitleDataFacebook* settings = Settings();
        return settings && settings->IsFacebookAvatarURL(url);
    }

private:
    static const PlayerAccountTitleDataFacebook* Settings() {
        const PlayerAccount* account = PlayerAccount::IsAwake() ? PlayerAccount::Instance() : nullptr;
        return account && account->titleData && account->titleData->Facebook ? &*account->titleData->Facebook
                                                                             : nullptr;
    }
};

}  // namespace courtrover
