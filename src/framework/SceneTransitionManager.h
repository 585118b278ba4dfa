#pragma once

#include <string>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The switcher between the menu scene and the match scenes; it remembers the screen to show on coming back.
class SceneTransitionManager : public GameEngineSingleton<SceneTransitionManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The object name of the screen the loading screen shows when the menu scene is entered again.
    std::string returnToMenu;
};

}  // namespace courtrover
