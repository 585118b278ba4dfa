#pragma once

#include <cstdint>
#include <functional>

namespace courtrover {

class Game;
class HUD;

// What the match shows of its players every frame of open play and of the tutorial: the names of the
// players in play under the two player panels, the debug label over the ball holder, and the user's shot
// on the shot meter. It is the driver's ShowPlayerInfo step.
class MatchPlayerInfo {
public:
    // The shot success model's values for the shot of a shooter.
    struct ShotReading {
        float greenAreaPercent = 0;
        float missValue = 0;
        float percentSuccess = 0;
    };
    // Reads the shot model for the shooter; it also writes the driver's minPercentSuccess and
    // maxPercentSuccess, as the success chance does. Without one the meter reads the match's own shot model
    // (Game::GetShotGreenAreaPercent, GetShotMissValueUnified, GetShotMissValuePercentSuccess); tests hand
    // over a fixed one.
    using ShotModel = std::function<ShotReading(Game& game, int32_t who)>;
    static void SetShotModel(ShotModel model);

    static void ShowPlayerInfo(Game& game, HUD& hud);
    // The user's ball holder's shot or dunk on the HUD's shot meter; hidden for anyone else.
    static void ShowShotMeter(Game& game, HUD& hud);

private:
    static void ShowNames(Game& game, HUD& hud);
};

}  // namespace courtrover
