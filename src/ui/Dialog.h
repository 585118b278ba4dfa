#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

// Adds behaviour to a dialog's opening and closing from its template.
class DialogDelegate : public engine::Component {
public:
    virtual void OnMenuOpen() {}
    virtual void OnMenuClosing() {}
    virtual void OnMenuClosed() {}
};

// The generic popup: a header, a text, an optional picture and up to three buttons. Pushed as a popup and
// destroyed when its close animation ends.
class Dialog : public Menu {
public:
    // The translation keys a dialog template shows until the code that opens it sets others.
    struct Texts {
        std::string header, text, left, middle, right;
    };

    // Its layout, kept beside it: the generic template, with no texts.
    static const layout::Node& Layout();
    // The layout of a template of its own, showing those texts.
    static layout::Node Layout(std::string name, const Texts& texts);

    engine::Ref<engine::SceneObject> panelButtonLeft, panelButtonRight, panelButtonMiddle;
    engine::Ref<engine::Image> buttonImageLeft, buttonImageRight, buttonImageMiddle;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> labelHeader, labelTitle;
    engine::Ref<engine::Text> labelButtonLeft, labelButtonRight, labelButtonMiddle;
    engine::Ref<engine::RectTransform> contentRect;
    std::function<void(Dialog&)> onLeftButton, onRightButton, onMiddleButton;
    std::function<void(Dialog&)> onDialogClosing, onDialogClosed;
    bool dontCloseOnButtonClick = false;
    bool dontCloseOnLeftClick = false, dontCloseOnRightClick = false, dontCloseOnMiddleClick = false;
    // The close action (close button, back key) acts as this button; tested in this order.
    bool onCloseIsLeft = false, onCloseIsRight = false, onCloseIsMiddle = false;
    engine::Ref<DialogDelegate> dialogDelegate;
    std::string reason;

    virtual void OnLeftButtonClicked();
    void OnRightButtonClicked();
    void OnMiddleButtonClicked();
    void OnCloseClicked();

    void OnMenuClosing() override;
    void OnMenuOpen() override;
    void OnMenuClosed() override;

private:
    void Clicked(bool dontCloseThis, const std::function<void(Dialog&)>& callback);
};

// The older two-button dialog with an image and plain texts.
class DialogImageAndText : public Menu {
public:
    engine::Ref<engine::SceneObject> panelButtonLeft, panelButtonRight, panelSubHeader, panelImage, panelText;
    engine::Ref<engine::Text> labelImageText, labelText, labelSubHeader, labelTitle, labelButtonLeft,
        labelButtonRight;
    engine::Ref<engine::Image> buttonImageLeft, buttonImageRight, image, bigImage;
    std::function<void()> onLeftButton, onRightButton;
    bool closeOnLeftButtonClicked = true;
    bool closeOnRightButtonClicked = true;

    void Awake() override;
    void OnLeftButtonClicked();
    void OnRightButtonClicked();
    void OnMenuOpen() override;
    void OnMenuClosed() override;
};

// The check mark of a do-not-show-again toggle on one dialog template.
class DialogPinnacle : public engine::Component {
public:
    engine::Ref<engine::Image> imageToggle;
};

}  // namespace courtrover
