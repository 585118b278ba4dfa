#pragma once

#include "engine/data/JsonFwd.h"

namespace courtrover {

class Cameras;
class Game;
class Global;

// Builds the stadium scene's cameras from the "cameras" part of its arena file: the intro camera and its
// cameras, the close-up, centre, foul, two free-throw and slam-dunk cameras, the replay cameras, each with
// its position, rotation and field of view; and the intro's three timelines, whose players-run event the
// intro camera takes. The intro camera alone films the intro: the intro timelines' "ShowIntroShot" signals
// (their int an index into "introShots", any other index its own place) cut it from shot to shot.
class StadiumCameras {
public:
    static void Build(const engine::Json& cameras, Cameras& into, Global& global);
    // The field of view of the match's follow camera ("follow"; the engine's 60 when not given). The follow
    // camera stands far back and high, so a narrow view keeps the play large on the screen.
    static float FollowFieldOfView(const engine::Json& cameras);
};

}  // namespace courtrover
