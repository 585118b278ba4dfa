// The slam-dunk round: the scene's slam-dunk game runs its steps in place of the match.

#include "match/Game.h"
#include "match/PresentationViews.h"

namespace courtrover {

void Game::InitSlamDunk() {
    if (slamDunk) slamDunk->InitSlamDunk(*this);
}

void Game::UpdateSlamDunk() {
    if (slamDunk) slamDunk->UpdateSlamDunk(*this);
}

}  // namespace courtrover
