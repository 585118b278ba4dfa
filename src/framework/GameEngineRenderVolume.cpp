/*
 * Draws a private scene into a texture under manual control. Enabling creates the texture and
 * hands it to the callback, each LateUpdate switches the content on, renders and switches it off
 * again, and disabling frees the texture and reports null. BuildPreviewScene supplies the camera
 * and content that these steps work on.
 */
#include "framework/GameEngineRenderVolume.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace courtrover {

namespace {
constexpr int kDepthBits = 16;
constexpr float kCameraDistance = 4;
constexpr float kCameraHeight = 1;
constexpr float kFieldOfView = 30;
}  // namespace

void GameEngineRenderVolume::Awake() {
    if (camera) camera->Owner().SetActive(false);
    if (content) content->Owner().SetActive(false);
}

void GameEngineRenderVolume::OnEnable() {
    CreateRenderTexture();
    if (onRenderTextureChanged) onRenderTextureChanged(renderTexture);
}

void GameEngineRenderVolume::OnDisable() {
    FreeRenderTexture();
    if (onRenderTextureChanged) onRenderTextureChanged(nullptr);
}

// Frees without telling the callback; after OnDisable there is no texture left and this does
// nothing.
void GameEngineRenderVolume::OnDestroy() {
    FreeRenderTexture();
}

// An existing texture is returned as it is, so a new size or antiAliasing counts only after
// FreeRenderTexture.
std::shared_ptr<engine::RenderTexture> GameEngineRenderVolume::CreateRenderTexture() {
    if (!renderTexture) {
        engine::RenderTextureDescriptor descriptor;
        descriptor.width = static_cast<int>(renderTextureSize.x);
        descriptor.height = static_cast<int>(renderTextureSize.y);
        descriptor.depthBufferBits = kDepthBits;
        descriptor.colorFormat = engine::RenderTextureFormat::ARGB32;
        descriptor.msaaSamples = std::max(antiAliasing, 1);
        renderTexture = std::make_shared<engine::RenderTexture>(descriptor);
        if (camera) camera->SetTargetTexture(renderTexture);
    }
    return renderTexture;
}

// The camera lets go of the texture first, so that it does not target a released one. Release is
// explicit because the callback's receiver may still share ownership.
void GameEngineRenderVolume::FreeRenderTexture() {
    if (!renderTexture) return;
    if (camera) camera->SetTargetTexture(nullptr);
    renderTexture->DiscardContents();
    renderTexture->Release();
    renderTexture.reset();
}

void GameEngineRenderVolume::LateUpdate() {
    if (!renderTexture) return;
    // Must come before OnUpdate, which expects active content, and before the render, which would
    // otherwise miss it.
    if (content) content->Owner().SetActive(true);
    OnUpdate();
    if (camera) {
        camera->SetAspect(1);
        camera->Render();
    }
    if (content) content->Owner().SetActive(false);
}

engine::Transform& GameEngineRenderVolume::BuildPreviewScene(GameEngineRenderVolume& volume) {
    engine::Transform& root = volume.GetTransform();
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Camera");
    cameraObject.GetTransform().SetParent(&root, false);
    // At distance 4 a 30 degree view reaches 4 * tan(15°), about 1.07, above and below height 1,
    // so content standing at the origin is framed from about 0 to 2 units high.
    cameraObject.GetTransform().SetLocalPosition({0, kCameraHeight, -kCameraDistance});
    auto& view = cameraObject.AddComponent<engine::Camera>();
    view.SetClearFlags(engine::CameraClearFlags::SolidColor);
    view.SetBackgroundColor({0, 0, 0, 0});
    view.SetFieldOfView(kFieldOfView);
    volume.camera = &view;
    engine::SceneObject& contentObject = engine::SceneObject::Create("Content");
    contentObject.GetTransform().SetParent(&root, false);
    volume.content = &contentObject.GetTransform();
    return contentObject.GetTransform();
}

}  // namespace courtrover
