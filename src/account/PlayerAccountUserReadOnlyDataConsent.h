#pragma once

#include <functional>
#include <utility>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The player's privacy-policy and targeted-ads choices. The screens change the fields in place, then call
// UpdateConsent and ApplyAdsConsent.
struct PlayerAccountUserReadOnlyDataConsent {
    bool ConsentGivenTargettedAds = false;
    bool ConsentGivenPolicy = false;
    bool ConsentAskedTargettedAds = false;
    bool ConsentAskedPolicy = false;

    bool IsPolicyOk() const { return ConsentGivenPolicy; }
    // Sends the four choices to the server function "UpdateConsent"; its outcome is not reported and does
    // not change this record.
    void UpdateConsent() const;
    // Where the player's country requires consent, whether it was given; elsewhere true unless the player
    // was asked and declined. Without the title data's settings consent counts as required.
    bool GetAdsConsent() const;
    // Hands GetAdsConsent to the ads service.
    void ApplyAdsConsent() const;

    // Where the consent goes: the ads service, which the game hands over at boot, for the engine run;
    // without it nowhere.
    static void SetAdsConsentReceiver(std::function<void(bool)> setUserConsent) {
        ThisRun().setUserConsent = std::move(setUserConsent);
    }

private:
    struct HandOvers {
        std::function<void(bool)> setUserConsent;
    };
    static HandOvers& ThisRun();
};
ENGINE_RECORD(PlayerAccountUserReadOnlyDataConsent, ConsentGivenTargettedAds, ConsentGivenPolicy,
              ConsentAskedTargettedAds, ConsentAskedPolicy);

}  // namespace courtrover
