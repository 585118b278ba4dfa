/*
 * Wraps the platform's Google Play sign-in service and turns its answers into success and failure
 * callbacks. Start configures the service, Update polls it, and GetGooglePlayAccessToken chains a
 * sign-in, when one is needed, with the request for a server auth code. The service is static and
 * may be absent; the queries then report nobody signed in.
 */
#include "services/GameEngineGameCenter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/social/SocialSignIn.h"

namespace courtrover {

namespace {

constexpr const char* kCancelled = "Google Play login cancelled";

}  // namespace

void GameEngineGameCenter::Start() {
    if (!service_) return;
    social::GooglePlayGamesConfiguration configuration;
    configuration.scopes.push_back("profile");
    configuration.requestServerAuthCode = true;
    configuration.forceRefresh = false;
    service_->Initialize(configuration);
}

void GameEngineGameCenter::Authenticate(std::function<void()> onSuccess,
                                        std::function<void(const std::string&)> onFailure) {
    engine::Log::Info("GameEngineGameCenter: Login to google play...");
    // Without a service the failure is reported before this call returns, with the same text as a
    // cancelled login.
    if (!service_) {
        engine::Log::Info("GameEngineGameCenter: Login to google play failed...");
        if (onFailure) onFailure(kCancelled);
        return;
    }
    service_->Authenticate([onSuccess = std::move(onSuccess),
                            onFailure = std::move(onFailure)](const social::SignInAnswer& answer) {
        // Success needs both no cancellation and no error text. A cancelled answer without a text
        // is reported as kCancelled, one with a text by that text.
        if (!answer.cancelled && answer.error.empty()) {
            engine::Log::Info("GameEngineGameCenter: Login to google play success...");
            if (onSuccess) onSuccess();
            return;
        }
        engine::Log::Info("GameEngineGameCenter: Login to google play failed...");
        if (onFailure) onFailure(answer.error.empty() ? std::string(kCancelled) : answer.error);
    });
}

bool GameEngineGameCenter::IsAuthenticated() const {
    return service_ && service_->IsSignedIn();
}

std::optional<std::string> GameEngineGameCenter::GetLocalPlayerName() const {
    if (!IsAuthenticated()) return std::nullopt;
    return service_->PlayerName();
}

std::optional<std::string> GameEngineGameCenter::GetAvatarURL() const {
    if (!IsAuthenticated()) return std::nullopt;
    return service_->AvatarUrl();
}

void GameEngineGameCenter::RequestCode(std::function<void(const std::string&)> onCode,
                                       std::function<void(const std::string&)> onFailure) {
    // Callers must have checked service_, as it is used here without a test.
    service_->RequestServerAuthCode(
        [onCode = std::move(onCode), onFailure = std::move(onFailure)](const social::SignInAnswer& answer) {
            // The code alone decides: an answer with an empty one is a failure, reported with a
            // fixed text instead of the service's own.
            if (!answer.credential.empty()) {
                if (onCode) onCode(answer.credential);
            } else if (onFailure) {
                onFailure("GooglePlayAccessToken: Failed to get token");
            }
        });
}

void GameEngineGameCenter::GetGooglePlayAccessToken(std::function<void(const std::string&)> onCode,
                                                    std::function<void(const std::string&)> onFailure) {
    if (IsAuthenticated()) return RequestCode(std::move(onCode), std::move(onFailure));
    // The callbacks are copied because both lambdas need onFailure. Neither captures this:
    // service_ and RequestCode are static, so the answer does not depend on the instance still
    // existing.
    Authenticate(
        [onCode, onFailure] {
            engine::Log::Info("GetGooglePlayAccessToken: authenticating...");
            if (service_) RequestCode(onCode, onFailure);
        },
        [onFailure](const std::string& failure) {
            if (onFailure) onFailure(failure);
        });
}

void GameEngineGameCenter::Update() {
    if (service_) service_->Poll(engine::Time::RealtimeSinceStartupAsDouble());
}

}  // namespace courtrover
