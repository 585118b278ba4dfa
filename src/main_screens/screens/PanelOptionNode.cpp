#include "main_screens/screens/PanelOptionNode.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineCobalt.h"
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

void PanelOptionNodeSegment::Set(const std::string& key) {
    segment = key;
    if (labelSegment) labelSegment->SetText("\t" + key);
    const GameEngineCobalt* cobalt = GameEngineCobalt::InstanceIfAwake();
    const auto override = cobalt ? cobalt->GetDebugOverride(key) : std::nullopt;
    SetLabel(override ? override->Value : GetCobaltSegmentText());
}

std::string PanelOptionNodeSegment::GetCobaltSegmentText() const {
    const GameEngineCobalt* cobalt = GameEngineCobalt::InstanceIfAwake();
    return "COBALT (" + (cobalt ? cobalt->GetSegment(segment, "Control", true) : std::string("Control")) +
           ")";
}

void PanelOptionNodeSegment::OnButtonClicked() {
    mainmenu::Click();
    GameEngineCobalt* cobalt = GameEngineCobalt::InstanceIfAwake();
    if (!cobalt || !labelButton) return;
    static constexpr std::pair<const char*, const char*> kSteps[] = {
        {"COBALT", "Control"}, {"Control", "A"}, {"A", "B"}, {"B", "C"}};
    const std::string label = labelButton->GetText();
    const auto step = std::find_if(std::begin(kSteps), std::end(kSteps),
                                   [&](const auto& entry) { return label.rfind(entry.first, 0) == 0; });
    if (step != std::end(kSteps)) {
        cobalt->SetDebugOverride(segment, step->second);
        SetLabel(step->second);
    } else {
        cobalt->ResetDebugOverride(segment);
        SetLabel(GetCobaltSegmentText());
    }
    cobalt->SaveDebugOverrides();
}

void PanelOptionNodeLanguage::OnClicked() {
    mainmenu::Click();
    if (onClick) onClick(*this);
}

}  // namespace courtrover
