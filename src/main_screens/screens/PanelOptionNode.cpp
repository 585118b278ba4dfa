#include "main_screens/screens/PanelOptionNode.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main_screens/screens/MenuMainHelpers.h"

namespace courtrover {

namespace {

// The selection mark of a toggle's button: its child image "ImageSelected" (its other children, the
// caption and the focus ring, are no mark).
engine::Image* SelectionImage(const engine::Button* button) {
    if (!button) return nullptr;
    engine::Transform* mark = button->GetTransform().Find(PanelOptionNodeToggle::kSelectedImage);
    return mark ? mark->Owner().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void PanelOptionNode::ShowBackground(bool shown) {
    if (imageBackground) imageBackground->SetEnabled(shown);
}

bool PanelOptionNode::BackgroundShown() const {
    return imageBackground && imageBackground->Enabled();
}

void PanelOptionNodeButton::SetLabel(const std::string& text) {
    if (labelButton) labelButton->SetText(text);
}

void PanelOptionNodeButton::AddChildren(PanelOptionNode& node) {
    engine::Transform& own = GetTransform();
    node.GetTransform().SetParent(own.Parent(), false);
    node.GetTransform().SetSiblingIndex(own.GetSiblingIndex() + 1);
    children.emplace_back(&node);
}

void PanelOptionNodeButton::RemoveAllChildren() {
    for (const auto& child : children) {
        if (!child) continue;
        child->GetTransform().SetParent(nullptr, false);
        engine::Destroy(child->Owner());
    }
    children.clear();
}

void PanelOptionNodeToggle::Awake() {
    DeselectAll();
}

void PanelOptionNodeToggle::Select(engine::Button* button) {
    DeselectAll();
    if (engine::Image* image = SelectionImage(button)) image->SetEnabled(true);
}

void PanelOptionNodeToggle::DeselectAll() {
    for (const auto& button : {buttonLeft, buttonMiddle, buttonRight})
        if (engine::Image* image = SelectionImage(button.Get())) image->SetEnabled(false);
}

bool PanelOptionNodeToggle::IsSelected(const engine::Button* button) {
    const engine::Image* image = SelectionImage(button);
    return image && image->Enabled();
}

void PanelOptionNodeLanguage::OnClicked() {
    mainmenu::Click();
    if (onClick) onClick(*this);
}

}  // namespace courtrover
