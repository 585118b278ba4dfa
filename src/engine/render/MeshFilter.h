#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

// The mesh that the mesh renderer on the same object draws.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
