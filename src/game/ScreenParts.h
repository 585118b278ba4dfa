#pragma once

// The parts the scene builders put screens together from: a screen object as the menu toolkit wants it,
// and the labels, pictures, panels and buttons inside it, placed on the 1920 x 1080 reference screen.

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace courtrover::game {

// A root canvas over the whole screen, with its raycaster, and the scene's event system.
engine::SceneObject& RootCanvas(const std::string& name, int sortingOrder);

// A rect that fills its parent.
engine::RectTransform& Stretched(engine::Transform& parent, const std::string& name);
// A rect placed by its top-left corner from the parent's top left (x to the right, y down).
engine::RectTransform& Placed(engine::Transform& parent, const std::string& name, engine::Rect rect);

// A screen under the parent: a canvas, a canvas group, the screen controller's animator and the screen.
template <class Screen>
Screen& MakeScreen(engine::Transform& parent, const std::string& name);

engine::Text& Label(engine::Transform& parent, const std::string& name, engine::Rect rect,
                    const std::string& text = {});
engine::Image& Picture(engine::Transform& parent, const std::string& name, engine::Rect rect);
// A panel that fills its parent, with a canvas group of its own for fades.
engine::CanvasGroup& Panel(engine::Transform& parent, const std::string& name);
// A button with a picture to take taps and its caption; onClick is bound as the editor binds it.
engine::Button& ButtonWith(engine::Transform& parent, const std::string& name, engine::Rect rect,
                           const std::string& caption, std::function<void()> onClick);

}  // namespace courtrover::game

#include "game/ScreenParts.inl"
