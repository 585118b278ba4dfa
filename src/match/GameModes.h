#pragma once

#include <functional>
#include <string>

namespace courtrover {

// The mode switches the scene switcher calls before a match scene loads: each puts the game profile's
// mode record into one of the five modes and prepares what that mode needs.
class GameModes {
public:
    // An empty match record, the debug opponent, the weather reset and both teams' logos preloaded.
    static void SetTutorial(bool tutorialExplicit);
    // An empty match record and the weather reset.
    static void SetSpectate();
    // An empty match record, the debug opponent and the weather reset.
    static void SetSlamDunk(bool slamDunkAtGameStart);
    // One more match this session, and the match's local state saved at 0:0.
    static void SetTournament(const std::string& sceneName);
    static void SetOneVsOne(const std::string& sceneName);

    // What resets the weather for the coming match. The weather belongs to the match presentation, a layer
    // above, so the game hands it over at boot, for the engine run; without it there is no weather to reset.
    static void SetWeatherReset(std::function<void()> resetWeather) {
        ThisRun().resetWeather = std::move(resetWeather);
    }

private:
    static void ResetWeather();
    static void StartMatchScene(const std::string& sceneName);

    struct HandOvers {
        std::function<void()> resetWeather;
    };
    static HandOvers& ThisRun();
};

}  // namespace courtrover
