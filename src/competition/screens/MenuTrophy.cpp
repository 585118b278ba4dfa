/*
 * Fills the trophy screen with one node per trophy, spread over frames, and previews the chosen
 * one. Opening sorts the trophies into a queue of IDs, and each Update then builds a node into the
 * seasonal or the normal panel; the first owned trophy built becomes the selection. A node keeps
 * just its trophy's ID and asks the TrophyManager for the rest, while the selection lives in the
 * screen, where nodes read it back through the MenuManager. Closing marks the trophies as viewed,
 * and once closed the screen drops its queue and nodes.
 */
#include "competition/screens/MenuTrophy.h"

#include <algorithm>
#include <optional>

#include "competition/TrophyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Dereferenced without a check, so the manager must exist before any node or screen method here
// runs.
TrophyManager& Trophies() {
    return *TrophyManager::Instance();
}

// The placeholder of the rarity's card until the build has card art: common, rare, epic, legendary, mythical.
engine::Color RarityColour(const TrophyEntry& trophy) {
    using namespace layout;
    static constexpr engine::Color kColours[] = {
        palette::kPanelLight, palette::kBlue, {0.58f, 0.30f, 0.86f, 1}, palette::kGold, palette::kRed};
    const int32_t rarity = trophy.trophySetting ? trophy.trophySetting->Rarity : 0;
    // A trophy without a setting counts as 0, and values outside the table take the first colour
    // too: 3 gives gold, 7 gives the plain panel colour.
    return rarity >= 1 && rarity <= 4 ? kColours[rarity] : kColours[0];
}

MenuTrophy* Screen() {
    MenuManager* menus = MenuManager::Current();
    return menus ? menus->MenuTrophy.Get() : nullptr;
}

void DestroyChildren(const engine::Ref<engine::Transform>& panel) {
    if (!panel) return;
    // Copied first, because destroying a child at once changes the list that would otherwise be
    // walked.
    const std::vector<engine::Transform*> children(panel->Children().begin(), panel->Children().end());
    for (engine::Transform* child : children)
        engine::DestroyImmediate(child->Owner());
}

}  // namespace

// ---- node ----

const TrophyEntry* TrophyNode::Trophy() const {
    return Trophies().GetTrophyConfigurationWithID(trophyID);
}

// Sets what stays fixed while the node lives; lock and selection belong to UpdateNode, which needs
// the trophyID stored here and so must run afterwards. A count of 0 is hidden even when showCount
// is set.
void TrophyNode::SetPreview(const TrophyEntry& trophy, bool showCount) {
    trophyID = trophy.TrophyID;
    const TrophyManager& trophies = Trophies();
    Show(imageBadgeNew, trophies.IsNew(trophy));
    if (imageCard)
        if (auto* card = imageCard->GetComponent<engine::Graphic>()) card->SetColor(RarityColour(trophy));
    SetText(labelTrophyName, trophy.GetDisplayName());
    const int32_t amount = trophies.Amount(trophy);
    SetText(labelCount, "X" + std::to_string(amount));
    if (labelCount) labelCount->Owner().SetActive(showCount && amount != 0);
}

void TrophyNode::UpdateNode() {
    const TrophyEntry* trophy = Trophy();
    if (!trophy) return;
    const TrophyManager& trophies = Trophies();
    if (trophies.IsOwning(*trophy)) {
        SetLocked(false);
        // The new mark stays until the screen closes, even once the trophy has been chosen.
        if (trophies.IsNew(*trophy)) Show(imageBadgeNew, true);
    } else {
        SetLocked(true);
    }
    const MenuTrophy* screen = Screen();
    const TrophyNode* selected = screen ? screen->SelectedNode() : nullptr;
    // Compared by ID, so without a screen or a selection the frame is simply taken off.
    SetSelected(selected && selected->trophyID == trophyID);
}

void TrophyNode::SetLocked(bool locked) {
    isLocked = locked;
    Show(imageLocked, locked);
    if (labelTrophyName)
        labelTrophyName->SetColor(locked ? engine::Color{0.7f, 0.7f, 0.7f, 1} : engine::Color{1, 1, 1, 1});
}

void TrophyNode::SetSelected(bool selected) {
    Show(imageSelected, selected);
}

// ---- screen ----

std::vector<TrophyNode*> MenuTrophy::Nodes() const {
    std::vector<TrophyNode*> nodes;
    for (const auto* panel : {&panelSeasonal, &panelNormal})
        if (*panel)
            for (engine::Transform* child : (*panel)->Children())
                if (auto* node = child->Owner().GetComponent<TrophyNode>()) nodes.push_back(node);
    return nodes;
}

// Clears the last visit's preview. It stays hidden until BuildNext reaches an owned trophy, so a
// player who owns none sees no preview at all.
void MenuTrophy::OnMenuOpen() {
    Menu::OnMenuOpen();
    selected_ = nullptr;
    Show(imageTrophy, false);
    if (labelTrophyName) labelTrophyName->Owner().SetActive(false);
    if (labelCollectDate) labelCollectDate->Owner().SetActive(false);
    SetText(labelCollected, std::to_string(Trophies().CountCollectedTrophies()));
    SetText(labelLocked, std::to_string(Trophies().CountLockedTrophies()));
    SelectFirst();
}

// Selects nothing itself: it empties both panels and queues the work, and BuildNext makes the
// selection later.
void MenuTrophy::SelectFirst() {
    DestroyChildren(panelNormal);
    DestroyChildren(panelSeasonal);
    const TrophyManager& trophies = Trophies();
    std::vector<const TrophyEntry*> shown = trophies.GetPresentableTrophies();
    // Owned trophies come first, each group in index order. With A locked at index 0, B owned at 2
    // and C owned at 1, the order is C, B, A, and C gets selected.
    std::ranges::stable_sort(shown, [&trophies](const TrophyEntry* left, const TrophyEntry* right) {
        const bool leftOwned = trophies.IsOwning(*left);
        if (leftOwned != trophies.IsOwning(*right)) return leftOwned;
        return trophies.GetTrophyIndex(left->TrophyID) < trophies.GetTrophyIndex(right->TrophyID);
    });
    pending_.clear();
    // IDs are kept instead of pointers because building takes many frames; BuildNext looks each
    // one up again and skips those no longer found.
    for (const TrophyEntry* trophy : shown)
        pending_.push_back(trophy->TrophyID);
    next_ = 0;
    selectionDone_ = false;
    building_ = true;
    Show(panelSeasonsComingSoon, false);
}

void MenuTrophy::Update() {
    Menu::Update();
    if (building_) BuildNext();
}

// One node a frame; a trophy that cannot be shown is passed over within the same frame.
void MenuTrophy::BuildNext() {
    const TrophyManager& trophies = Trophies();
    while (next_ < pending_.size()) {
        // The index moves on before the checks, so a skipped trophy cannot hold up the queue.
        const TrophyEntry* trophy = trophies.GetTrophyConfigurationWithID(pending_[next_++]);
        if (!trophy || !trophies.IsEligible(*trophy)) continue;
        const bool seasonal = trophy->trophySetting && trophy->trophySetting->IsSeasonal;
        engine::Transform* panel = (seasonal ? panelSeasonal : panelNormal).Get();
        if (!panel) continue;
        auto* node = LayoutBuilder::Build(TrophyNodeLayout(), panel).GetComponent<TrophyNode>();
        node->SetPreview(*trophy, true);
        node->UpdateNode();
        // The handler holds Refs and tests both, since the node can be destroyed while the
        // subscription still exists.
        engine::Ref<MenuTrophy> self(this);
        engine::Ref<TrophyNode> tapped(node);
        if (node->button)
            node->button->onClick.Subscribe(this, [self, tapped] {
                if (self && tapped) self->OnTrophyClicked(tapped.Get());
            });
        // The first UpdateNode ran before this node was selected, so a second one is needed to
        // show its frame.
        if (!selectionDone_ && trophies.IsOwning(*trophy)) {
            OnTrophySelected(node);
            node->UpdateNode();
            selectionDone_ = true;
        }
        return;
    }
    building_ = false;
    // Decided only when the queue is used up; earlier, an empty seasonal panel could just mean its
    // nodes are still to come.
    if (panelSeasonal && panelSeasonal->Children().empty()) Show(panelSeasonsComingSoon, true);
}

void MenuTrophy::OnTrophySelected(TrophyNode* node) {
    if (!node || selected_.Get() == node) return;
    selected_ = node;
    UpdatePreview();
}

void MenuTrophy::UpdatePreview() {
    const TrophyNode* node = selected_.Get();
    const TrophyEntry* trophy = node ? node->Trophy() : nullptr;
    if (!trophy) return;
    Show(imageTrophy, true);
    if (labelTrophyName) labelTrophyName->Owner().SetActive(true);
    // Hidden first, so that a trophy with no readable collection date does not keep the date of
    // the one shown before.
    if (labelCollectDate) labelCollectDate->Owner().SetActive(false);
    SetText(labelTrophyName, trophy->GetDisplayName() + "\n" + GameEngineLocalization::Translate("TROPHY"));
    const auto first = trophy->trophy && trophy->trophy->First
                           ? engine::DateTime::ParseIso8601(*trophy->trophy->First)
                           : std::nullopt;
    if (!first || !labelCollectDate) return;
    labelCollectDate->Owner().SetActive(true);
    SetText(labelCollectDate,
            GameEngineLocalization::Translate("COLLECTED: {0}", first->ToString("dd/MM/yyyy")));
}

// A tap on a locked trophy does nothing, not even the click sound. After a valid one every node is
// updated, so the previous choice loses its frame.
void MenuTrophy::OnTrophyClicked(TrophyNode* node) {
    const TrophyEntry* trophy = node ? node->Trophy() : nullptr;
    if (!trophy || !Trophies().IsOwning(*trophy)) return;
    GameEngineAudio::ClickIfAwake();
    OnTrophySelected(node);
    for (TrophyNode* each : Nodes())
        each->UpdateNode();
}

void MenuTrophy::OnMenuClosing() {
    Menu::OnMenuClosing();
    // Done on closing rather than on opening, or the nodes would find no trophy new while they are
    // being built.
    Trophies().MarkAllAsViewed();
}

void MenuTrophy::OnMenuClosed() {
    Menu::OnMenuClosed();
    Release();
}

// Stops the building as well as emptying the panels; otherwise a later Update could add nodes to a
// closed screen.
void MenuTrophy::Release() {
    pending_.clear();
    next_ = 0;
    building_ = false;
    selected_ = nullptr;
    DestroyChildren(panelNormal);
    DestroyChildren(panelSeasonal);
}

void MenuTrophy::OnReloginRequested() {
    Menu::OnReloginRequested();
    Back();
}

void MenuTrophy::OnBackClicked() {
    GameEngineAudio::ClickIfAwake();
    Back();
}

}  // namespace courtrover
