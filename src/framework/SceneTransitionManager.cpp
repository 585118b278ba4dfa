/*
 * Holds the settings of a screen transition and loads the menu scene. SetupTransition only stores
 * its values, and LoadMenu loads its fixed scene without reading them. The four Start methods
 * ignore their arguments, log an error through NoMatchScenes and leave the current scene as it is.
 */
#include "framework/SceneTransitionManager.h"

#include "engine/core/Scene.h"

namespace courtrover {

void SceneTransitionManager::SetupTransition(std::string returnToMenuName,
                                             TransitionBackground fromBackground,
                                             TransitionBackground toBackground,
                                             std::shared_ptr<engine::Sprite> fromSprite,
                                             std::shared_ptr<engine::Sprite> toSprite) {
    returnToMenu = std::move(returnToMenuName);
    from = fromBackground;
    to = toBackground;
    spriteFrom = std::move(fromSprite);
    spriteTo = std::move(toSprite);
}

void SceneTransitionManager::StartTutorial(GameEngineMenu* /*caller*/, bool /*explicitTutorial*/) {
    // __func__ has to be taken here, in the calling method, for the log to name it: StartTutorial
    // gives "SceneTransitionManager: StartTutorial without the match scenes".
    NoMatchScenes(__func__);
}

void SceneTransitionManager::StartSpectate(GameEngineMenu* /*caller*/, const std::string& /*sceneName*/) {
    NoMatchScenes(__func__);
}

void SceneTransitionManager::StartSlamDunk(GameEngineMenu* /*caller*/, bool /*atGameStart*/) {
    NoMatchScenes(__func__);
}

void SceneTransitionManager::StartMatch(GameEngineMenu* /*caller*/, const std::string& /*sceneName*/,
                                        bool /*simulateWin*/, bool /*simulateLose*/) {
    NoMatchScenes(__func__);
}

void SceneTransitionManager::LoadMenu() {
    engine::SceneManager::LoadScene(kMenuScene);
}

void SceneTransitionManager::NoMatchScenes(std::string_view operation) {
    // The view is made a string first, as + does not join a string literal and a string_view.
    engine::Log::Error("SceneTransitionManager: " + std::string(operation) + " without the match scenes");
}

}  // namespace courtrover
