/*
 * Runs the missions popup: it keeps one tab's side panel shown, raises the overlays the tabs share
 * and sends the requests that swap a mission. An opening goes through OnMenuOpening, an optional
 * SelectInitialTab and OnMenuOpened, in that order, and the last of them selects the tab. A swap
 * passes a funds test and IsPerformingAction before SendReplace raises the spinner and
 * lockRefresh. The answer returns later through callbacks that release both, either after a delay
 * that ends with fresh rows or at once, together with closing the popup, when funds fall short.
 */
#include "goals/screens/PopupMissions.h"

#include "account/PlayerAccount.h"
#include "account/PlayerAccountTitleDataMissionsConfiguration.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "goals/MissionsManager.h"
#include "goals/screens/MissionsSidePanel.h"
#include "goals/screens/PanelMissions.h"
#include "goals/screens/PopupLeaderboard.h"
#include "goals/screens/PrizeNodes.h"
#include "shop/PrizeNode.h"
#include "shop/screens/PackInfoPanel.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/PanelAnimation.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Puts the choice back to the missions tab, so a tab picked for an earlier opening does not carry
// over.
void PopupMissions::OnMenuOpening() {
    Menu::OnMenuOpening();
    // The opener's callback comes after this and may choose another tab.
    initialTab = kMissionsTab;
}

void PopupMissions::OnMenuOpened() {
    Menu::OnMenuOpened();
    // Without this, a reopened popup whose last tab equals initialTab would stop at the first test
    // in OnTabClicked and select nothing.
    activeTab.clear();
    for (const auto& tab : tabs) {
        if (!tab || !tab->sidePanel) continue;
        const bool eligible = tab->sidePanel->IsEligibile();
        tab->Owner().SetActive(eligible);
        if (eligible && tab->sidePanel->panelAnimation) tab->sidePanel->panelAnimation->ResetPlayOnceOnly();
        // The button went with the line above; this hides the panel too, in case it was left open
        // before the tab lost its eligibility.
        if (!eligible) tab->sidePanel->Show(false);
    }
    // A lock left set by an earlier opening would make IsPerformingAction refuse further
    // replacements.
    lockRefresh = false;
    SetInteractable(true);
    ShowReplaceInfo(false);
    ShowPrizeInfo(false);
    HidePackInfo();
    SetBackgroundType(BackgroundType::Overall);
    ShowTab(initialTab);
    UpdateBadges();
}

void PopupMissions::OnMenuClosing() {
    Menu::OnMenuClosing();
    for (const auto& tab : tabs)
        if (tab && tab->sidePanel) tab->sidePanel->OnCloseDialog();
}

void PopupMissions::OnReloginRequested() {
    HideSpinner();
    Close();
}

// Which menu was popped does not matter here; the manager's pending request alone decides whether
// this popup closes.
void PopupMissions::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    const MenuManager* manager = MenuManager::Current();
    if (manager && manager->HasPendingRequestAction(this)) Close();
}

PanelMissionTab* PopupMissions::FindTab(const std::string& name) const {
    for (const auto& tab : tabs)
        if (tab && tab->Name() == name) return tab.Get();
    return nullptr;
}

PanelMissionTab* PopupMissions::ActiveTab() const {
    return activeTab.empty() ? nullptr : FindTab(activeTab);
}

// Takes effect between OnMenuOpening, which resets initialTab, and OnMenuOpened, which reads it. A
// refused name leaves the earlier choice standing.
void PopupMissions::SelectInitialTab(const std::string& name) {
    PanelMissionTab* tab = FindTab(name);
    if (tab && tab->sidePanel && tab->sidePanel->IsEligibile()) initialTab = name;
}

// Goes through the click handler, so a tab opened from code also plays the click sound. An unknown
// name changes nothing, and eligibility is not tested here.
void PopupMissions::ShowTab(const std::string& name) {
    if (PanelMissionTab* tab = FindTab(name)) OnTabClicked(*tab);
}

void PopupMissions::OnTabClicked(PanelMissionTab& clicked) {
    // A click on the open tab ends here, without a sound or a second Show on its panel.
    if (activeTab == clicked.Name()) return;
    activeTab = clicked.Name();
    GameEngineAudio::ClickIfAwake();
    for (const auto& tab : tabs) {
        if (!tab) continue;
        // Compares addresses, not names, so one pass selects the clicked tab and hides the panels
        // of all the others.
        const bool selected = tab.Get() == &clicked;
        if (tab->sidePanel) tab->sidePanel->Show(selected);
        if (tab->typeNode) tab->typeNode->SetSelected(selected);
    }
}

void PopupMissions::UpdateBadges() {
    for (const auto& tab : tabs)
        if (tab && tab->sidePanel) tab->SetBadgeValue(tab->sidePanel->GetBadgeValue());
}

void PopupMissions::SetInteractable(bool interactable) {
    interactable_ = interactable;
    for (const auto& tab : tabs) {
        if (!tab) continue;
        if (tab->sidePanel && tab->sidePanel->IsActive()) tab->sidePanel->SetInteractable(interactable);
        for (engine::Button* button : tab->Owner().GetComponentsInChildren<engine::Button>(true))
            button->SetInteractable(interactable);
    }
    // IsPerformingAction reads this button's state back, so SetInteractable(false) also holds off
    // replacements until it is undone.
    if (buttonClose) buttonClose->SetInteractable(interactable);
}

// One sign of work is enough for true. A manager or button that does not exist counts as idle.
bool PopupMissions::IsPerformingAction() const {
    const MissionsManager* missions = MissionsManager::InstanceIfAwake();
    const MenuManager* manager = MenuManager::Current();
    const bool packOpening = manager && manager->PopupPackOpen && manager->PopupPackOpen->IsOpen();
    return IsSpinnerActive() || lockRefresh || (missions && missions->isUpdating) || packOpening ||
           (buttonClose && !buttonClose->Interactable());
}

// Leaves the spinner alone, so OnReloginRequested and OnInsufficientFunds hide it before they call
// this.
void PopupMissions::Close() {
    ShowReplaceInfo(false);
    ShowPrizeInfo(false);
    if (MenuManager* manager = MenuManager::Current()) manager->PopMenu(this, true);
}

void PopupMissions::OnCloseClicked() {
    GameEngineAudio::ClickIfAwake();
    Close();
}

// One image serves both types: Overall shows it and Dialog hides it, which ShowPackInfo and
// HidePackInfo do as a pair.
void PopupMissions::SetBackgroundType(BackgroundType type) {
    if (type == BackgroundType::Overall) SetActive(imageBackGroundOverall, true);
    if (type == BackgroundType::Dialog) SetActive(imageBackGroundOverall, false);
}

void PopupMissions::ShowReplaceInfo(bool show) {
    SetActive(panelReplaceInfo, show);
}

void PopupMissions::ShowPrizeInfo(bool show) {
    SetActive(panelPrizeInfo, show);
}

// Sends nothing yet. The mission is copied into replaceMission because the confirm button's
// handler, OnInfoReplaceClicked, receives no mission of its own.
void PopupMissions::OnMissionReplaceClicked(const Mission& mission) {
    replaceMission = mission;
    ShowReplaceInfo(true);
    const MissionsManager* missions = MissionsManager::Instance();
    // The first replace is free and shows no price.
    std::string caption = GameEngineLocalization::Translate("REPLACE");
    // With ReplacesDone at 0 the caption is the translated word alone; at 1 or more a space and
    // the price follow.
    if (missions && missions->userConfiguration && missions->userConfiguration->ReplacesDone > 0)
        caption += " " + missions->GetFormattedPrizeReplace();
    if (labelInfoButtonReplace) labelInfoButtonReplace->SetText(caption);
}

void PopupMissions::OnInfoReplaceClicked() {
    GameEngineAudio::ClickIfAwake();
    const MissionsManager* missions = MissionsManager::Instance();
    if (!replaceMission || !missions) return;
    // The same test as the caption's in OnMissionReplaceClicked; keep the two alike, or the button
    // would show one price and the player meet another.
    const bool paid = missions->userConfiguration && missions->userConfiguration->ReplacesDone > 0;
    if (paid) {
        const auto price = missions->PriceReplace();
        if (price && !CheckFunds(*price)) return;
    }
    // Drops a second press while a replacement runs, since lockRefresh stays set until its answer
    // has been handled.
    if (IsPerformingAction()) return;
    SendReplace(*replaceMission, false, paid);
}

// Sends without the confirmation overlay and counts as paid whatever ReplacesDone says, at its own
// price.
void PopupMissions::OnMissionGetNowClicked(const Mission& mission) {
    const MissionsManager* missions = MissionsManager::Instance();
    if (!missions) return;
    const auto price = missions->PriceGetNow();
    if (price && !CheckFunds(*price)) return;
    if (IsPerformingAction()) return;
    SendReplace(mission, true, true);
}

void PopupMissions::OnCloseInfoClicked() {
    GameEngineAudio::ClickIfAwake();
    ShowReplaceInfo(false);
    ShowPrizeInfo(false);
}

void PopupMissions::OnClosePrizeInfoClicked() {
    GameEngineAudio::ClickIfAwake();
    ShowPrizeInfo(false);
}

void PopupMissions::OnMasterPackInfoOkClicked() {
    GameEngineAudio::ClickIfAwake();
    HidePackInfo();
}

void PopupMissions::OnCloseCommunityChallengesInfoClicked() {
    GameEngineAudio::ClickIfAwake();
    SetActive(panelCommunityChallengesInfo, false);
}

void PopupMissions::ShowCommunityChallengesInfo() {
    SetActive(panelCommunityChallengesInfo, true);
}

void PopupMissions::OnMissionPrizeInfoClicked(const Mission& mission) {
    ShowPrizeInfo(true);
    UpdatePrizeInfo(mission);
}

void PopupMissions::UpdatePrizeInfo(const Mission& mission) {
    if (!panelPrizeInfoRewards) return;
    // The row is reused between missions, so the previous mission's nodes have to go first.
    ClearPrizeNodes(*panelPrizeInfoRewards);
    // The mission's own points come first, even when it pays none, then its season points.
    std::vector<MissionCardPackContent> prizes{MissionCardPackContent("Currency", "MP", {}, mission.Points)};
    // Absent season points count as 0, which also guards the dereference below. For 50 points, 20
    // season points and two prizes the row reads MP 50, SP 20, then the two prizes.
    if (mission.SeasonPoints.value_or(0) > 0)
        prizes.emplace_back("Currency", "SP", std::string(), *mission.SeasonPoints);
    prizes.insert(prizes.end(), mission.Prizes.begin(), mission.Prizes.end());
    for (const MissionCardPackContent& prize : prizes)
        MakePrizeNode(prize.ConvertToCardPack(), *panelPrizeInfoRewards, kPrizeNodeScale);
}

std::vector<PrizeNode*> PopupMissions::PrizeInfoNodes() const {
    return panelPrizeInfoRewards ? PrizeNodesIn(*panelPrizeInfoRewards) : std::vector<PrizeNode*>{};
}

void PopupMissions::ShowPackInfo(std::shared_ptr<engine::Sprite> sprite, const std::string& displayName,
                                 int32_t cards, int32_t maxCurrencyCN, int32_t maxCurrencyGM,
                                 const std::string& hint) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // With no account awake the panel is filled for tier 0.
    if (packInfoPanel)
        packInfoPanel->Set(displayName, account ? account->userProfile.tier() : 0, std::move(sprite), cards,
                           maxCurrencyCN, maxCurrencyGM, hint);
    SetActive(panelPackInfo, true);
    SetBackgroundType(BackgroundType::Dialog);
}

void PopupMissions::HidePackInfo() {
    SetActive(panelPackInfo, false);
    SetBackgroundType(BackgroundType::Overall);
}

// Both callers have already found a MissionsManager and no running action, so neither is tested
// again.
void PopupMissions::SendReplace(const Mission& mission, bool isGetNow, bool paid) {
    ShowSpinner(GameEngineLocalization::Translate("CREATING NEW MISSION..."), 0);
    ShowReplaceInfo(false);
    ShowPrizeInfo(false);
    // Set before the request goes out; a callback that ran at once would otherwise clear the lock
    // first and leave it stuck on.
    lockRefresh = true;
    // The answer may outlive the popup and the caller's mission, so the callbacks test this
    // reference and hold their own copy of the mission.
    engine::Ref<PopupMissions> self(this);
    MissionsManager::Instance()->ReplaceMission(
        mission, isGetNow,
        [self, mission, paid](bool success) {
            GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake();
            if (success && analytics) analytics->MissionReplaced(mission, paid);
            // Runs after a failure as well, because the routine is what takes down the spinner and
            // the lock.
            if (self) self->StartRoutine(self->HandleReplaceMissionResult());
        },
        [self](const InsufficientFunds& record) {
            if (self) self->OnInsufficientFunds(record);
        });
}

engine::Routine PopupMissions::HandleReplaceMissionResult() {
    co_await engine::WaitSeconds(kReplaceResultSeconds);
    // The rows are refreshed while the spinner still covers the popup, and the lock goes last.
    if (panelMissions) panelMissions->UpdateMissions(false, true);
    ShowReplaceInfo(false);
    ShowPrizeInfo(false);
    HideSpinner();
    lockRefresh = false;
}

// False means the popup is already closing and the shortage has been handed on, so callers just
// return. Without an account the request may go out, and a shortage can still come back through
// SendReplace's second callback.
bool PopupMissions::CheckFunds(const PlayerAccountTitleDataMissionPriceRenew& price) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || account->IsFundable(price.Currency, price.Amount)) return true;
    OnInsufficientFunds(account->InsufficientFunds(price.Currency, price.Amount));
    return false;
}

void PopupMissions::OnInsufficientFunds(const InsufficientFunds& record) {
    // The answer can arrive after the popup was closed; it then opens no shortage screen over
    // whatever the player is doing.
    if (!Owner().ActiveSelf()) return;
    HideSpinner();
    lockRefresh = false;
    GameEngineAudio::ClickIfAwake();
    Close();
    if (MenuManager* manager = MenuManager::Current()) manager->ShowInsufficientFunds(record, {});
}

}  // namespace courtrover
