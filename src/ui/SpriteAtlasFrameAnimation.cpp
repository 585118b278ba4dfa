/*
 * Steps an image through numbered atlas sprites by elapsed time. Update adds up the frame time,
 * turns it into a frame index and swaps the sprite only when that index changes; Play switches to
 * another atlas and range, which Frames can build from loose pictures. cntFrames is derived from
 * nrStart and nrEnd, so code that changes either must work it out again, as Awake and Play do.
 */
#include "ui/SpriteAtlasFrameAnimation.h"

#include <utility>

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
    // With fps 30 and 4 frames, a lifeTime of 0.25 s gives 7.5, cut to 7, and 7 % 4 picks frame 3.
    // The check above keeps the divisor above 0.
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

std::shared_ptr<engine::SpriteAtlas> SpriteAtlasFrameAnimation::Frames(
    const std::string& prefix, const std::vector<std::shared_ptr<engine::Sprite>>& pictures) {
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (!pictures[i]) continue;
        std::shared_ptr<engine::Sprite> frame = pictures[i]->Clone();
        frame->name = prefix + std::to_string(i);
        atlas->Add(std::move(frame));
    }
    return atlas;
}

void SpriteAtlasFrameAnimation::Play(std::shared_ptr<engine::SpriteAtlas> frames, const std::string& prefix,
                                     int framesPerSecond) {
    nrStart = 0;
    // A null atlas gives the range 0 to -1, so cntFrames becomes 0 and Update returns before it
    // touches the image.
    nrEnd = frames ? frames->SpriteCount() - 1 : -1;
    cntFrames = nrEnd - nrStart + 1;
    spriteAtlas = std::move(frames);
    spritePrefix = prefix;
    fps = framesPerSecond;
}

void SpriteAtlasFrameAnimation::SetColor(engine::Color color) {
    if (image) image->SetColor(color);
}

void SpriteAtlasFrameAnimation::SetScale(engine::Vector3 scale) {
    if (image) image->GetTransform().SetLocalScale(scale);
}

}  // namespace courtrover
