#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/GameEngineSingleton.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace courtrover {

class GameEngineMenu;

// The picture behind the blend into a match scene and back to the menu.
enum class TransitionBackground : int32_t { StadiumBackground = 0, LoadingScreen = 1, BlueBackground = 2 };

// The switcher between the menu scene and the match scenes; it remembers the screen to show on coming back
// and the pictures of the blends on the way in and out. The switches themselves need the game modes and the
// screens, which stand above the framework: the match layer's switcher derives from this class and its
// template makes the game's instance.
class SceneTransitionManager : public GameEngineSingleton<SceneTransitionManager> {
public:
    static constexpr TemplateAttribute templateAttribute{"SceneTransitionManager"};
    static constexpr std::string_view kMenuScene = "Menu";

    // The object name of the screen the loading screen shows when the menu scene is entered again.
    std::string returnToMenu;
    TransitionBackground from = TransitionBackground::StadiumBackground;
    TransitionBackground to = TransitionBackground::StadiumBackground;
    std::shared_ptr<engine::Sprite> spriteFrom;
    std::shared_ptr<engine::Sprite> spriteTo;

    void SetupTransition(std::string returnToMenuName, TransitionBackground fromBackground,
                         TransitionBackground toBackground, std::shared_ptr<engine::Sprite> fromSprite,
                         std::shared_ptr<engine::Sprite> toSprite);

    // In slot order. Without the match layer's switcher there is no match scene to go to: each logs an error.
    virtual void StartTutorial(GameEngineMenu* caller, bool explicitTutorial);
    virtual void StartSpectate(GameEngineMenu* caller, const std::string& sceneName);
    virtual void StartSlamDunk(GameEngineMenu* caller, bool atGameStart);
    virtual void StartMatch(GameEngineMenu* caller, const std::string& sceneName, bool simulateWin,
                            bool simulateLose);

    // Loads "Menu" in place of the current scene, activated as soon as it is loaded.
    void LoadMenu();

private:
    static void NoMatchScenes(std::string_view operation);
};

}  // namespace courtrover
