#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

class GameEngineAddressableImage;

// Makes the interface objects of the match scene's screens and HUD: rectangles anchored at a point of
// their parent (its centre unless told), labels and pictures in them.
class UiBuilder {
public:
    static constexpr engine::Vector2 kCentre{0.5f, 0.5f};

    static engine::SceneObject& Child(engine::SceneObject& parent, std::string name,
                                      engine::Vector2 position = {}, engine::Vector2 size = {100, 40},
                                      engine::Vector2 anchor = kCentre);
    // A rectangle over the whole of its parent.
    static engine::RectTransform& Stretched(engine::SceneObject& parent, std::string name);
    static engine::Text& Label(engine::SceneObject& parent, std::string name, engine::Vector2 position = {},
                               engine::Vector2 anchor = kCentre);
    static engine::Image& Picture(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                                  engine::Vector2 size);
    // A picture that loads what it shows.
    static GameEngineAddressableImage& AddressablePicture(engine::SceneObject& parent, std::string name,
                                                          engine::Vector2 position, engine::Vector2 size);
    // A picture of the scene's art, known by its name.
    static std::shared_ptr<engine::Sprite> Art(std::string name);
};

}  // namespace courtrover
