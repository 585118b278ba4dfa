/*
 * Connects the debug overlay to the running match through the MatchCheats interface.
 * AddMatchTestersTools hands the overlay an adapter that the overlay then owns, and adds the test
 * windows and the FPSLimiter component to the object that holds Global. The adapter forwards its
 * calls to the Game or to the managers for teams and formations, and checks for them at each call,
 * because nothing here ties its own life to the match's.
 */
#include "debug/screens/MatchTestersTools.h"

#include <algorithm>
#include <memory>

#include "debug/DebugHUD.h"
#include "debug/FPSLimiter.h"
#include "debug/MatchCheats.h"
#include "debug/screens/FPSDisplay.h"
#include "engine/core/SceneObject.h"
#include "match/Ball.h"
#include "match/FakeUser.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/HUD.h"
#include "services/GameEngineAdsFrameplay.h"

namespace courtrover {

namespace {

// The overlay's cheats on the scene's match driver; each does nothing once the driver is gone.
class CheatsOnTheMatch final : public MatchCheats {
public:
    explicit CheatsOnTheMatch(Game* game) : game_(game) {}

    // Without a game each of these questions is answered with false.
    bool IsSpectated() const override { return game_ && game_->spectateMode; }
    bool IsTutorial() const override { return game_ && game_->isTutor; }
    bool IsSlamDunk() const override { return game_ && game_->isSlamDunk; }
    bool CanActOnPlay() const override { return game_ && game_->CheatCanActOnPlay(); }

    void Restart() override {
        if (!game_) return;
        game_->RemoveDelegates();
        // The reloaded scene opens a session of its own.
        if (GameEngineAdsFrameplay* adverts = GameEngineAdsFrameplay::InstanceIfAwake())
            adverts->StopSession();
        if (game_->global) game_->global->Restart();
    }
    void EndPeriod() override { Do(&Game::CheatEndPeriod); }
    void Shootout() override { Do(&Game::CheatShootout); }
    void SimulateResult(bool userWins) override {
        if (game_) game_->CheatSimulateResult(userWins);
    }
    void Foul() override { Do(&Game::CheatFoul); }
    void FreeThrows() override {
        if (game_) game_->CheatFreeThrows(true);
    }
    void ShootTwo() override { Do(&Game::CheatShootTwo); }
    void PassOut(float side) override {
        // A side of -1 aims at -HALFX and +1 at HALFX, both at the ball's present z.
        if (game_ && game_->ball) game_->CheatPassTo(side * Game::HALFX, game_->ball->z(), 1.5f, true);
    }

    void ActivatePlayers(int32_t from, int32_t to, bool activate) override {
        // The end is exclusive: 5 and 10 touch players 5 to 9. Numbers without a player are
        // skipped.
        for (int32_t i = from; game_ && i < to; ++i) {
            if (Stick* player = game_->StickAt(i)) player->active = activate;
        }
    }
    void PosePlayers(int32_t from, int32_t to, bool pose) override {
        for (int32_t i = from; game_ && i < to; ++i) {
            if (Stick* player = game_->StickAt(i)) player->poseMode = pose;
        }
    }
    void Prepare1vs1() override { Do(&Game::Prepare1vs1); }
    void NextFormation(bool own) override {
        Team* team = TeamOf(own);
        const FormationManager* formations = FormationManager::InstanceIfAwake();
        // An empty list must stop here, as the remainder by list.size() below would divide by
        // zero.
        if (!game_ || !team || !formations || formations->formationDefinitions.empty()) return;
        const auto& list = formations->formationDefinitions;
        const auto current = std::find(list.begin(), list.end(), team->formationDefinition);
        // With three formations, position 2 gives (2 + 1) % 3 = 0, back to the first; a formation
        // not in the list also leads to 0.
        const size_t next =
            current == list.end() ? 0 : (static_cast<size_t>(current - list.begin()) + 1) % list.size();
        team->SetFormation(list[next]);
        game_->ApplyFormations();
    }
    std::string FormationName(bool own) const override {
        const Team* team = TeamOf(own);
        return team && team->formationDefinition ? team->formationDefinition->itemName : std::string();
    }
    bool IsAppPaused() const override { return game_ && game_->applicationPaused; }
    void SendAppPause(bool paused) override {
        if (game_) game_->OnApplicationPause(paused);
    }
    void ApplyTestValues() override {
        if (!game_) return;
        game_->TestApplyUpgradeLevel();
        game_->TestApplyBehaviour();
    }
    Opponent OpponentBot() const override {
        const FakeUser* bot = game_ ? game_->fakeUser.Get() : nullptr;
        if (!bot) return {};
        // The values go by position into Opponent's fields, all floats, so a changed order in
        // either place would swap them without an error.
        return {bot->skillWin, bot->behaviourDefending, bot->behaviourRunning, bot->behaviourPassing,
                bot->behaviourShooting};
    }
    void ShowSpectators(bool instanced, bool generic) override {
        AtmosphereView* atmosphere =
            game_ && game_->global ? game_->global->atmosphereManager.Get() : nullptr;
        // One switch serves both flags: either one shows the spectators, and only both false hide
        // them.
        if (atmosphere) atmosphere->EnableSpectators(instanced || generic);
    }

private:
    // For cheats that take no arguments; those with arguments make the same check themselves.
    void Do(void (Game::*cheat)()) {
        if (game_) (game_.Get()->*cheat)();
    }
    static Team* TeamOf(bool own) {
        TeamManager* teams = TeamManager::InstanceIfAwake();
        if (!teams) return nullptr;
        // The pointer does not own the team, so callers use it within the call and do not keep it.
        return (own ? teams->teamOwn : teams->teamOpponent).get();
    }

    engine::Ref<Game> game_;
};

}  // namespace

void AddMatchTestersTools(Global& global, HUD& hud) {
    if (DebugHUD* overlay = hud.debugHUD.Get())
        overlay->SetCheats(std::make_unique<CheatsOnTheMatch>(global.game.Get()));
    // The game is handed over here; FPSDisplay falls back on Game::Current() only when it gets
    // none.
    global.Owner().AddComponent<FPSDisplay>().game = global.game.Get();
    global.Owner().AddComponent<FPSLimiter>();
}

}  // namespace courtrover
