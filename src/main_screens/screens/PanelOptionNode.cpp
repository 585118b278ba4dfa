/*
 * Keeps the rows of an options list up to date: backgrounds, button labels, choice marks and the
 * debug rows for seasons and experiment keys. Set fills a debug row by storing its id or key,
 * looking up the current state and writing that as the button's label. A click changes the state
 * and writes the label anew. The experiment row also reads its label to find the next step, so
 * there the text is state as well as display.
 */
#include "main_screens/screens/PanelOptionNode.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "competition/SeasonsManager.h"
#include "competition/screens/PanelSeasonBadge.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineCobalt.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/MenuMainHelpers.h"
#include "ui/screens/MenuManager.h"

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
    // Each new row takes the place just below and pushes the earlier ones down: with this row at
    // 4, a first child lands at 5, then a second takes 5 and the first moves to 6.
    node.GetTransform().SetSiblingIndex(own.GetSiblingIndex() + 1);
    children.emplace_back(&node);
}

void PanelOptionNodeButton::RemoveAllChildren() {
    for (const auto& child : children) {
        if (!child) continue;
        // Detaching first takes the row out of the list at once, whenever Destroy gets round to
        // the object.
        child->GetTransform().SetParent(nullptr, false);
        engine::Destroy(child->Owner());
    }
    children.clear();
}

void PanelOptionNodeToggle::Awake() {
    DeselectAll();
}

void PanelOptionNodeToggle::Select(engine::Button* button) {
    // Clearing all marks first keeps at most one button selected; a null button leaves none.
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
    // An override shows as its bare value, such as "A", while a live value reads "COBALT (A)";
    // OnButtonClicked tells the two apart by that beginning.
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
    // The label's beginning picks the step: "COBALT (B)" matches the first entry and gives
    // "Control", whatever the live value, and "B" gives "C". "C" begins with none of the entries,
    // so it takes the reset branch and closes the cycle.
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

// Any season of the title data, a disabled one too (the manager's look-up finds only those in play).
SeasonConfiguration* PanelOptionNodeSeason::Season() const {
    SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    if (!seasons || !seasons->seasonsConfiguration) return nullptr;
    // Taken by reference, so the returned pointer leads into the manager's own list and a click
    // changes the stored season, not a copy.
    for (SeasonConfiguration& season : seasons->seasonsConfiguration->Seasons)
        if (season.ID == seasonID) return &season;
    return nullptr;
}

void PanelOptionNodeSeason::Set(const std::string& id, const std::string& name) {
    seasonID = id;
    if (labelSeason) labelSeason->SetText("\t" + name);
    // The look-up goes by seasonID, so it must follow the assignment. A season not found, or one
    // without a debug switch, reads "ENABLED".
    const SeasonConfiguration* season = Season();
    SetLabel(Label(season && season->debugDisabled && season->debugDisabled->value()));
}

void PanelOptionNodeSeason::OnButtonClicked() {
    mainmenu::Click();
    SeasonConfiguration* season = Season();
    if (!season || !season->debugDisabled) return;
    // Needs no null test: Season() has just found its entry through this manager.
    SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    auto& disabled = *season->debugDisabled;
    disabled.setValue(!disabled.value());
    SetLabel(Label(disabled.value()));
    // Runs whichever way the switch went, unlike the Reset below, which only a newly disabled
    // season gets.
    if (seasons->joinedSeason && seasons->joinedSeason->SeasonID == seasonID) seasons->joinedSeason.reset();
    if (disabled.value()) season->Reset();
    const MenuManager* menus = MenuManager::Current();
    if (menus && menus->MenuMain && menus->MenuMain->panelSeasonBadge)
        menus->MenuMain->panelSeasonBadge->ResetSeasonBadge();
}

void PanelOptionNodeLanguage::OnClicked() {
    mainmenu::Click();
    if (onClick) onClick(*this);
}

}  // namespace courtrover
