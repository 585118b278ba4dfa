/*
 * Sends the player's consent choices to the server and works out the one ads answer that is handed
 * to the ads service. The receiver is held for the engine run, apart from the record, so every
 * copy of the record shares it.
 */
#include "account/PlayerAccountUserReadOnlyDataConsent.h"

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "engine/core/RunService.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

PlayerAccountUserReadOnlyDataConsent::HandOvers& PlayerAccountUserReadOnlyDataConsent::ThisRun() {
    return engine::RunService<HandOvers>();
}

void PlayerAccountUserReadOnlyDataConsent::UpdateConsent() const {
    if (PlayerAccount* account = PlayerAccount::Instance())
        account->ExecuteTyped(ServerFunctions::UpdateConsent, *this, {}, {});
}

bool PlayerAccountUserReadOnlyDataConsent::GetAdsConsent() const {
    const GameSettings* settings = GameSettings::Loaded();
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // A default location stands in when the account or its location is missing, so the country
    // check still gets a value.
    const GameEngineTallpineLocationService::Location location =
        account && account->location ? *account->location : GameEngineTallpineLocationService::Location{};
    const bool required = !settings || settings->RequireTargettedAdsConsentForCountry(
                                           location.country.code, location.country.region);
    if (required) return ConsentGivenTargettedAds;
    // Not yet asked gives true here, whereas a country that requires consent gives false.
    return !ConsentAskedTargettedAds || ConsentGivenTargettedAds;
}

void PlayerAccountUserReadOnlyDataConsent::ApplyAdsConsent() const {
    if (const auto& setUserConsent = ThisRun().setUserConsent) setUserConsent(GetAdsConsent());
}

}  // namespace courtrover
