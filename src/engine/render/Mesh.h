#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Vertex data of a drawable mesh: positions, one texture coordinate per vertex and triangles as three
// vertex indices each. Renderers hold meshes through shared pointers, so one mesh asset serves every copy
// of a figure; code that edits a mesh for one renderer only works on a copy (Instance) of it.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // A copy to edit without touching the renderers that share this mesh; named "<name> (Instance)".
    Mesh Instance() const;
};

}  // namespace engine
