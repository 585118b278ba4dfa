#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// A shader of the build, found by name.
class Shader {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    // The shader of that name; one instance per name for the whole process.
    static std::shared_ptr<Shader> Find(std::string_view name);

private:
    std::string name_;
};

// Draws its object; switched on and off with the component's enabled flag.
class Renderer : public Component {};

class MeshRenderer : public Renderer {};

}  // namespace engine
