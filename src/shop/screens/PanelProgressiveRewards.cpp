/*
 * Polls the video-reward ladder and turns each reading into label, button, badge and popup state.
 * Awake must bind the invoke name before StartUpdating schedules it; from then on UpdateTime runs
 * every half second until StopUpdating. Every step reads the ladder afresh through Current, so the
 * one thing remembered between ticks is updateDates, the history that CanUpdateShop and
 * TryShopUpdate use to space out their requests.
 */
#include "shop/screens/PanelProgressiveRewards.h"

#include "competition/Badge.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "shop/ShopManager.h"
#include "shop/screens/PopupProgressiveRewards.h"

namespace courtrover {

// The index counts from zero: with 2 offers taken, the untaken offer at index 2 is Current because
// 2 < 2 fails, and the one at index 3 is Future because 2 < 3 holds.
ProgressiveRewardsNodeState ProgressiveRewardsStateOf(bool redeemed, size_t index, size_t redeemedCount) {
    if (redeemed) return ProgressiveRewardsNodeState::Redeemed;
    return redeemedCount < index ? ProgressiveRewardsNodeState::Future : ProgressiveRewardsNodeState::Current;
}

namespace {

void Show(const engine::Ref<engine::Transform>& panel, bool show) {
    if (panel) panel->Owner().SetActive(show);
}

// The ladder as the shop manager holds it.
PanelProgressiveRewards::Ladder ShopManagerLadder() {
    PanelProgressiveRewards::Ladder shown;
    if (!ShopManager::IsAwake()) return shown;
    const ShopManager& manager = *ShopManager::Instance();
    shown.updating = manager.isUpdating;
    const auto& shop = manager.Shops ? manager.Shops->ProgressiveVideoRewards : nullptr;
    // Without a ladder refreshSeconds keeps its -1, which UpdateTime takes as a refresh that is
    // due, so the entry goes on asking for an update.
    if (!shop) return shown;
    shown.exists = true;
    shown.refreshSeconds = shop->RefreshTimeRemaining();
    for (const auto& offer : shop->Items) {
        if (offer && !shop->IsItemRedeemed(*offer, false)) ++shown.offersNotTaken;
    }
    return shown;
}

}  // namespace

void PanelProgressiveRewards::Awake() {
    BindInvoke("UpdateTime", [this] { UpdateTime(); });
}

PanelProgressiveRewards::Ladder PanelProgressiveRewards::Current() const {
    return ladder ? ladder() : ShopManagerLadder();
}

void PanelProgressiveRewards::StartUpdating() {
    // Forgetting earlier requests resets the back-off, so a due refresh can be requested in the
    // UpdateTime call below.
    updateDates.clear();
    InvokeRepeating("UpdateTime", kUpdatePeriod, kUpdatePeriod);
    UpdateTime();
}

void PanelProgressiveRewards::StopUpdating() {
    CancelInvoke("UpdateTime");
}

void PanelProgressiveRewards::UpdateTime() {
    const Ladder shown = Current();
    if (shown.refreshSeconds <= 0) {
        if (labelTime) labelTime->SetText(GameEngineLocalization::Translate("UPDATING"));
        if (button) button->SetInteractable(false);
        if (popupProgressiveRewards) popupProgressiveRewards->ShowUpdating(true);
        if (CanUpdateShop()) TryShopUpdate();
    } else {
        ShowRemaining(shown.refreshSeconds);
    }
    // Read back after both branches, so the popup repeats whatever the label now says, the
    // countdown or the "UPDATING" text.
    if (popupProgressiveRewards && labelTime) popupProgressiveRewards->SetResetTime(labelTime->GetText());
    UpdateAvailable();
}

void PanelProgressiveRewards::ShowRemaining(int32_t seconds) {
    if (labelTime)
        labelTime->SetText(GameEngineMisc::SecondsToRemainingTimeStringShortNoSeparators(seconds, "NOW"));
    if (button) button->SetInteractable(true);
}

void PanelProgressiveRewards::OnShopUpdated() {
    const Ladder shown = Current();
    if (!shown.exists) return;
    // A ladder that is still due leaves the label and the button as UpdateTime last set them.
    if (shown.refreshSeconds > 0) ShowRemaining(shown.refreshSeconds);
    UpdateAvailable();
}

void PanelProgressiveRewards::UpdateAvailable() {
    const Ladder shown = Current();
    // Untaken offers don't count as available once the refresh is due, although the badge still
    // gets their number.
    const bool available = shown.offersNotTaken > 0 && shown.refreshSeconds > 0;
    if (badge) badge->Set(shown.offersNotTaken, "", true);
    Show(panelAvailable, available);
    Show(panelUnavailable, !available);
}

// The wait grows with the history's length: 3.5 s after the first and second request, 15 s after
// the third to fifth, 45 s from the sixth on.
double PanelProgressiveRewards::BackOffSeconds(size_t requests) {
    if (requests == 0) return 0;
    if (requests <= 2) return 3.5;
    if (requests <= 5) return 15;
    return 45;
}

bool PanelProgressiveRewards::CanUpdateShop() const {
    // An update in flight blocks another one however long ago the last request was made.
    if (Current().updating) return false;
    if (updateDates.empty()) return true;
    const double since = (engine::Time::Now() - updateDates.back()).TotalSeconds();
    return since >= BackOffSeconds(updateDates.size());
}

void PanelProgressiveRewards::TryShopUpdate() {
    if (requestShopUpdate) {
        requestShopUpdate();
    } else if (ShopManager::IsAwake()) {
        ShopManager::Instance()->UpdateShop([] {});
    }
    updateDates.push_back(engine::Time::Now());
    // Drops the oldest date at the eleventh entry. The limit must stay above 5, or the size could
    // never reach the 45 s step of BackOffSeconds.
    if (updateDates.size() > kKeptUpdateDates) updateDates.erase(updateDates.begin());
}

}  // namespace courtrover
