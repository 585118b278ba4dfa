#pragma once

#include "engine/data/JsonFwd.h"

namespace courtrover {

class Global;

// Builds the rest of a stadium scene's surroundings from its arena file: the weather ("weather": the four
// rain and snow emitters, the court's wet materials, the night spot lights and lighting), the small props
// ("props": palms, flags, markers, mood areas, water) and the commentator with its comments
// ("commentator"). Each part is optional; the weather becomes the root's weather.
class StadiumAmbience {
public:
    static void Build(const engine::Json& arena, Global& global);
    // The templates of the ambience: the weather manager's sky materials and the confetti piece.
    static void RegisterTemplates();
};

}  // namespace courtrover
