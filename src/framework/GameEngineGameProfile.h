#pragma once

#include <cstdint>

#include "framework/GameEngineSerializableDebugValue.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// How much of the match HUD and the debug overlay shows.
enum class PresentationMode : int32_t { Disabled = 0, NoDebug = 1, NoHUD = 2 };

// The framework's editor switches, shared by every game's profile.
template <class T>
class GameEngineGameProfile : public GameEngineSingleton<T> {
public:
    static constexpr TemplateAttribute templateAttribute{"GameProfile"};

    GameEngineSerializableDebugValue<bool> debugSeasons{"Seasons"};
    GameEngineSerializableDebugValue<bool> debugCobalt{"Cobalt"};
    bool disableAnalytics = false;
    bool sendAnalyticsInEditorMode = false;
    bool debugAnalytics = false;
    bool debugAds = false;
    PresentationMode presentationMode = PresentationMode::Disabled;
};

}  // namespace courtrover
