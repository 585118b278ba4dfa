/*
 * Derives a vertical field of view from the design's horizontal one and the screen's aspect, then
 * writes it to one camera or to all of them. A separate component switches on the depth texture of
 * the camera beside it when it starts.
 */
#include "framework/GameEngineCamera.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace courtrover {

namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

}  // namespace

float GameEngineCamera::VerticalFieldOfView(float width, float height) {
    const float designVertical = designTimeVerticalFieldOfView / kDegrees;
    // Half-angle tangents scale with the aspect, angles do not. With the defaults, tan(30°) *
    // 1.775 = 1.025, so the horizontal field is about 91.4 degrees, kept here in radians.
    hFOVInRads = 2 * std::atan(designTimeWidth / designTimeHeight * std::tan(designVertical / 2));
    // Dividing by the screen's aspect turns it back into a vertical angle: 1024 x 768 gives 1.025
    // / 1.333 = 0.769, about 75 degrees. Height must not be zero; the caller checks that.
    return 2 * std::atan(std::tan(hFOVInRads / 2) / (width / height)) * kDegrees;
}

void GameEngineCamera::UpdateCameraFOV_VerticalMinus(engine::Camera* camera) {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    if (width <= 0 || height <= 0) return;
    const float vertical = VerticalFieldOfView(width, height);
    engine::Log::Info("GameEngineCamera: Screen resolution change. Recomputing aspect ratio (" +
                      std::to_string(width / height) + ") and field of view (" + std::to_string(vertical) +
                      ")");
    engine::Log::Info(
        "GameEngineCamera: Orientation " + std::string(width >= height ? "Landscape" : "Portrait") +
        " w/h: " + std::to_string(static_cast<int>(width)) + "/" + std::to_string(static_cast<int>(height)));
    if (camera) {
        camera->SetFieldOfView(vertical);
        return;
    }
    for (engine::Camera* each : engine::Camera::AllCameras())
        each->SetFieldOfView(vertical);
}

void GameEngineCameraEnableDepthBuffer::Start() {
    auto* camera = GetComponent<engine::Camera>();
    // Only a mode of None is replaced, so a camera that already renders some depth texture keeps
    // its mode.
    if (camera && camera->GetDepthTextureMode() == engine::DepthTextureMode::None)
        camera->SetDepthTextureMode(engine::DepthTextureMode::Depth);
}

}  // namespace courtrover
