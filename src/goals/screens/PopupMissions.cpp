#include "goals/screens/PopupMissions.h"

#include "account/PlayerAccount.h"
#include "account/PlayerAccountTitleDataMissionsConfiguration.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "goals/MissionsManager.h"
#include "goals/screens/PanelMissions.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

void PopupMissions::OnMenuOpened() {
    Menu::OnMenuOpened();
    activeTab.clear();
    initialTab = "Missions";
    lockRefresh = false;
    SetInteractable(true);
    ShowReplaceInfo(false);
    // The opener's tab is taken only when the popup has it; the missions tab is the one it has.
    if (firstTab == "Missions") initialTab = firstTab;
    activeTab = initialTab;
    if (panelMissions) panelMissions->Show(true);
}

void PopupMissions::OnMenuClosing() {
    Menu::OnMenuClosing();
    if (panelMissions) panelMissions->Show(false);
}

void PopupMissions::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (panelMissions && panelMissions->Owner().ActiveSelf()) panelMissions->SetInteractable(interactable);
    if (buttonClose) buttonClose->SetInteractable(interactable);
}

bool PopupMissions::IsPerformingAction() const {
    const MissionsManager* missions = MissionsManager::InstanceIfAwake();
    return IsSpinnerActive() || lockRefresh || (missions && missions->isUpdating) ||
           (buttonClose && !buttonClose->Interactable());
}

void PopupMissions::Close() {
    ShowReplaceInfo(false);
    if (MenuManager* manager = MenuManager::Current()) manager->PopMenu(this, true);
}

void PopupMissions::OnCloseClicked() {
    Close();
}

void PopupMissions::ShowReplaceInfo(bool show) {
    if (panelReplaceInfo) panelReplaceInfo->SetActive(show);
}

void PopupMissions::OnMissionReplaceClicked(const Mission& mission) {
    replaceMission = mission;
    ShowReplaceInfo(true);
    const MissionsManager* missions = MissionsManager::Instance();
    // The first replace is free and shows no price.
    std::string caption = GameEngineLocalization::Translate("REPLACE");
    if (missions && missions->userConfiguration && missions->userConfiguration->ReplacesDone > 0)
        caption += " " + missions->GetFormattedPrizeReplace();
    if (labelInfoButtonReplace) labelInfoButtonReplace->SetText(caption);
}

void PopupMissions::OnInfoReplaceClicked() {
    const MissionsManager* missions = MissionsManager::Instance();
    if (!replaceMission || !missions) return;
    const bool paid = missions->userConfiguration && missions->userConfiguration->ReplacesDone > 0;
    if (paid) {
        const auto price = missions->PriceReplace();
        if (price && !CheckFunds(*price)) return;
    }
    if (IsPerformingAction()) return;
    SendReplace(*replaceMission, false, paid);
}

void PopupMissions::OnMissionGetNowClicked(const Mission& mission) {
    const MissionsManager* missions = MissionsManager::Instance();
    if (!missions) return;
    const auto price = missions->PriceGetNow();
    if (price && !CheckFunds(*price)) return;
    if (IsPerformingAction()) return;
    SendReplace(mission, true, true);
}

void PopupMissions::OnCloseInfoClicked() {
    ShowReplaceInfo(false);
}

void PopupMissions::SendReplace(const Mission& mission, bool isGetNow, bool paid) {
    ShowSpinner(GameEngineLocalization::Translate("CREATING NEW MISSION..."), 0);
    ShowReplaceInfo(false);
    lockRefresh = true;
    engine::Ref<PopupMissions> self(this);
    MissionsManager::Instance()->ReplaceMission(
        mission, isGetNow,
        [self, mission, paid](bool success) {
            GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake();
            if (success && analytics) analytics->MissionReplaced(mission, paid);
            if (self) self->StartRoutine(self->HandleReplaceMissionResult());
        },
        [self](const InsufficientFunds& record) {
            if (self) self->OnInsufficientFunds(record);
        });
}

engine::Routine PopupMissions::HandleReplaceMissionResult() {
    co_await engine::WaitSeconds(kReplaceResultSeconds);
    if (panelMissions) panelMissions->UpdateMissions(false, true);
    ShowReplaceInfo(false);
    HideSpinner();
    lockRefresh = false;
}

bool PopupMissions::CheckFunds(const PlayerAccountTitleDataMissionPriceRenew& price) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || account->IsFundable(price.Currency, price.Amount)) return true;
    OnInsufficientFunds(account->InsufficientFunds(price.Currency, price.Amount));
    return false;
}

void PopupMissions::OnInsufficientFunds(const InsufficientFunds& record) {
    if (!Owner().ActiveSelf()) return;
    HideSpinner();
    lockRefresh = false;
    Close();
    if (MenuManager* manager = MenuManager::Current()) manager->ShowInsufficientFunds(record, {});
}

}  // namespace courtrover
