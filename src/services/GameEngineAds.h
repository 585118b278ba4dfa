#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The ads mediation service, brought up at start-up.
class GameEngineAds : public GameEngineSingleton<GameEngineAds> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The targeted-ads consent the mediation applies; none until the player's choice is handed over.
    bool userConsentGDPR = false;

    void SetUserConsentGDPR(bool consent) { userConsentGDPR = consent; }
};

}  // namespace courtrover
