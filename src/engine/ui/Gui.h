#pragma once

// The immediate-mode interface: components make labels, buttons, toggles and windows from their OnGUI,
// once a frame as drawing begins, and nothing of it persists but what the caller keeps (a window's place,
// a toggle's value). Each pass is recorded as a list of elements: the window backend draws them over the
// canvas interface, headless runs and tests read them, and tests or automated play press a button by its
// caption.
//
// Rectangles are screen pixels from the top left, as the pass lays things out; the mouse is read in the
// same frame. Inside a window's body, rectangles are relative to the window.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// How a label draws its text; a font size of 0 takes the skin's.
struct GuiStyle {
    int fontSize = 0;
    Color textColor = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// The font sizes the controls draw with, changed by the code that draws them.
struct GuiSkin {
    int labelFontSize = 14;
    int buttonFontSize = 14;
    int toggleFontSize = 14;
    int windowFontSize = 14;
};

struct GuiElement {
    enum class Kind { Label, Button, Toggle, Window };
    Kind kind = Kind::Label;
    // On the screen, from its top left.
    Rect rect;
    std::string text;
    int fontSize = 0;
    Color textColor = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    // A toggle's value as drawn.
    bool on = false;
    // The window it is drawn in (its own id for a window), or −1.
    int windowId = -1;
};

class Gui {
public:
    Gui();
    ~Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // The running engine's.
    static Gui& Current();

    // ---- drawing, from OnGUI
    static void Label(const Rect& rect, std::string_view text, const GuiStyle& style = {});
    // Whether it was clicked: the mouse pressed and released over it, or a press asked for by its caption.
    static bool Button(const Rect& rect, std::string_view caption);
    // The value after this pass: flipped by a click, as a button is.
    static bool Toggle(const Rect& rect, bool value, std::string_view caption);
    // Draws a window and, inside it, what its body makes (rectangles relative to the window); answers where
    // the window is after this pass, which the caller keeps for the next one.
    static Rect Window(int id, const Rect& rect, const std::function<void(int id)>& body,
                       std::string_view title);
    // From a window's body, after its controls: the window follows the mouse dragged from a place inside it
    // that no control took.
    static void DragWindow();
    static GuiSkin& Skin();

    // ---- reading, between passes
    // The last pass's elements, in the order made.
    const std::vector<GuiElement>& Elements() const { return elements_; }
    // The texts of the last pass's labels, in order.
    std::vector<std::string> Labels() const;
    bool HasButton(std::string_view caption) const;
    // The next pass's first button (or toggle) with that caption reports a click; a press that finds none
    // in that pass is dropped.
    void PressButton(std::string caption);

private:
    void BeginPass();
    GuiElement& Add(GuiElement::Kind kind, const Rect& rect, std::string_view text, int fontSize);
    bool Clicked(const Rect& screenRect, std::string_view caption);
    Rect ToScreen(const Rect& rect) const;

    std::vector<GuiElement> elements_;
    GuiSkin skin_;
    std::vector<std::string> pressesAsked_;
    std::vector<std::string> pressesThisPass_;
    // The mouse in this pass, from the top left.
    Vector2 mouse_;
    bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
    // Whether this pass's mouse press began on a control.
    bool pressOnControl_ = false;
    Vector2 pressedAt_;
    // The window being drawn (its screen rectangle), or none.
    int windowId_ = -1;
    Rect windowRect_;
    int draggedWindow_ = -1;
};

}  // namespace engine
