#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace rendertest {

// Writes down what the engine asks it to draw: "begin", the camera's object name with the names of the
// renderers' objects it sees, "end". Unordered, it stands for a backend that draws nothing.
class RecordingRenderBackend final : public engine::RenderBackend {
public:
    explicit RecordingRenderBackend(std::vector<std::string>& calls, bool ordered = true)
        : calls_(calls), ordered_(ordered) {}

    void BeginFrame(const engine::RenderFrameInfo& /*frame*/) override { calls_.push_back("begin"); }
    void DrawCamera(const engine::Camera& camera,
                    const std::vector<const engine::Renderer*>& visible) override {
        std::string call = camera.Owner().Name() + ":";
        for (const engine::Renderer* renderer : visible)
            call += " " + renderer->Owner().Name();
        calls_.push_back(call);
    }
    void EndFrame() override { calls_.push_back("end"); }
    bool NeedsDrawOrder() const override { return ordered_; }

private:
    std::vector<std::string>& calls_;
    bool ordered_;
};

}  // namespace rendertest
