#include "match_presentation/UiBuilder.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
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
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return child;
}

engine::RectTransform& UiBuilder::Stretched(engine::SceneObject& parent, std::string name) {
    engine::RectTransform& rect = *Child(parent, std::move(name)).GetRectTransform();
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
    addressable.image = &image;
    return addressable;
}

std::shared_ptr<engine::Sprite> UiBuilder::Art(std::string name) {
    auto sprite = engine::Sprite::Create(nullptr, {0, 0, 128, 128});
    sprite->name = std::move(name);
    return sprite;
}

}  // namespace courtrover
