/*
 * Builds a row for each held hoop pack when the tab is shown and passes the rows' clicks to the
 * panel, which opens packs, shows their details and asks for new ones. Pack data stays in
 * HoopPackManager: rows keep just their hoop type and read the rest again on Refresh. The panel's
 * serverInProgress flag lets one opening, renewal or simulation run at a time, and it is cleared
 * in that action's callback. The missions popup is made unresponsive meanwhile, and the badges are
 * updated afterwards.
 */
#include "goals/screens/PanelHoopPacks.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "goals/screens/PopupMissions.h"
#include "shop/HoopPack.h"
#include "shop/HoopPackManager.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

// The order here is the order of the rows in the tab; a type left out gets no row even when its
// pack is held.
constexpr HoopType kHoopTypes[] = {HoopType::Score, HoopType::Pointer2, HoopType::Pointer3, HoopType::Dunk};

// Null while the manager is not awake, so callers test the result before use.
HoopPackManager* Manager() {
    return HoopPackManager::InstanceIfAwake();
}

}  // namespace

// Type and owner have to be in place first: Refresh looks the pack up by type, and the click
// handlers do nothing without an owner.
void PanelHoopPackNode::Set(HoopType type, PanelHoopPacks& panel) {
    hoopType = type;
    owner = &panel;
    Refresh();
}

// Without a manager or a held pack the row keeps what it showed before, buttons included. Progress
// joins the pack's count with the manager's requirement, so 7 hoops shot of 10 read "7/10".
void PanelHoopPackNode::Refresh() {
    const HoopPackManager* manager = Manager();
    const HoopPack* pack = manager ? manager->GetHoopPack(hoopType) : nullptr;
    if (!pack) return;
    if (labelName) labelName->SetText(pack->DisplayName);
    if (labelProgress)
        labelProgress->SetText(std::to_string(pack->HoopsShot) + "/" +
                               std::to_string(manager->GetHoopsRequired(hoopType)));
    // When no sprite is found, the picture already on the row stays.
    if (imagePack)
        if (auto sprite = HoopPackManager::GetHoopPackSprite(hoopType))
            imagePack->SetSprite(std::move(sprite));
    // The two buttons exclude each other: a redeemable pack offers redeeming, any other offers
    // simulating, and a production build hides the latter altogether.
    const bool redeemable = manager->GetPackState(hoopType) == HoopPackState::Redeemable;
    if (buttonRedeem) buttonRedeem->Owner().SetActive(redeemable);
    if (buttonSimulate) buttonSimulate->SetActive(!redeemable && !GameEngine::IsProductionBuild());
}

void PanelHoopPackNode::OnRedeemClicked() {
    if (owner) owner->OnRedeemPackClicked(hoopType);
}

void PanelHoopPackNode::OnSimulateClicked() {
    if (owner) owner->OnSimulateCompleteClicked(hoopType);
}

void PanelHoopPackNode::OnInfoClicked() {
    // Hands over the picture the row shows now, so the popup does not look it up again.
    if (owner) owner->OnPackInfoClicked(hoopType, imagePack ? imagePack->GetSprite() : nullptr);
}

bool PanelHoopPacks::IsEligibile() {
    return HoopPackManager::IsEligible();
}

// Collects the rows from the scroll content on each call instead of keeping a list, and skips
// children without the row component. The result is a separate vector, so a caller may destroy the
// rows while going through it.
std::vector<PanelHoopPackNode*> PanelHoopPacks::Views() const {
    std::vector<PanelHoopPackNode*> views;
    if (!scrollContent) return views;
    for (engine::Transform* child : scrollContent->Children())
        if (auto* view = child->Owner().GetComponent<PanelHoopPackNode>()) views.push_back(view);
    return views;
}

void PanelHoopPacks::Show(bool show) {
    MissionsSidePanel::Show(show);
    // Old rows go before the checks below, so hiding the tab empties it and showing it twice does
    // not double the rows. Immediate destruction keeps them from standing beside the new ones.
    for (PanelHoopPackNode* view : Views())
        engine::DestroyImmediate(view->Owner());
    const HoopPackManager* manager = Manager();
    if (!show || !manager || !scrollContent) return;
    for (HoopType type : kHoopTypes) {
        // A type with no held pack gets no row.
        if (!manager->GetHoopPack(type)) continue;
        LayoutBuilder::Build(PanelHoopPackNode::Layout(), scrollContent.Get())
            .GetComponent<PanelHoopPackNode>()
            ->Set(type, *this);
    }
    PlayEntryAnimation();
}

int32_t PanelHoopPacks::GetBadgeValue() {
    const HoopPackManager* manager = Manager();
    return manager ? manager->GetRedeemablePacksCount() : 0;
}

void PanelHoopPacks::OnPackInfoClicked(HoopType hoopType, std::shared_ptr<engine::Sprite> packSprite) {
    // Tested before the click sound, so a tap during a running action is silent.
    if (popupMissions && popupMissions->IsPerformingAction()) return;
    GameEngineAudio::ClickIfAwake();
    const HoopPackManager* manager = Manager();
    const HoopPack* pack = manager ? manager->GetHoopPack(hoopType) : nullptr;
    if (!pack || !popupMissions) return;
    popupMissions->ShowPackInfo(std::move(packSprite), pack->DisplayName,
                                static_cast<int32_t>(pack->Content.size()), pack->MaxCurrencyCN,
                                pack->MaxCurrencyGM, pack->Hint);
}

// Opens the pack only when it is redeemable and nothing else runs. The flag and the popup's lock
// are set before the opening starts, so a second tap is refused, and both are released in the
// callback.
void PanelHoopPacks::OnRedeemPackClicked(HoopType hoopType) {
    GameEngineAudio::ClickIfAwake();
    const HoopPackManager* manager = Manager();
    MenuManager* menus = MenuManager::Current();
    if (!manager || serverInProgress || manager->GetPackState(hoopType) != HoopPackState::Redeemable ||
        !menus)
        return;
    const HoopPack* pack = manager->GetHoopPack(hoopType);
    serverInProgress = true;
    if (popupMissions) {
        popupMissions->lockRefresh = true;
        popupMissions->SetInteractable(false);
    }
    // The panel may be destroyed before the callback runs; the reference is tested there, which a
    // plain this would not allow.
    engine::Ref<PanelHoopPacks> self(this);
    menus->ShowPopupPackOpen(
        *pack,
        [self](bool) {
            if (!self) return;
            if (self->popupMissions) {
                self->popupMissions->lockRefresh = false;
                self->popupMissions->SetInteractable(true);
            }
            // Has to be cleared before TryRefresh, which refuses while the flag is set. If a
            // renewal starts, its own callback redraws the rows and updates the badges; otherwise
            // both happen here.
            self->serverInProgress = false;
            if (self->TryRefresh(false)) return;
            self->RefreshViews();
            self->OnUpdateBadges();
        },
        true, 0, true);
}

bool PanelHoopPacks::TryRefresh(bool forceNew) {
    HoopPackManager* manager = Manager();
    if (serverInProgress || !manager || !manager->CanAnyHoopPackRefresh()) return false;
    serverInProgress = true;
    ShowServerUpdating(true);
    engine::Ref<PanelHoopPacks> self(this);
    // Shared by success and failure: either way the flag is released and the rows are redrawn, but
    // the badges are updated only after success.
    const auto done = [self](bool success) {
        if (!self) return;
        self->serverInProgress = false;
        self->ShowServerUpdating(false);
        self->RefreshViews();
        if (success) self->OnUpdateBadges();
    };
    manager->EnsureHoopPack(
        forceNew, [done] { done(true); }, [done] { done(false); });
    return true;
}

void PanelHoopPacks::OnSimulateCompleteClicked(HoopType hoopType) {
    GameEngineAudio::ClickIfAwake();
    HoopPackManager* manager = Manager();
    // The production check is repeated here, so hiding the button is not the only thing that keeps
    // simulation out of such builds.
    if (!manager || manager->GetPackState(hoopType) == HoopPackState::Redeemable || serverInProgress ||
        GameEngine::IsProductionBuild())
        return;
    serverInProgress = true;
    if (popupMissions) popupMissions->lockRefresh = true;
    ShowServerUpdating(true);
    engine::Ref<PanelHoopPacks> self(this);
    manager->SimulateComplete(hoopType, [self] {
        if (!self) return;
        self->RefreshViews();
        if (self->popupMissions) self->popupMissions->lockRefresh = false;
        self->serverInProgress = false;
        self->ShowServerUpdating(false);
        self->OnUpdateBadges();
    });
}

void PanelHoopPacks::OnUpdateBadges() {
    if (popupMissions) popupMissions->UpdateBadges();
}

// Showing the notice also closes the popup's replace and prize information and blocks its input;
// hiding it gives input back but does not reopen either.
void PanelHoopPacks::ShowServerUpdating(bool show) {
    if (panelUpdating) panelUpdating->SetActive(show);
    if (!popupMissions) return;
    if (show) {
        popupMissions->ShowReplaceInfo(false);
        popupMissions->ShowPrizeInfo(false);
    }
    popupMissions->SetInteractable(!show);
}

void PanelHoopPacks::RefreshViews() {
    for (PanelHoopPackNode* view : Views())
        view->Refresh();
}

}  // namespace courtrover
