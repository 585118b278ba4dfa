#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Whether the game runs as the store's PC edition (Google Play Games on PC), which the device's package
// manager tells; the answer does not change while the game runs, so it is asked once.
class GameEngineGooglePlayGames : public GameEngineSingleton<GameEngineGooglePlayGames> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    static constexpr const char* kPcEditionFeature = "com.google.android.play.feature.HPE_EXPERIENCE";

    bool didCheckisRunningOnPC = false;
    bool isRunningOnPC = false;

    bool IsRunningOnPC();
};

}  // namespace courtrover
