#pragma once

namespace courtrover::game {

// The analytics' part of the game's composition root: hands the analytics lists the piggy points a pack
// earns and the line-ups of the match's teams, the Meridian adapter the match's fee and id, and points the
// analytics client at the run's back end at the first login. RegisterGame calls it.
void WireAnalytics();

}  // namespace courtrover::game
