#include "engine/render/Renderer.h"

#include <map>
#include <mutex>

namespace engine {

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    std::lock_guard lock(mutex);
    auto found = shaders.find(name);
    if (found != shaders.end()) return found->second;
    auto shader = std::make_shared<Shader>(std::string(name));
    shaders.emplace(std::string(name), shader);
    return shader;
}

}  // namespace engine
