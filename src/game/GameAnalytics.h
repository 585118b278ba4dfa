#pragma once

namespace courtrover::game {

// The analytics' part of the game's composition root: hands the analytics lists the piggy points a pack
// earns and the line-ups of the match's teams, the Meridian adapter the match's fee and id, and points the
// analytics client at the run's back end at the first login. RegisterGame calls it.
void WireAnalytics();

// Whether the run sends its analytics (on unless told). A seeded run does not: the service's answers, and the
// experiment values they bring, would arrive at moments no seed fixes and change what the run does.
void SendAnalytics(bool send);
bool SendsAnalytics();

}  // namespace courtrover::game
