/*
 * Produces the ordered table of services, each a name with a start function, for the framework
 * root to run. The functions run only when the root calls them, so building the table starts
 * nothing. The profile stands ahead of analytics because its start function may switch analytics
 * off.
 */
#include "game/GameServices.h"

#include "analytics/GameEngineAnalytics.h"
#include "debug/Autoplay.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineDevice.h"
#include "framework/GameEngineInput.h"
#include "framework/GameEngineMemoryManager.h"
#include "framework/GameEngineQuality.h"
#include "framework/GameEngineRecord.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "game/GameAnalytics.h"
#include "services/GameEngineAds.h"
#include "services/GameEngineFacebook.h"
#include "services/GameEngineFirebase.h"
#include "services/GameEngineGameCenter.h"
#include "services/GameEngineInAppPurchase.h"

namespace courtrover::game {

namespace {

// Gives each service's static Initialize one plain function type that fits the table, whatever
// that static returns.
template <class Service>
void Initialize() {
    Service::Initialize();
}

// The profile of the run: a run that sends no analytics has the profile's analytics switch off, so no event
// reaches an adapter and the analytics client is never set up.
void InitializeProfile() {
    GameProfile::Initialize();
    // The switch is only ever turned off here: when the run sends analytics, the profile's own
    // setting stays as it is.
    if (GameProfile* profile = GameProfile::InstanceIfAwake(); profile && !SendsAnalytics())
        profile->disableAnalytics = true;
}

}  // namespace

std::vector<GameEngineService> GameServices() {
    // Position in this list is the start order, so a new service belongs after those it relies on.
    // The Facebook entry has its own lambda because it is started through a member function of its
    // instance.
    return {
        {"GameProfile", &InitializeProfile},
        {"GameEngineMemoryManager", &Initialize<GameEngineMemoryManager>},
        {"GameEngineFacebook", [] { GameEngineFacebook::Instance()->Init(); }},
        {"GameEngineAnalytics", &Initialize<GameEngineAnalytics>},
        {"GameEngineFirebase", &Initialize<GameEngineFirebase>},
        {"GameEngineStorage", &Initialize<GameEngineStorage>},
        {"GameEngineDevice", &Initialize<GameEngineDevice>},
        {"GameEngineQuality", &Initialize<GameEngineQuality>},
        {"GameEngineInAppPurchase", &Initialize<GameEngineInAppPurchase>},
        {"GameEngineAds", &Initialize<GameEngineAds>},
        {"GameEngineGameCenter", &Initialize<GameEngineGameCenter>},
        {"GameEngineAudio", &Initialize<GameEngineAudio>},
        {"GameEngineInput", &Initialize<GameEngineInput>},
        {"GameEngineRecord", &Initialize<GameEngineRecord>},
        {"Autoplay", &Initialize<Autoplay>},
    };
}

}  // namespace courtrover::game
