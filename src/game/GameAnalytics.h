#pragma once

namespace courtrover::game {

// The analytics' part of the game's composition root: hands the analytics lists the piggy points a pack
// earns and the line-ups of the match's teams, which live above the analytics. RegisterGame calls it.
void WireAnalytics();

}  // namespace courtrover::game
