/*
 * Creates interface objects under a parent that the caller supplies. Child does the placing, and
 * the other object builders go through it, then attach a component or change the anchors. Art
 * stands apart: it makes named sprites that all draw one shared placeholder texture.
 */
#include "match_presentation/UiBuilder.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"

namespace courtrover {

engine::SceneObject& UiBuilder::Child(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                                      engine::Vector2 size, engine::Vector2 anchor) {
    engine::SceneObject& child = engine::SceneObject::CreateWithRect(std::move(name));
    engine::RectTransform& rect = *child.GetRectTransform();
    rect.SetParent(&parent.GetTransform(), false);
    // With both anchors on the same point the rectangle does not stretch with its parent, so the
    // size delta set below is its full size.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return child;
}

engine::RectTransform& UiBuilder::Stretched(engine::SceneObject& parent, std::string name) {
    engine::RectTransform& rect = *Child(parent, std::move(name)).GetRectTransform();
    // Child has just given the rectangle a centre anchor and a size of 100 by 40. Spreading the
    // anchors to the parent's corners and then zeroing the offsets, which are measured from those
    // anchors, replaces both.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return rect;
}

engine::Text& UiBuilder::Label(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                               engine::Vector2 anchor) {
    return Child(parent, std::move(name), position, {100, 40}, anchor).AddComponent<engine::Text>();
}

engine::Image& UiBuilder::Picture(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                                  engine::Vector2 size) {
    return Child(parent, std::move(name), position, size).AddComponent<engine::Image>();
}

GameEngineAddressableImage& UiBuilder::AddressablePicture(engine::SceneObject& parent, std::string name,
                                                          engine::Vector2 position, engine::Vector2 size) {
    engine::Image& image = Picture(parent, std::move(name), position, size);
    auto& addressable = image.Owner().AddComponent<GameEngineAddressableImage>();
    // The loader component sits on the same object as the image and must be pointed at it, since
    // the caller gets only the loader back.
    addressable.image = &image;
    return addressable;
}

namespace {

// What a picture shows until its art exists: a dark see-through panel with a light edge, so that the score
// and the play stay readable under it.
const std::shared_ptr<engine::Texture2D>& PlaceholderPicture() {
    // Built on the first call and kept for the rest of the run, so later sprites reuse the texture
    // instead of filling a new one.
    static const std::shared_ptr<engine::Texture2D> picture = [] {
        constexpr int kSide = 32;
        auto texture = std::make_shared<engine::Texture2D>(kSide, kSide);
        std::vector<engine::Color32> pixels(kSide * kSide, engine::Color32(16, 24, 40, 140));
        for (int i = 0; i < kSide; ++i) {
            // The four indices are the first row, the last row, the first column and the last
            // column. For i = 5 they are 5, 997, 160 and 191. Corners are written twice with the
            // same colour.
            for (const int at : {i, (kSide - 1) * kSide + i, i * kSide, i * kSide + kSide - 1})
                pixels[static_cast<size_t>(at)] = engine::Color32(230, 230, 230, 170);
        }
        texture->SetPixels32(pixels);
        texture->Apply();
        return texture;
    }();
    return picture;
}

}  // namespace

std::shared_ptr<engine::Sprite> UiBuilder::Art(std::string name) {
    // A new sprite is made per call because the name is set on the sprite itself; on a shared one,
    // each call would rename the earlier art.
    auto sprite = engine::Sprite::Create(PlaceholderPicture());
    sprite->name = std::move(name);
    return sprite;
}

}  // namespace courtrover
