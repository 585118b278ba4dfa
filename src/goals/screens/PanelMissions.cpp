/*
 * Runs the missions tab: it builds the rows from the manager's list, renews them when due, and
 * leads a claim or a master pack redemption from the click to the opened packs. Show starts a
 * half-second poll that writes the countdown and tries a refresh once the time is up. A claim
 * locks the popup, starts tokens and bar, waits for the tokens in a routine and then opens the won
 * packs; UpdateMissions afterwards rebuilds the rows and releases the popup. Answers from the
 * manager come through a Ref to the panel that is tested first, since the panel may be gone by
 * then.
 */
#include "goals/screens/PanelMissions.h"

#include <cmath>
#include <string>
#include <utility>

#include "account/PlayerAccount.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "framework/GameProfile.h"
#include "goals/MissionCardPack.h"
#include "goals/MissionsManager.h"
#include "goals/screens/MasterPackBar.h"
#include "goals/screens/PanelMissionEntry.h"
#include "goals/screens/PopupMissions.h"
#include "ui/CoinSpawner.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

constexpr const char* kUpdateTime = "UpdateTime";

// The signed-in build's type decides, as the game's other debug tools do.
bool IsProduction() {
    // With no account awake, the engine's own build check answers instead.
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->buildValues.buildType == GameEngineBuildSettings::BuildType::Production
                   : GameEngine::IsProductionBuild();
}

}  // namespace

void PanelMissions::Show(bool show) {
    MissionsSidePanel::Show(show);
    // Saved ahead of the Apply that UpdateMasterPackState leads to further down.
    BackupMasterPackProgressBar();
    WireArrivalSound();
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    for (const auto* button : {&buttonSimulateGetAll, &buttonSimulateRefresh})
        if (*button) (*button)->SetActive(profile && profile->debugMissions);
    // Sound, tokens and the bar's own run are reset on hiding as well as on showing, so nothing of
    // an earlier claim carries over.
    if (masterPackBar && masterPackBar->arrivalSound) masterPackBar->arrivalSound(false);
    if (pointSpawner) pointSpawner->Reset(true);
    if (masterPackBar) masterPackBar->ResetAutoProcess();
    if (!show) {
        CancelInvoke(kUpdateTime);
        return;
    }
    TryRefresh();
    UpdateMasterPackInfoButton();
    // TryRefresh may just have started a renewal, so the updating state is taken from the manager
    // after it, not before. The rows are built in either case.
    if (const MissionsManager* missions = MissionsManager::Instance()) ShowUpdating(missions->isUpdating);
    SetMissions();
    SetMasterPackProgress(true);
    UpdateMasterPackState();
    // The first tick comes without delay, then two a second until the panel is hidden or the
    // dialog closes.
    BindInvoke(kUpdateTime, [this] { UpdateTime(); });
    InvokeRepeating(kUpdateTime, 0, 0.5f);
}

void PanelMissions::WireArrivalSound() {
    // Show calls this each time, but a bar that already has a handler keeps it.
    if (!masterPackBar || masterPackBar->arrivalSound || !audioPointArrive) return;
    // Captures the audio source's Ref and not the panel, so the bar can call it without depending
    // on the panel.
    masterPackBar->arrivalSound = [sound = audioPointArrive](bool play) {
        if (!sound) return;
        if (play)
            sound->Play();
        else
            sound->Stop();
    };
}

// The popup is looked up at the click, not when the row is built, so a row wired while there is no
// popup simply does nothing beyond the sound.
std::function<void(const Mission&)> PanelMissions::ToPopup(void (PopupMissions::*handler)(const Mission&)) {
    return [this, handler](const Mission& mission) {
        GameEngineAudio::ClickIfAwake();
        if (popupMissions) (popupMissions.Get()->*handler)(mission);
    };
}

void PanelMissions::SetMissions() {
    // The old rows go at once, so they never stand among the new ones under the same parent.
    for (const auto& entry : entries)
        if (entry) engine::DestroyImmediate(entry->Owner());
    entries.clear();
    const MissionsManager* missions = MissionsManager::Instance();
    const std::vector<Mission>* list = missions ? missions->Missions() : nullptr;
    // Without a list or a parent the tab ends up with no rows, and scrolling is then switched off
    // below.
    if (list && panelMissionEntries) {
        for (const Mission& mission : *list) {
            auto* entry =
                LayoutBuilder::Build(PanelMissionEntry::Layout(), &panelMissionEntries->GetTransform())
                    .GetComponent<PanelMissionEntry>();
            entry->Set(
                mission, ToPopup(&PopupMissions::OnMissionReplaceClicked),
                ToPopup(&PopupMissions::OnMissionGetNowClicked),
                ToPopup(&PopupMissions::OnMissionPrizeInfoClicked),
                [this](const Mission& m) { OnMissionSimulateClicked(m); },
                [this](const Mission& m) { OnMissionRedeemClicked(m); });
            entries.emplace_back(entry);
        }
    }
    // With the limit of 3, three rows stand still and a fourth turns scrolling on.
    if (scrollRect) scrollRect->vertical = entries.size() > kRowsWithoutScrolling;
    PlayEntryAnimation();
}

void PanelMissions::OnCloseDialog() {
    CancelInvoke(kUpdateTime);
    // This also ends a claim's routine that is still waiting for its tokens.
    StopAllRoutines();
}

int32_t PanelMissions::GetBadgeValue() {
    const MissionsManager* missions = MissionsManager::InstanceIfAwake();
    return missions ? missions->CountCompletedMissions(false) : 0;
}

// The common end of claims, redemptions and testers' calls. Mission claims pass false for the
// first flag, so the bar keeps the run that BeginClaim gave it instead of being set anew. The rows
// are replaced before the popup takes input again.
void PanelMissions::UpdateMissions(bool setMasterPackProgress, bool releaseRefreshLock) {
    SetMissions();
    if (setMasterPackProgress) SetMasterPackProgress(true);
    if (!popupMissions) return;
    if (releaseRefreshLock) popupMissions->lockRefresh = false;
    popupMissions->SetInteractable(true);
}

void PanelMissions::SetMasterPackProgress(bool setImage) {
    const MissionsManager* missions = MissionsManager::Instance();
    const auto subType = missions ? missions->GetMasterPackType() : std::nullopt;
    // A type exists only when there is a manager, so this check also covers the uses of missions
    // below. Without a type the bar and picture keep what they show.
    if (!subType) return;
    if (masterPackBar) {
        masterPackBar->SetProgress(missions->MissionPoints(), missions->GetRequiredMissionPoints());
        UpdateMasterPackProgressBar();
    }
    if (setImage && imageMasterPack) {
        // Every type other than Basic takes the premium picture; if the chosen sprite is not set,
        // the old picture stays.
        std::shared_ptr<engine::Sprite> sprite =
            *subType == "Basic" ? masterPackImage : masterPackImagePremium;
        if (sprite) imageMasterPack->SetSprite(std::move(sprite));
    }
}

void PanelMissions::UpdateMasterPackState() {
    const MissionsManager* missions = MissionsManager::Instance();
    // A pack that is ready still has no button while the popup performs an action, so this has to
    // be called again once the action is over.
    const bool redeemable = missions && missions->IsMasterPackRedeemable() &&
                            !(popupMissions && popupMissions->IsPerformingAction());
    if (buttonRedeemMasterPack) buttonRedeemMasterPack->Owner().SetActive(redeemable);
    UpdateMasterPackInfoButton();
    // Must follow the SetActive above, because the bar's shape is chosen by whether the redeem
    // button is on.
    UpdateMasterPackProgressBar();
}

engine::RectTransform* PanelMissions::BarRect() const {
    // Null without a bar, or when its transform is not a RectTransform; the callers hand that null
    // on to bar_.
    return masterPackBar ? dynamic_cast<engine::RectTransform*>(&masterPackBar->GetTransform()) : nullptr;
}

void PanelMissions::BackupMasterPackProgressBar() {
    bar_.Save(BarRect());
}

void PanelMissions::UpdateMasterPackProgressBar() {
    // ActiveSelf reads the button's own switch, so the choice does not depend on whether a parent
    // is shown.
    bar_.Apply(BarRect(), rcDelta.Get(),
               buttonRedeemMasterPack && buttonRedeemMasterPack->Owner().ActiveSelf());
}

void PanelMissions::UpdateMasterPackInfoButton() {
    const MissionsManager* missions = MissionsManager::Instance();
    const bool shown = missions && missions->HasMasterPackInfoDetails() &&
                       !(popupMissions && popupMissions->IsPerformingAction());
    if (buttonPackInfo) buttonPackInfo->Owner().SetActive(shown);
}

void PanelMissions::OnPackInfoClicked() {
    const MissionsManager* missions = MissionsManager::Instance();
    const MissionsPack* pack = missions ? missions->MasterPack() : nullptr;
    // Cards and MaxCurrencyCN are optional and dereferenced in the call below, so a pack lacking
    // either opens no info. The button must also be visible with all its parents.
    if (!pack || !pack->Cards || !pack->MaxCurrencyCN || !popupMissions ||
        popupMissions->IsPerformingAction() || !buttonPackInfo ||
        !buttonPackInfo->Owner().ActiveInHierarchy())
        return;
    GameEngineAudio::ClickIfAwake();
    popupMissions->ShowPackInfo(imageMasterPack ? imageMasterPack->GetSprite() : nullptr, pack->DisplayName,
                                *pack->Cards, *pack->MaxCurrencyCN, 0, pack->Hint);
}

void PanelMissions::RedeemMasterPackClicked() {
    PopupMissions* popup = popupMissions.Get();
    MissionsManager* missions = MissionsManager::Instance();
    if (!popup || !missions || !popup->IsInteractable() || popup->IsPerformingAction()) return;
    // Lock and input are taken before the request goes out; UpdateMissions gives both back once
    // the packs are done with.
    popup->lockRefresh = true;
    popup->SetInteractable(false);
    if (masterPackBar) masterPackBar->ResetAutoProcess();
    engine::Ref<PanelMissions> self(this);
    // The result is not looked at: OpenMasterPacks goes by the packs the manager holds, and with
    // none it only redraws and unlocks.
    missions->RedeemMasterPack([self](bool) {
        if (!self) return;
        if (self->masterPackBar && self->masterPackBar->arrivalSound)
            self->masterPackBar->arrivalSound(false);
        self->OpenMasterPacks();
    });
}

void PanelMissions::OpenMasterPacks() {
    const MissionsManager* missions = MissionsManager::Instance();
    MenuManager* manager = MenuManager::Current();
    const auto packs =
        missions ? missions->GetCardPacks(MissionsPackType::Master) : std::vector<MissionCardPack>{};
    // With nothing to open, or no menu to open it in, the clean-up runs at once, or else the popup
    // would stay locked.
    if (packs.empty() || !manager) {
        UpdateMissions(true, true);
        UpdateMasterPackState();
        return;
    }
    engine::Ref<PanelMissions> self(this);
    // Here the same clean-up waits for the pack popup's callback.
    manager->ShowPopupPackOpen(
        packs,
        [self](bool) {
            if (!self) return;
            self->UpdateMissions(true, true);
            self->UpdateMasterPackState();
            self->UpdateMasterPackInfoButton();
        },
        true, 0, true);
}

void PanelMissions::OpenMissionPacks() {
    const MissionsManager* missions = MissionsManager::Instance();
    MenuManager* manager = MenuManager::Current();
    // Set here too, so the method does not rely on its caller for the lock; both UpdateMissions
    // calls below release it.
    if (popupMissions) popupMissions->lockRefresh = true;
    const auto packs =
        missions ? missions->GetCardPacks(MissionsPackType::Mission) : std::vector<MissionCardPack>{};
    if (packs.empty() || !manager) {
        UpdateMissions(false, true);
        return;
    }
    engine::Ref<PanelMissions> self(this);
    manager->ShowPopupPackOpen(
        packs,
        [self](bool) {
            if (!self) return;
            self->UpdateMissions(false, true);
            self->UpdateMasterPackState();
        },
        true, 0, true);
}

void PanelMissions::UpdateTime() {
    const MissionsManager* missions = MissionsManager::Instance();
    // Without a manager the time is -1, which shows the dashes, and TryRefresh then returns at its
    // first check.
    const int32_t seconds = missions ? missions->RefreshTimeRemaining() : -1;
    if (seconds > 0) {
        if (labelTime) labelTime->SetText(GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, "NOW"));
        return;
    }
    if (labelTime) labelTime->SetText(GameEngineLocalization::Translate("----"));
    // While the time stays at zero or below, each tick comes here; TryRefresh decides whether a
    // renewal is really sent.
    TryRefresh();
}

// Sends a renewal if the manager needs one and the popup is not busy. True means that it was sent,
// not that it succeeded; the outcome arrives in the callback.
bool PanelMissions::TryRefresh() {
    MissionsManager* missions = MissionsManager::Instance();
    if (!missions || !missions->NeedRefresh() || (popupMissions && popupMissions->IsPerformingAction()))
        return false;
    // Rows are hidden and input is off from here until the answer comes.
    ShowUpdating(true);
    if (popupMissions) {
        popupMissions->SetInteractable(false);
        popupMissions->HidePackInfo();
    }
    engine::Ref<PanelMissions> self(this);
    missions->RefreshMissions([self](bool success) {
        if (!self) return;
        self->ShowUpdating(false);
        PopupMissions* popup = self->popupMissions.Get();
        if (popup) popup->SetInteractable(true);
        // A failed renewal closes the popup and leaves the old rows as they are; input was already
        // given back above.
        if (!success) {
            if (popup) popup->OnCloseClicked();
            return;
        }
        self->SetMissions();
        self->SetMasterPackProgress(true);
        self->UpdateMasterPackState();
    });
    return true;
}

// The resets and the closing of the two infos run for either value, since the rows they belong to
// are being hidden or shown afresh. The updating panel and the rows are always switched in
// opposite directions.
void PanelMissions::ShowUpdating(bool show) {
    if (masterPackBar) masterPackBar->ResetAutoProcess();
    if (pointSpawner) pointSpawner->Reset(true);
    if (popupMissions) {
        popupMissions->ShowReplaceInfo(false);
        popupMissions->ShowPrizeInfo(false);
    }
    if (panelUpdating) panelUpdating->SetActive(show);
    if (panelMissionEntries) panelMissionEntries->Owner().SetActive(!show);
}

void PanelMissions::SetInteractable(bool interactable) {
    for (const auto& entry : entries)
        if (entry) entry->SetInteractable(interactable);
    if (buttonRedeemMasterPack) buttonRedeemMasterPack->SetInteractable(interactable);
    if (buttonPackInfo) buttonPackInfo->SetInteractable(interactable);
}

// The returned pointer is good only until the next SetMissions, which destroys the rows.
PanelMissionEntry* PanelMissions::GetPanelMissionEntry(const std::string& uid) const {
    for (const auto& entry : entries)
        if (entry && entry->mission.UID == uid) return entry.Get();
    return nullptr;
}

void PanelMissions::OnMissionRedeemClicked(const Mission& mission) {
    PopupMissions* popup = popupMissions.Get();
    MissionsManager* missions = MissionsManager::Instance();
    if (!popup || !missions || !popup->IsInteractable() || popup->IsPerformingAction()) return;
    popup->lockRefresh = true;
    popup->SetInteractable(false);
    PanelMissionEntry* entry = GetPanelMissionEntry(mission.UID);
    // Tokens fly only from a row that shows mission points, and only with a spawner and a bar to
    // report to. The claim below is sent in any case.
    if (entry && entry->HasMissionRewardPoints() && pointSpawner && masterPackBar) {
        pointSpawner->Reset(false);
        const engine::Vector3 from = entry->GetCoinSpawnPosition();
        // A missing waypoint or target falls back to the start, so the flight gets shorter rather
        // than heading for the origin.
        pointSpawner->Spawn(MasterPackBar::kCountSpawnPoints, from,
                            pointSpawnerInterim ? pointSpawnerInterim->GetTransform().Position() : from,
                            imageMissionsIcon ? imageMissionsIcon->GetTransform().Position() : from,
                            kTokenAnimationSeconds, masterPackBar.Get(), kTokenReportSeconds, 0);
    }
    // The bar needs the balance from before the claim, so it is read before the request goes out.
    // With 40 points held, 10 paid and 100 required, it is given 40, 10 and 100.
    if (masterPackBar)
        masterPackBar->BeginClaim(missions->MissionPoints(), mission.Points,
                                  missions->GetRequiredMissionPoints());
    engine::Ref<PanelMissions> self(this);
    // The answer is handled in a routine because the tokens may still be in the air and have to be
    // waited for.
    missions->RedeemMission(mission, [self](bool success) {
        if (self) self->StartRoutine(self->HandleRedeemMissionResult(success));
    });
}

// The three testers' buttons differ only in spinner text and in the manager call, which they pass
// as send; checks, spinner and clean-up are shared here.
void PanelMissions::Simulate(const char* spinner,
                             std::function<void(MissionsManager&, MissionsManager::Done)> send) {
    MissionsManager* missions = MissionsManager::Instance();
    // Production builds stop here even if a testers' button is showing.
    if (IsProduction() || !missions || !popupMissions) return;
    GameEngineAudio::ClickIfAwake();
    // A tester's text: not translated.
    popupMissions->ShowSpinner(std::string(spinner), 0);
    engine::Ref<PanelMissions> self(this);
    send(*missions, [self](bool) {
        if (!self) return;
        self->UpdateMissions(false, true);
        if (PopupMissions* popup = self->popupMissions.Get()) {
            popup->HideSpinner();
            popup->UpdateBadges();
        }
    });
}

void PanelMissions::OnMissionSimulateClicked(const Mission& mission) {
    // The mission is captured by value, so the call does not lean on the row's own copy.
    Simulate("COMPLETING MISSION...", [mission](MissionsManager& missions, MissionsManager::Done done) {
        missions.SimulateMissionComplete(mission, std::move(done));
    });
}

void PanelMissions::OnSimulateGetAllClicked() {
    Simulate("GETTING ALL MISSIONS...", [](MissionsManager& missions, MissionsManager::Done done) {
        missions.SimulateGetAllMissions(std::move(done));
    });
}

void PanelMissions::OnSimulateRefreshClicked() {
    Simulate("SIMULATING REFRESH...", [](MissionsManager& missions, MissionsManager::Done done) {
        missions.SimulateRefresh(std::move(done));
    });
}

engine::Routine PanelMissions::HandleRedeemMissionResult(bool success) {
    if (popupMissions) popupMissions->UpdateBadges();
    float waited = 0;
    // Looks again every 0.1 seconds and gives up at the limit: after 42 waits 4.2 is still under
    // 4.25, so the 43rd is the last, at about 4.3 seconds. A token that never lands cannot hold up
    // the claim for good.
    while (pointSpawner && pointSpawner->HasActiveCoins() && waited < kTokenWaitSeconds) {
        co_await engine::WaitSeconds(0.1f);
        waited += 0.1f;
    }
    // Silenced here as well, because the wait can end by its limit with tokens still flying.
    if (masterPackBar && masterPackBar->arrivalSound) masterPackBar->arrivalSound(false);
    // A failed claim opens nothing, but its rows are still rebuilt and the popup unlocked.
    if (success)
        OpenMissionPacks();
    else
        UpdateMissions(false, true);
}

}  // namespace courtrover
