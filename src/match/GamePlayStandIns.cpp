// Temporary bodies of operations built on another branch; removed when they meet.

#include "match/Game.h"
#include "match/Stick.h"
#include "match/Team.h"

namespace courtrover {

// Open play only: one pending set piece, foul, out, goal, shootout, period end or active playback
// is enough to make this false.
bool Game::isGameRunning() const {
    return kickoff == 0 && throwin == Out::NotSet && foul == TeamSide::NotSet &&
           penalty == TeamSide::NotSet && shootout == 0 && out == Out::NotSet && goal == TeamSide::NotSet &&
           end == 0 && !playbackModeActive;
}

bool Game::IsDunking() const {
    const Stick* holder = HasBall();
    return holder && holder->dunk != 0;
}

bool Game::IsShooting() const {
    const Stick* holder = HasBall();
    return holder && holder->shot != 0;
}

// Every check time that TimerReached has already answered can fire once more after this.
void Game::ResetCheckedTimes() {
    timeChecked.clear();
}

// Whistle kinds other than these two do nothing here, and the volume is not used.
void Game::PlayWhistle(Whistle whistle, float /*volume*/) {
    if (referee && (whistle == Whistle::Normal || whistle == Whistle::Intervention)) referee->doRefWhistle();
}

void Game::ResetForNextPlay(bool /*lerpSticks*/) {}

// Reads goal first and the penalty side only when no goal is set, so CheckBall has to set goal
// before it calls this.
void Game::CountGoalInTeamResult() {
    const TeamSide scoring = goal != TeamSide::NotSet ? goal : penalty;
    if (Team* team = TeamOf(scoring)) team->teamResult.SetScore(team->teamResult.Score() + shotPoints);
}

void Game::Kickoff(Stick& /*who*/, bool /*updateRef*/) {}

void Game::Throwin() {}

void Game::ThrowinEnd() {}

void Game::Penalty() {}

void Game::PenaltyEnd() {}

void Game::EndIntro() {
    intro = 0;
    timer = 0;
}

}  // namespace courtrover
