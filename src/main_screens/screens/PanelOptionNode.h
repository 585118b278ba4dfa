#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace courtrover {

// The rows of the options list. A header starts a section; every other row is a PanelOptionNode, whose
// background the list turns on for every other row of its section.

// A section's header; the list's alternation starts again below it.
class PanelOptionHeader : public engine::Component {};

class PanelOptionNode : public engine::Component {
public:
    engine::Ref<engine::Image> imageBackground;
    engine::Ref<engine::Text> labelHeader;

    void ShowBackground(bool shown);
    bool BackgroundShown() const;
};

// A row with one button; the rows it owns stand directly below it.
class PanelOptionNodeButton : public PanelOptionNode {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> labelButton;
    std::vector<engine::Ref<PanelOptionNode>> children;

    void SetLabel(const std::string& text);
    // Moves the row directly below this one, so rows added one after the other stand in reverse order.
    void AddChildren(PanelOptionNode& node);
    void RemoveAllChildren();
};

// A choice of two or three buttons; a button is selected when the image among its children is enabled.
class PanelOptionNodeToggle : public PanelOptionNode {
public:
    static constexpr const char* kSelectedImage = "ImageSelected";
    engine::Ref<engine::Button> buttonLeft;
    engine::Ref<engine::Button> buttonMiddle;
    engine::Ref<engine::Button> buttonRight;

    void Awake() override;
    void Select(engine::Button* button);
    void DeselectAll();
    static bool IsSelected(const engine::Button* button);
};

class PanelOptionNodeSlider : public PanelOptionNode {
public:
    engine::Ref<engine::Slider> slider;
};

struct SeasonConfiguration;

// One season of the debug page: its button switches the season off for this device and on again.
class PanelOptionNodeSeason : public PanelOptionNodeButton {
public:
    static constexpr const char* kTemplate = "PanelOptionNodeSeason";

    engine::Ref<engine::Text> labelSeason;
    std::string seasonID;

    void Set(const std::string& id, const std::string& name);
    // Switches the season's debug disabling: a joined season of it is forgotten, a disabled one takes its
    // title data's dates back, and the menu's season badge is drawn again.
    void OnButtonClicked();
    static const char* Label(bool disabled) { return disabled ? "DISABLED" : "ENABLED"; }

private:
    SeasonConfiguration* Season() const;
};

class PanelOptionNodeText : public PanelOptionNode {
public:
    engine::Ref<engine::Text> labelValue;
};

// One experiment key of the debug page: its button steps this device's override of the key.
class PanelOptionNodeSegment : public PanelOptionNodeButton {
public:
    static constexpr const char* kTemplate = "PanelOptionNodeSegment";

    engine::Ref<engine::Text> labelSegment;
    std::string segment;

    void Set(const std::string& key);
    // From the live value through "Control", "A", "B" and "C" back to the live value.
    void OnButtonClicked();
    // "COBALT (" + the key's value + ")".
    std::string GetCobaltSegmentText() const;
};

// One language of the picker.
class PanelOptionNodeLanguage : public PanelOptionNode {
public:
    engine::Ref<engine::Text> labelLanguage;
    engine::Ref<engine::SceneObject> imageSelectedFrame;
    engine::Ref<engine::SceneObject> imageSelectedButton;
    std::function<void(PanelOptionNodeLanguage&)> onClick;

    void OnClicked();
};

}  // namespace courtrover
