/*
 * Feeds the HUD's shot meter from the driver's state, once per call. ShowShotMeter finds the ball
 * holder, decides from his shot or dunk whether the meter shows, and takes the values from the
 * model kept for the engine run or, without one, from the match itself.
 */
#include "match_presentation/MatchPlayerInfo.h"

#include <utility>

#include "engine/core/Engine.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/Stick.h"
#include "match_presentation/HUD.h"

namespace courtrover {

namespace {

// The model belongs to the run, so that every run starts without one.
struct ShotModelHolder {
    MatchPlayerInfo::ShotModel model;
};

ShotModelHolder& Holder() {
    return engine::Engine::Current().Service<ShotModelHolder>();
}

// The match's own shot model: the green area, the release error and the chance the shot is taken with.
MatchPlayerInfo::ShotReading GameShotReading(Game& game, int32_t who) {
    MatchPlayerInfo::ShotReading reading;
    reading.greenAreaPercent = game.GetShotGreenAreaPercent(who);
    reading.missValue = game.GetShotMissValueUnified(who);
    reading.percentSuccess =
        game.GetShotMissValuePercentSuccess(who, true, game.minPercentSuccess, game.maxPercentSuccess);
    return reading;
}

}  // namespace

void MatchPlayerInfo::SetShotModel(ShotModel model) {
    Holder().model = std::move(model);
}

void MatchPlayerInfo::ShowShotMeter(Game& game, HUD& hud) {
    if (!hud.shotMeterHorizontal) return;
    ShotMeterHorizontal& meter = *hud.shotMeterHorizontal;
    Stick* holder = game.HasBall();
    if (!holder || holder->teamSide != Game::TeamSide::Team1) {
        meter.ShowShotMeter(false, 0, 0, 0, 0, 0, false, false);
        return;
    }
    const bool dunking = holder->dunk != 0;
    const bool ballHeld = game.ball && game.ball->fixedPos != engine::Vector3::Zero();
    // A dunk is judged before a shot: with both set and the ball's fixedPos at zero, the meter
    // stays hidden. A plain shot needs no fixed ball, just that nothing has been released as a
    // dunk.
    const bool show = dunking ? !game.dunkReleased && ballHeld : holder->shot != 0 && !game.dunkReleased;
    const ShotModel& model = Holder().model;
    // The reading must come before the meter call, because taking it writes the minPercentSuccess
    // and maxPercentSuccess passed on below.
    const ShotReading reading = model ? model(game, holder->KI) : GameShotReading(game, holder->KI);
    meter.ShowShotMeter(show, reading.greenAreaPercent, reading.missValue, reading.percentSuccess,
                        game.minPercentSuccess, game.maxPercentSuccess, false, dunking);
}

}  // namespace courtrover
