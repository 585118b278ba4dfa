#pragma once

#include "engine/core/Log.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The ads mediation service, brought up at start-up.
class GameEngineAds : public GameEngineSingleton<GameEngineAds> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The targeted-ads consent the mediation applies; none until the player's choice is handed over.
    bool userConsentGDPR = false;

    void SetUserConsentGDPR(bool consent) { userConsentGDPR = consent; }

    // Starts the mediation adapter once the player is signed in. No mediation network is linked into this
    // build, so starting it only marks it started.
    bool adapterInitialized = false;
    void InitializeAdapter() {
        adapterInitialized = true;
        engine::Log::Info("GameEngineAds: ads adapter started");
    }
};

}  // namespace courtrover
