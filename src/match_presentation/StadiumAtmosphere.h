#pragma once

#include "engine/data/JsonFwd.h"

namespace courtrover {

class AtmosphereManager;
class Global;

// Builds the stands of a stadium scene from the "atmosphere" part of its arena file: the crowd strips and
// their sprite-sheet flags, the logo flags, the fires, the camera flashes, the big and the small screen, the
// perimeter boards with their advert slots, the ambience sound and the league display. Each part is
// optional; the manager becomes the root's atmosphere.
class StadiumAtmosphere {
public:
    static AtmosphereManager& Build(const engine::Json& atmosphere, Global& global);
};

}  // namespace courtrover
