#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/GameEngineSingleton.h"

namespace social {
class GooglePlayGamesService;
}

namespace courtrover {

// The platform's games service (Google Play Games: sign-in and leaderboards), brought up at start-up, over
// the platform's sign-in (src/sdk/social). Without one nobody is signed in.
class GameEngineGameCenter : public GameEngineSingleton<GameEngineGameCenter> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The platform's sign-in; the program hands it over before the first engine runs. It stands for the
    // device's own games service, so it is the process's and outlives every engine run.
    static void SetService(std::shared_ptr<social::GooglePlayGamesService> service) {
        service_ = std::move(service);
    }
    static social::GooglePlayGamesService* Service() { return service_.get(); }

    // Signs the player in; onFailure hears the service's reason, or that the player cancelled.
    void Authenticate(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure);
    bool IsAuthenticated() const;
    // The signed-in player's display name and picture; nothing when not signed in.
    std::optional<std::string> GetLocalPlayerName() const;
    std::optional<std::string> GetAvatarURL() const;
    // Signs in when needed and answers a new server auth code, or the failure's text; never an empty code.
    void GetGooglePlayAccessToken(std::function<void(const std::string& code)> onCode,
                                  std::function<void(const std::string& failure)> onFailure);
    // Asks for the profile scope and a server auth code, which the back end trades for the player's id.
    void Start() override;
    void Update() override;

private:
    static void RequestCode(std::function<void(const std::string&)> onCode,
                            std::function<void(const std::string&)> onFailure);

    static inline std::shared_ptr<social::GooglePlayGamesService> service_;
};

}  // namespace courtrover
