#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/SceneTransitionManager.h"

namespace courtrover {

class GameEngineMenu;

// The game's scene switcher: puts the game into the mode of the coming match, loads its scene under the
// caller's spinner, closes the caller once the scene is ready and then activates it. Its template is the
// "SceneTransitionManager" one, so the manager everybody asks for is this one.
class SceneSwitcher : public SceneTransitionManager {
public:
    static constexpr std::string_view kTutorialScene = "StadiumTheBlock";
    static constexpr std::string_view kEmptyScene = "EmptyScene";

    // The screen that started the current switch.
    engine::Ref<GameEngineMenu> caller;

    void StartTutorial(GameEngineMenu* caller, bool explicitTutorial) override;
    void StartSpectate(GameEngineMenu* caller, const std::string& sceneName) override;
    void StartSlamDunk(GameEngineMenu* caller, bool atGameStart) override;
    void StartMatch(GameEngineMenu* caller, const std::string& sceneName, bool simulateWin,
                    bool simulateLose) override;

    static void RegisterTemplate();

private:
    // What runs between the load and the activation.
    enum class ExtraStep { None, TutorialMusic };
    enum class Simulation { None, Win, Lose };

    void StartGame(GameEngineMenu* switchCaller, const std::string& sceneName, ExtraStep step,
                   Simulation simulation);
    engine::Routine LoadScene(std::string sceneName, ExtraStep step);
    // The steps between a load and its activation: the mode's extra step, the caller's close, the
    // quality and input settings.
    void BeforeActivation(const std::string& sceneName, ExtraStep step);
    // Debug only: a random result for the own team, the opponent two points behind or ahead, and straight
    // back.
    void SimulateMatch(const std::string& sceneName, ExtraStep step, bool win);
    void CloseCaller();
    // A scene that cannot load leaves the game where it was, without the spinner.
    void StayAfterFailedLoad(const std::string& sceneName);
    static void PlayTutorialMusic();
    static void ShowSpinner(GameEngineMenu* caller, const std::string& text);
    static void PrepareForMatchScene();
};

}  // namespace courtrover
