#include "ui/SpriteAtlasFrameAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace courtrover {

void SpriteAtlasFrameAnimation::Awake() {
    if (!image) image = Owner().GetComponent<engine::Image>();
    cntFrames = nrEnd - nrStart + 1;
}

void SpriteAtlasFrameAnimation::Update() {
    lifeTime += engine::Time::DeltaTime();
    // A frame range that runs backwards has no frames to show.
    if (cntFrames <= 0 || !image || !spriteAtlas) return;
    const int frame = static_cast<int>(lifeTime * static_cast<float>(fps)) % cntFrames;
    if (frame == animationIndex) return;
    ReleaseOwnedSprite();
    image->SetSprite(spriteAtlas->GetSprite(spritePrefix + std::to_string(frame + nrStart)));
    clonedSprite = true;
    animationIndex = frame;
}

void SpriteAtlasFrameAnimation::OnDestroy() {
    ReleaseOwnedSprite();
}

void SpriteAtlasFrameAnimation::ReleaseOwnedSprite() {
    if (clonedSprite && image) image->SetSprite(nullptr);
    clonedSprite = false;
}

void SpriteAtlasFrameAnimation::SetColor(engine::Color color) {
    if (image) image->SetColor(color);
}

void SpriteAtlasFrameAnimation::SetScale(engine::Vector3 scale) {
    if (image) image->GetTransform().SetLocalScale(scale);
}

}  // namespace courtrover
