/*
 * Keeps one shader object per name in a registry shared by the whole process and answers look-ups
 * of declared properties. Find and Define both go through Slot under the registry's lock, and
 * either may come first: the one that meets a new name creates the shader.
 */
#include "engine/render/Shader.h"

#include <map>
#include <mutex>

#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
struct ShaderRegistry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
};

ShaderRegistry& Registry() {
    static ShaderRegistry registry;
    return registry;
}

// Call with the registry's mutex held. A new name gets an empty pointer, which the caller must
// fill before it releases the lock. The returned reference stays good because map entries do not
// move on later insertions.
std::shared_ptr<Shader>& Slot(ShaderRegistry& registry, std::string_view name) {
    auto found = registry.shaders.find(name);
    if (found == registry.shaders.end()) found = registry.shaders.emplace(std::string(name), nullptr).first;
    return found->second;
}
}  // namespace

// The result points into properties_, so it must not be kept across a Define of this shader.
const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (const ShaderProperty& property : properties_) {
        if (property.name == name) return &property;
    }
    return nullptr;
}

std::string_view Shader::MainTextureName() const {
    for (const ShaderProperty& property : properties_) {
        if (property.isMainTexture) return property.name;
    }
    return "_MainTex";
}

std::string_view Shader::MainColorName() const {
    for (const ShaderProperty& property : properties_) {
        if (property.isMainColor) return property.name;
    }
    return "_Color";
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    ShaderRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    std::shared_ptr<Shader>& shader = Slot(registry, name);
    if (!shader) shader = std::make_shared<Shader>(std::string(name));
    return shader;
}

std::shared_ptr<Shader> Shader::Define(std::string_view name, std::vector<ShaderProperty> properties,
                                       int renderQueue) {
    ShaderRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    std::shared_ptr<Shader>& shader = Slot(registry, name);
    if (!shader) shader = std::make_shared<Shader>(std::string(name));
    // The existing object is changed in place, not replaced, so pointers handed out earlier by
    // Find stay current.
    shader->properties_ = std::move(properties);
    shader->renderQueue_ = renderQueue;
    return shader;
}

// The limit lives in the current render system, not in the process-wide registry.
int Shader::GlobalMaximumLOD() {
    return RenderSystem::Current().globalMaximumLOD;
}

void Shader::SetGlobalMaximumLOD(int lod) {
    RenderSystem::Current().globalMaximumLOD = lod;
}

}  // namespace engine
