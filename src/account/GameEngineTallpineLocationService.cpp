/*
 * Finds the player's country through an IP look-up service and falls back on the last good answer
 * kept in storage. GetUserLocation registers a look-up and sends it; Update polls the service and
 * counts down the time left. Answer, failure and timeout all meet in Finish, which acts once per
 * look-up and reports either a location or an error. Update must keep running, as the timeouts
 * depend on it.
 */
#include "account/GameEngineTallpineLocationService.h"

#include <algorithm>
#include <utility>

#include "account/GameEngineLoadBalancer.h"
#include "account/GameEnginePlayerAccountError.h"
#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/JsonMapping.h"
#include "engine/device/DeviceInfo.h"
#include "framework/GameEngineStorage.h"
#include "sdk/location/LocalIpCountryService.h"

namespace courtrover {

// Shared by the running list and both service callbacks, so an answer that comes after the timeout
// still finds the finished flag.
struct GameEngineTallpineLocationService::Lookup {
    LoginRequestPtr request;
    std::function<void(const Location&)> onFetched;
    std::function<void(const GameEnginePlayerAccountError&)> onError;
    float remainingSeconds = kTimeoutSeconds;
    bool finished = false;
};

namespace {

// The answer's location; nothing when it is none (not JSON, not an object, no country code).
std::optional<GameEngineTallpineLocationService::Location> ReadLocation(const std::string& body) {
    // A bare null (or any value but an object) would otherwise read as the defaults: a country the
    // service never gave, kept over the last good answer.
    const std::optional<engine::Json> json = engine::ParseJson(body);
    if (!json || !json->is_object()) return std::nullopt;
    engine::MappingProblems problems;
    auto location = engine::FromJson<GameEngineTallpineLocationService::Location>(*json, &problems);
    // An object can still map badly, so one mapping problem or an empty country code rejects the
    // whole answer. Finish then reports a parse error and leaves the stored answer untouched.
    if (!problems.empty() || location.country.code.empty()) return std::nullopt;
    return location;
}

}  // namespace

void GameEngineTallpineLocationService::SetService(std::shared_ptr<location::IpCountryService> service) {
    // Setting null brings the local service back at the next look-up, since Service creates one
    // whenever none is set.
    service_ = std::move(service);
}

location::IpCountryService& GameEngineTallpineLocationService::Service() {
    if (!service_) {
        location::LocalIpCountrySettings settings;
        settings.body = location::LocalIpCountryService::BodyForCulture(
            engine::DeviceInfo::Current().Facts().cultureName);
        service_ = std::make_shared<location::LocalIpCountryService>(std::move(settings));
    }
    return *service_;
}

void GameEngineTallpineLocationService::GetUserLocation(
    const LoginRequestPtr& request, std::function<void(const Location&)> onFetched,
    std::function<void(const GameEnginePlayerAccountError&)> onError) {
    auto lookup = std::make_shared<Lookup>();
    lookup->request = request;
    lookup->onFetched = std::move(onFetched);
    lookup->onError = std::move(onError);
    // Registered before the service is asked: if it answered at once, Finish would have nothing to
    // remove and the finished look-up would then stay in the list.
    running_.push_back(lookup);
    if (request) request->OnProgress(LoginProgress::LocationQuery);
    // The look-up is one of the game's web requests while it runs, like the server-function sends.
    GameEngineLoadBalancer* queue = GameEngineLoadBalancer::Instance();
    // Finish takes this count back once per look-up, however it ends.
    if (queue) queue->SetCountActiveWebRequests(queue->countActiveWebRequests() + 1);
    Service().Lookup([this, lookup](const std::string& body) { Finish(lookup, body, {}); },
                     [this, lookup](const std::string& failure) { Finish(lookup, std::nullopt, failure); });
}

void GameEngineTallpineLocationService::Update() {
    // Polling comes before the countdown, so an answer delivered in this frame wins over a timeout
    // due in the same frame.
    if (service_) service_->Poll(engine::Time::RealtimeSinceStartupAsDouble());
    // Unscaled time keeps the timeout running while the game is paused or slowed.
    const float step = engine::Time::UnscaledDeltaTime();
    // A copy: finishing one may start another look-up.
    const auto running = running_;
    for (const auto& lookup : running) {
        lookup->remainingSeconds -= step;
        if (!lookup->finished && lookup->remainingSeconds <= 0)
            Finish(lookup, std::nullopt, "Request timeout");
    }
}

void GameEngineTallpineLocationService::Finish(const std::shared_ptr<Lookup>& lookup,
                                               const std::optional<std::string>& body,
                                               const std::string& failure) {
    // A late answer of a look-up that timed out is dropped.
    if (lookup->finished) return;
    // Set before any callback runs, so a second ending can't lower the request count or report
    // again.
    lookup->finished = true;
    running_.erase(std::remove(running_.begin(), running_.end(), lookup), running_.end());
    GameEngineLoadBalancer* queue = GameEngineLoadBalancer::InstanceIfAwake();
    if (queue) queue->SetCountActiveWebRequests(queue->countActiveWebRequests() - 1);
    if (lookup->request) lookup->request->OnProgress(LoginProgress::LocationQueryDone);
    GameEngineStorage* storage = GameEngineStorage::Instance();
    std::optional<std::string> text = body;
    // Only a look-up without an answer uses the stored text: after a timeout with a kept answer
    // the caller gets that location and no error. An answer that arrived but can't be read does
    // not fall back.
    if (!text && storage) {
        const std::string kept = storage->plist.getString(kStorageKey);
        if (!kept.empty()) text = kept;
    }
    PlayerAccount* account = PlayerAccount::Instance();
    // The account shapes the error when there is one; otherwise the bare message and code are
    // passed on, so the caller hears of the failure either way.
    const auto fail = [&](const std::string& message, int32_t code) {
        if (!lookup->onError) return;
        GameEnginePlayerAccountError error;
        if (account) {
            error = account->FormatError(message, code);
        } else {
            error.errorMessage = message;
            error.playFabError.Error = code;
        }
        lookup->onError(error);
    };
    // Reached only when nothing was stored either; a timeout then reads "IP2C/Request timeout".
    if (!text) return fail("IP2C/" + failure, playfab::PlayFabErrorCode::ConnectionError);
    const std::optional<Location> location = ReadLocation(*text);
    if (!location) return fail("Cannot parse IP2C service", playfab::PlayFabErrorCode::JsonParseError);
    // Saved only after ReadLocation accepted it, so a bad answer never replaces a good one. The
    // raw text is kept and goes through the same reading when it serves as the fallback.
    if (!text->empty() && storage) {
        storage->plist.setString(kStorageKey, *text);
        storage->Save();
    }
    // Called last, when the look-up is off the list and the answer is saved, so the callback may
    // start another look-up.
    if (lookup->onFetched) lookup->onFetched(*location);
}

}  // namespace courtrover
