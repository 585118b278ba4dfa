/*
 * Records an immediate-mode interface as a flat list of elements, rebuilt whenever the engine's
 * GUI phase fires. BeginPass empties the list and samples the mouse, and the controls called after
 * it append their elements and judge clicks from that one sample. While a window's body runs, the
 * current window's id and rectangle turn local rectangles into screen ones. The place of the last
 * press and the dragged window outlive a pass, because a click or a drag spans several.
 */
#include "engine/ui/Gui.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {

Gui::Gui() {
    Engine::Current().GuiPhase().Subscribe(this, [this] { BeginPass(); });
}

Gui::~Gui() {
    // The subscription captures this object, so it is removed while there is a current engine to
    // remove it from.
    if (Engine::HasCurrent()) Engine::Current().GuiPhase().UnsubscribeAll(this);
}

Gui& Gui::Current() {
    return Engine::Current().Service<Gui>();
}

void Gui::BeginPass() {
    elements_.clear();
    // A press asked for between passes is heard by this pass only.
    pressesThisPass_ = std::exchange(pressesAsked_, {});
    // The input reports the mouse from the bottom left; the pass lays out from the top left.
    const Vector2 mouse = Input::MousePosition();
    // On a screen 1080 high, an input y of 1000 becomes 80 from the top.
    mouse_ = {mouse.x, static_cast<float>(Screen::Height()) - mouse.y};
    mouseDown_ = Input::GetMouseButtonDown(0);
    mouseHeld_ = Input::GetMouseButton(0);
    mouseUp_ = Input::GetMouseButtonUp(0);
    // Kept until the next press, so that the pass in which the button is released can still tell
    // where the click began.
    if (mouseDown_) pressedAt_ = mouse_;
    if (!mouseHeld_ && !mouseUp_) draggedWindow_ = -1;
    pressOnControl_ = false;
    windowId_ = -1;
}

Rect Gui::ToScreen(const Rect& rect) const {
    if (windowId_ < 0) return rect;
    return {rect.x + windowRect_.x, rect.y + windowRect_.y, rect.width, rect.height};
}

// The reference points into the element vector and is good only until the next element is added,
// so callers fill in the remaining fields at once.
GuiElement& Gui::Add(GuiElement::Kind kind, const Rect& rect, std::string_view text, int fontSize) {
    GuiElement& element = elements_.emplace_back();
    element.kind = kind;
    element.rect = rect;
    element.text = std::string(text);
    element.fontSize = fontSize;
    element.windowId = windowId_;
    return element;
}

bool Gui::Clicked(const Rect& screenRect, std::string_view caption) {
    const auto asked = std::find(pressesThisPass_.begin(), pressesThisPass_.end(), caption);
    if (asked != pressesThisPass_.end()) {
        // One request serves one control: a second control with the same caption in this pass
        // needs a request of its own.
        pressesThisPass_.erase(asked);
        return true;
    }
    // A press that begins on a control is the control's, not a drag of its window.
    if (mouseDown_ && screenRect.Contains(mouse_)) pressOnControl_ = true;
    // Pressed over the control and released over it.
    return mouseUp_ && screenRect.Contains(mouse_) && screenRect.Contains(pressedAt_);
}

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Gui& gui = Current();
    GuiElement& element = gui.Add(GuiElement::Kind::Label, gui.ToScreen(rect), text,
                                  style.fontSize > 0 ? style.fontSize : gui.skin_.labelFontSize);
    element.textColor = style.textColor;
    element.alignment = style.alignment;
}

bool Gui::Button(const Rect& rect, std::string_view caption) {
    Gui& gui = Current();
    const Rect onScreen = gui.ToScreen(rect);
    GuiElement& element = gui.Add(GuiElement::Kind::Button, onScreen, caption, gui.skin_.buttonFontSize);
    element.alignment = TextAnchor::MiddleCenter;
    return gui.Clicked(onScreen, caption);
}

bool Gui::Toggle(const Rect& rect, bool value, std::string_view caption) {
    Gui& gui = Current();
    const Rect onScreen = gui.ToScreen(rect);
    // The click is judged before the element is added, so the recorded state already shows the
    // flipped value in the pass of the click.
    const bool after = gui.Clicked(onScreen, caption) ? !value : value;
    GuiElement& element = gui.Add(GuiElement::Kind::Toggle, onScreen, caption, gui.skin_.toggleFontSize);
    element.alignment = TextAnchor::MiddleLeft;
    element.on = after;
    return after;
}

Rect Gui::Window(int id, const Rect& rect, const std::function<void(int id)>& body, std::string_view title) {
    Gui& gui = Current();
    Rect placed = rect;
    // The mouse's movement is added to the rectangle the caller passes in, so a drag builds up
    // only if the caller hands back the returned one. A movement of (5, 3) takes a window from
    // (100, 100) to (105, 97).
    if (gui.draggedWindow_ == id && gui.mouseHeld_) {
        const Vector2 moved = Input::MousePositionDelta();
        // The input's y grows upwards, the pass's downwards.
        placed.x += moved.x;
        placed.y -= moved.y;
    }
    GuiElement& element = gui.Add(GuiElement::Kind::Window, placed, title, gui.skin_.windowFontSize);
    // These fields are set before the body runs, since its controls may grow the vector and leave
    // this reference dangling.
    element.windowId = id;
    element.alignment = TextAnchor::UpperCenter;
    // The enclosing window's id and rectangle are put aside and restored after the body, so
    // controls that follow a nested window land in the outer one again.
    const int outerId = std::exchange(gui.windowId_, id);
    const Rect outerRect = std::exchange(gui.windowRect_, placed);
    if (body) body(id);
    gui.windowId_ = outerId;
    gui.windowRect_ = outerRect;
    return placed;
}

void Gui::DragWindow() {
    Gui& gui = Current();
    if (gui.windowId_ < 0) return;
    // The flag is raised by buttons and toggles already made in this pass, which is why this call
    // has to follow them. The window was placed before its body ran, so it starts to move in the
    // next pass.
    if (gui.mouseDown_ && !gui.pressOnControl_ && gui.windowRect_.Contains(gui.mouse_))
        gui.draggedWindow_ = gui.windowId_;
}

GuiSkin& Gui::Skin() {
    return Current().skin_;
}

std::vector<std::string> Gui::Labels() const {
    std::vector<std::string> labels;
    for (const GuiElement& element : elements_)
        if (element.kind == GuiElement::Kind::Label) labels.push_back(element.text);
    return labels;
}

bool Gui::HasButton(std::string_view caption) const {
    return std::any_of(elements_.begin(), elements_.end(), [&](const GuiElement& element) {
        // Toggles count as well, matching what a requested press can reach.
        return element.kind != GuiElement::Kind::Label && element.kind != GuiElement::Kind::Window &&
               element.text == caption;
    });
}

void Gui::PressButton(std::string caption) {
    pressesAsked_.push_back(std::move(caption));
}

}  // namespace engine
