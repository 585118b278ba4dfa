#include "match_presentation/MatchPlayerInfo.h"

#include <utility>

#include "engine/core/Engine.h"
#include "framework/GameProfile.h"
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

bool Demo() {
    return GameProfile::IsAwake() && GameProfile::Instance()->demo;
}

bool NamesHidden(const Game& game) {
    return game.start == 0 || game.end > 0 || game.foulStick != -1 || game.replay != Game::TeamSide::NotSet ||
           game.intro > 0 || game.isSlamDunk;
}

// The last holder of the ball, or when there is none the player it travels to.
Stick* Named(const Game& game) {
    if (Stick* holder = game.HadBall()) return holder;
    return game.StickAt(game.getBall);
}

bool IsOpponent(const Stick* stick) {
    return stick && stick->teamSide == Game::TeamSide::Team2;
}

}  // namespace

void MatchPlayerInfo::SetShotModel(ShotModel model) {
    Holder().model = std::move(model);
}

void MatchPlayerInfo::ShowPlayerInfo(Game& game, HUD& hud) {
    ShowNames(game, hud);
    Stick* holder = game.HasBall();
    hud.DebugShowPlayerInfo(holder ? holder : game.HadBall());
    ShowShotMeter(game, hud);
}

void MatchPlayerInfo::ShowNames(Game& game, HUD& hud) {
    if (NamesHidden(game)) {
        hud.HidePlayerInfo(true, true);
        return;
    }
    Stick* named = Named(game);
    if (Demo()) {
        const bool left = named && named->teamSide == Game::TeamSide::Team1;
        const bool right = IsOpponent(named);
        hud.HidePlayerInfo(!left, !right);
        hud.ShowPlayerInfo(left ? named : nullptr, right ? named : nullptr);
        return;
    }
    Stick* controlled = game.StickAt(game.hasCtrl);
    Stick* opponent = IsOpponent(named) ? named : nullptr;
    hud.HidePlayerInfo(!controlled, !opponent);
    hud.ShowPlayerInfo(controlled, opponent);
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
    const bool show = dunking ? !game.dunkReleased && ballHeld : holder->shot != 0 && !game.dunkReleased;
    const ShotModel& model = Holder().model;
    const ShotReading reading = model ? model(game, holder->KI) : GameShotReading(game, holder->KI);
    meter.ShowShotMeter(show, reading.greenAreaPercent, reading.missValue, reading.percentSuccess,
                        game.minPercentSuccess, game.maxPercentSuccess, false, dunking);
}

}  // namespace courtrover
