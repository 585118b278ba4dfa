#include "ui/GameEngineSpriteAnimatedUV.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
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

void SpriteFlash::Update() {
    if (auto* sprite = Owner().GetComponent<engine::SpriteRenderer>())
        sprite->SetColor(
            {1, 1, 1, 0.6f + 0.4f * engine::Mathf::Sin(10 * engine::Time::TimeSinceLevelLoad())});
}

void SpriteShadow::Update() {
    engine::Transform* shadow = spriteShadow.Get();
    if (!shadow) return;
    const engine::Transform& owner = GetTransform();
    const engine::Vector3 position = owner.Position();
    shadow->SetPosition({position.x, 0.05f, position.z});
    shadow->SetEulerAngles({90, owner.EulerAngles().y + 90, 0});
}

}  // namespace courtrover
