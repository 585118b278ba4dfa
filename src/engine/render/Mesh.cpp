#include "engine/render/Mesh.h"

namespace engine {

Mesh Mesh::Instance() const {
    Mesh copy = *this;
    copy.name = name + " (Instance)";
    return copy;
}

}  // namespace engine
