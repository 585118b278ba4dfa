#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class RenderTexture;
class Transform;
}  // namespace engine

namespace courtrover {

// A small scene of its own (a camera and a content hierarchy) drawn into a texture that the interface
// shows: once a frame its camera renders the content by hand, and the content is active only while it is
// drawn, so that no other camera sees it. The volume has a texture exactly while it is enabled.
class GameEngineRenderVolume : public engine::Component {
public:
    // Its object stays inactive; it draws only when told to.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> content;
    // In pixels; the whole part is used.
    engine::Vector2 renderTextureSize{1024, 1024};
    // Multisampling; at least 1 is used.
    int32_t antiAliasing = 1;
    // Told of each new texture on enabling and of none on disabling; the interface shows what it is told.
    std::function<void(std::shared_ptr<engine::RenderTexture>)> onRenderTextureChanged;
    // Nothing while disabled.
    std::shared_ptr<engine::RenderTexture> renderTexture;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // What a volume does every frame while its content is active, before the camera draws it.
    virtual void OnUpdate() {}

    // The texture, made when there is none (16-bit depth, 32-bit colour with alpha) and set as the camera's
    // target.
    std::shared_ptr<engine::RenderTexture> CreateRenderTexture();
    void FreeRenderTexture();

    // After the frame's animation, so that the texture shows this frame.
    void LateUpdate() override;

    // Gives a volume being built its small scene: a camera a few units in front of the content, looking at
    // it over a transparent background, and the content root, both children of the volume's object.
    static engine::Transform& BuildPreviewScene(GameEngineRenderVolume& volume);
};

}  // namespace courtrover
