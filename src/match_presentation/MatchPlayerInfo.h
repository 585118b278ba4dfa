#pragma once

#include <cstdint>
#include <functional>

namespace courtrover {

class Game;
class HUD;

// The user's shot on the HUD's shot meter, which the driver's player-information step (Game::ShowPlayerInfo)
// drives every frame of open play and of the tutorial after the player labels.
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

    // The user's ball holder's shot or dunk on the HUD's shot meter; hidden for anyone else.
    static void ShowShotMeter(Game& game, HUD& hud);
};

}  // namespace courtrover
