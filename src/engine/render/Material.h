#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// A shader with its named properties.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader = nullptr) : shader_(std::move(shader)) {}

    std::string name;
    const std::shared_ptr<Shader>& GetShader() const { return shader_; }

private:
    std::shared_ptr<Shader> shader_;
};

}  // namespace engine
