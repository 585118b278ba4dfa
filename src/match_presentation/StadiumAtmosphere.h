#pragma once

#include <cstdint>
#include <memory>

#include "engine/data/JsonFwd.h"

namespace engine {
class AudioClip;
}

namespace courtrover {

class AtmosphereManager;
class Global;

// Builds the stands of a stadium scene from the "atmosphere" part of its arena file: the crowd strips and
// their sprite-sheet flags, the logo flags, the fires, the camera flashes, the big and the small screen, the
// perimeter boards with their advert slots, the ambience sound and the league display. Each part is
// optional; the manager becomes the root's atmosphere.
//
// As a record it names an ambience clip and its priority, which nothing reads.
class StadiumAtmosphere {
public:
    std::shared_ptr<engine::AudioClip> clip;
    int32_t priority = 100;

    static AtmosphereManager& Build(const engine::Json& atmosphere, Global& global);
};

}  // namespace courtrover
