#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/LoginRequest.h"
#include "engine/data/JsonRecord.h"
#include "framework/GameEngineSingleton.h"

namespace location {
class IpCountryService;
}

namespace courtrover {

struct GameEnginePlayerAccountError;

// The maker's IP-to-country service as the game uses it: the player's country for the login, the last good
// answer kept in the local save for when the service cannot be reached. Its records live here with the
// account, which keeps the player's country (the login's look-up, the read-only data's copy) and reads it
// for the profile and the ads consent.
class GameEngineTallpineLocationService : public GameEngineSingleton<GameEngineTallpineLocationService> {
public:
    struct Country {
        // An ISO country code; "ROW" (rest of the world) while unknown.
        std::string code = "ROW";
        std::optional<std::string> region;
    };
    struct Location {
        Country country;
    };

    // The local save's key of the last good answer.
    static constexpr const char* kStorageKey = "IP2C";
    // Unscaled seconds a look-up may take before it counts as failed.
    static constexpr float kTimeoutSeconds = 5.0f;

    // The service it asks; a stand-in that answers the device's culture region unless one is given.
    void SetService(std::shared_ptr<location::IpCountryService> service);
    location::IpCountryService& Service();

    // Reports LocationQuery, asks the service, reports LocationQueryDone, then onFetched; a failed or
    // timed-out look-up falls back to the kept answer, else onError ("IP2C/" and the failure, code 2); an
    // answer that is no location is "Cannot parse IP2C service", code 3.
    void GetUserLocation(const LoginRequestPtr& request, std::function<void(const Location&)> onFetched,
                         std::function<void(const GameEnginePlayerAccountError&)> onError);

    void Update() override;

private:
    struct Lookup;
    void Finish(const std::shared_ptr<Lookup>& lookup, const std::optional<std::string>& body,
                const std::string& failure);

    std::shared_ptr<location::IpCountryService> service_;
    std::vector<std::shared_ptr<Lookup>> running_;
};
ENGINE_RECORD(GameEngineTallpineLocationService::Country, code, region);
ENGINE_RECORD(GameEngineTallpineLocationService::Location, country);

}  // namespace courtrover
