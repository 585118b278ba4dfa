/*
 * Builds the basic interface pieces that scenes are put together from, each returned by reference
 * so that the caller can adjust it further. Two placement helpers do the geometry, and the labels,
 * pictures, panels and buttons add their component to the object those helpers return. Positions
 * come in with y pointing down and are turned into y-up positions in one place.
 */
#include "game/ScreenParts.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

namespace courtrover::game {

engine::SceneObject& RootCanvas(const std::string& name, int sortingOrder) {
    engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
    events.AddComponent<engine::EventSystem>();
    events.AddComponent<engine::StandaloneInputModule>();
    engine::SceneObject& canvas = engine::SceneObject::CreateWithRect(name);
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    canvas.AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::RectTransform& Stretched(engine::Transform& parent, const std::string& name) {
    engine::RectTransform& rect = *engine::SceneObject::CreateWithRect(name).GetRectTransform();
    rect.SetParent(&parent, false);
    // Anchors at opposite corners with zero offsets tie all four edges to the parent, so the rect
    // follows its size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return rect;
}

engine::RectTransform& Placed(engine::Transform& parent, const std::string& name, engine::Rect place) {
    engine::RectTransform& rect = *engine::SceneObject::CreateWithRect(name).GetRectTransform();
    rect.SetParent(&parent, false);
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    // Anchor and pivot are both the top-left corner and y grows upwards here, so y is negated: a
    // place of {100, 50, 300, 80} gives position (100, -50) and size (300, 80).
    rect.SetAnchoredPosition({place.x, -place.y});
    rect.SetSizeDelta(place.Size());
    return rect;
}

engine::Text& Label(engine::Transform& parent, const std::string& name, engine::Rect rect,
                    const std::string& text) {
    engine::Text& label = Placed(parent, name, rect).Owner().AddComponent<engine::Text>();
    label.SetText(text);
    // A label shows; it takes no taps from what lies under it.
    label.SetRaycastTarget(false);
    return label;
}

engine::Image& Picture(engine::Transform& parent, const std::string& name, engine::Rect rect) {
    engine::Image& image = Placed(parent, name, rect).Owner().AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    return image;
}

engine::CanvasGroup& Panel(engine::Transform& parent, const std::string& name) {
    return Stretched(parent, name).Owner().AddComponent<engine::CanvasGroup>();
}

engine::Button& ButtonWith(engine::Transform& parent, const std::string& name, engine::Rect rect,
                           const std::string& caption, std::function<void()> onClick) {
    engine::RectTransform& place = Placed(parent, name, rect);
    // Unlike in Picture, the raycast setting is left alone, since this image is what takes the
    // taps.
    place.Owner().AddComponent<engine::Image>();
    engine::Button& button = place.Owner().AddComponent<engine::Button>();
    // Placed relative to the button, so the corner is 0, 0 and not that of rect.
    Label(place, "Caption", {0, 0, rect.width, rect.height}, caption);
    // An empty onClick is allowed; the button then does nothing when tapped.
    button.onClick.Subscribe(button, [call = std::move(onClick)] {
        if (call) call();
    });
    return button;
}

}  // namespace courtrover::game
