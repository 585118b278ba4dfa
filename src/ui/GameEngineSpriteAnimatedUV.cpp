/*
 * Start gives the image its own material, and Update shifts that copy's texture offset each frame.
 * With uv (1, 0) and speed 0.5 the texture moves half its width a second. Without an image nothing
 * scrolls.
 */
#include "ui/GameEngineSpriteAnimatedUV.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace courtrover {

void GameEngineSpriteAnimatedUV::Start() {
    if (!image) image = Owner().GetComponent<engine::Image>();
    ApplyMaterial();
}

void GameEngineSpriteAnimatedUV::ApplyMaterial() {
    engine::Image* target = image.Get();
    if (!target) return;
    material = std::make_shared<engine::Material>(*target->GetMaterial());
    target->SetMaterial(material);
}

void GameEngineSpriteAnimatedUV::Update() {
    if (!material) return;
    material->SetMainTextureOffset(material->MainTextureOffset() + uv * (engine::Time::DeltaTime() * speed));
}

}  // namespace courtrover
