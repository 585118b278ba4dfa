// Temporary bodies of operations built on another branch; removed when they meet.

#include <cmath>

#include "match/Ball.h"
#include "match/Game.h"
#include "match/MatchManager.h"
#include "match/Stick.h"

namespace courtrover {

void Game::ApplyBehaviour() {}

void Game::ApplyFormations() {}

// The set-piece step of every active player while a restart runs; nothing in open play.
void Game::UpdateSticks() {
    if (!isSpecial()) return;
    for (int32_t index = 0; index < stickCount; ++index) {
        Stick* player = StickAt(index);
        // The restart is tested again for each player, because one player's step can end it.
        if (player && player->active && isSpecial()) GameplaySpecial(*player);
    }
}

void Game::UpdateReferee() {}

void Game::UpdateTeam() {}

void Game::CheckIsOnline() {}

void Game::Prepare1vs1() {}

void Game::CheckBall() {}

void Game::ChangeControl() {}

void Game::ChangeControlNearLandSpot() {}

int32_t Game::GetClosestPassTarget(int32_t /*who*/) {
    return -1;
}

// A miss value of 0 makes ReleasePenalty aim at the centre of the ring.
float Game::GetShotMissValue(int32_t /*who*/, bool& success, bool /*debugMessages*/) {
    success = true;
    return 0;
}

bool Game::TimerReached(float check) {
    const int32_t key = static_cast<int32_t>(std::nearbyint(check * 100));
    if (timeChecked.contains(key) || check > timer) return false;
    timeChecked.insert(key);
    return true;
}

// Runs one restart per call: the kickoff comes before the throw-in, and that before the free
// throw.
void Game::GameplaySpecial(Stick& who) {
    who.isSprinting = false;
    if (kickoff != 0) {
        if (who.KI == kickoffJumpTeam1 || who.KI == kickoffJumpTeam2)
            Kickoff(who, who.teamSide == TeamSide::Team1);
        return;
    }
    if (throwin != Out::NotSet) {
        if (hasBall == who.KI) {
            Throwin();
            // Asked again because Throwin may just have ended the restart.
            if (throwin != Out::NotSet) ThrowinEnd();
        } else {
            ThrowinEnd();
        }
        return;
    }
    if (penalty != TeamSide::NotSet) {
        if (hasBall == who.KI) {
            Penalty();
            if (penalty != TeamSide::NotSet) PenaltyEnd();
        } else {
            // After the release nobody holds the ball, so this branch runs for each active player
            // until the free throw is over.
            PenaltyEnd();
        }
    }
}

void Game::AvoidDoublePositions() {}

void Game::RunToBase(int32_t who, bool /*forceSet*/) {
    if (Stick* player = StickAt(who)) player->runTo = {player->basePos.x, 0, player->basePos.z};
}

bool Game::EnsureBotMisses(int32_t /*shootingTeam*/) {
    return false;
}

bool MatchManager::IsFirstMatch() const {
    return false;
}

}  // namespace courtrover
