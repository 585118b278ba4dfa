#pragma once

#include "engine/data/Json.h"

namespace engine {
class SceneObject;
}

namespace courtrover {

class GameStadium;

// What an arena looks like, from the "look" object of its file: every solid collider under the arena gets
// a mesh of its shape (boxes, the rings, a floor of "floorSize" on the floor plane) in the colour that
// "colors" gives its physic material's name, the court's lines ("lines" from-to segments and "arcs" of
// circles, "lineWidth" wide in "lineColor") lie on the floor, each basket's board stands on a pole, and a
// directional light ("light": "rotation" in degrees, "color", "intensity") with the "ambient" light lights
// it all. Values missing from the file keep plain defaults.
class ArenaLook {
public:
    static void Dress(engine::SceneObject& arena, GameStadium& stadium, const engine::Json& look);
};

}  // namespace courtrover
