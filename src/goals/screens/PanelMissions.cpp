#include "goals/screens/PanelMissions.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "goals/MissionsManager.h"
#include "goals/screens/MasterPackBar.h"
#include "goals/screens/PanelMissionEntry.h"
#include "goals/screens/PopupMissions.h"
#include "ui/CoinSpawner.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {

namespace {

constexpr const char* kUpdateTime = "UpdateTime";

}  // namespace

void PanelMissions::Show(bool show) {
    Owner().SetActive(show);
    if (pointSpawner) pointSpawner->Reset(true);
    if (masterPackBar) masterPackBar->ResetAutoProcess();
    if (!show) {
        CancelInvoke(kUpdateTime);
        return;
    }
    TryRefresh();
    if (const MissionsManager* missions = MissionsManager::Instance()) ShowUpdating(missions->isUpdating);
    SetMissions();
    SetMasterPackProgress();
    BindInvoke(kUpdateTime, [this] { UpdateTime(); });
    InvokeRepeating(kUpdateTime, 0, 0.5f);
}

void PanelMissions::SetMissions() {
    for (const auto& entry : entries)
        if (entry) engine::DestroyImmediate(entry->Owner());
    entries.clear();
    const MissionsManager* missions = MissionsManager::Instance();
    const std::vector<Mission>* list = missions ? missions->Missions() : nullptr;
    if (list && panelMissionEntries) {
        for (const Mission& mission : *list) {
            auto* entry =
                LayoutBuilder::Build(PanelMissionEntry::Layout(), &panelMissionEntries->GetTransform())
                    .GetComponent<PanelMissionEntry>();
            entry->Set(
                mission,
                [this](const Mission& m) {
                    if (popupMissions) popupMissions->OnMissionReplaceClicked(m);
                },
                [this](const Mission& m) {
                    if (popupMissions) popupMissions->OnMissionGetNowClicked(m);
                },
                {}, [this](const Mission& m) { OnMissionRedeemClicked(m); });
            entries.emplace_back(entry);
        }
    }
    if (scrollRect) scrollRect->vertical = entries.size() > kRowsWithoutScrolling;
}

void PanelMissions::UpdateMissions(bool setMasterPackProgress, bool releaseRefreshLock) {
    SetMissions();
    if (setMasterPackProgress) SetMasterPackProgress();
    if (!popupMissions) return;
    if (releaseRefreshLock) popupMissions->lockRefresh = false;
    popupMissions->SetInteractable(true);
}

void PanelMissions::SetMasterPackProgress() {
    const MissionsManager* missions = MissionsManager::Instance();
    if (missions && masterPackBar && missions->GetMasterPackType())
        masterPackBar->SetProgress(missions->MissionPoints(), missions->GetRequiredMissionPoints());
}

void PanelMissions::UpdateTime() {
    const MissionsManager* missions = MissionsManager::Instance();
    const int32_t seconds = missions ? missions->RefreshTimeRemaining() : -1;
    if (seconds > 0) {
        if (labelTime) labelTime->SetText(GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, "NOW"));
        return;
    }
    if (labelTime) labelTime->SetText(GameEngineLocalization::Translate("----"));
    TryRefresh();
}

bool PanelMissions::TryRefresh() {
    MissionsManager* missions = MissionsManager::Instance();
    if (!missions || !missions->NeedRefresh() || (popupMissions && popupMissions->IsPerformingAction()))
        return false;
    ShowUpdating(true);
    if (popupMissions) popupMissions->SetInteractable(false);
    engine::Ref<PanelMissions> self(this);
    missions->RefreshMissions([self](bool success) {
        if (!self) return;
        self->ShowUpdating(false);
        PopupMissions* popup = self->popupMissions.Get();
        if (popup) popup->SetInteractable(true);
        if (!success) {
            if (popup) popup->Close();
            return;
        }
        self->SetMissions();
        self->SetMasterPackProgress();
    });
    return true;
}

void PanelMissions::ShowUpdating(bool show) {
    if (masterPackBar) masterPackBar->ResetAutoProcess();
    if (pointSpawner) pointSpawner->Reset(true);
    if (popupMissions) popupMissions->ShowReplaceInfo(false);
    if (panelUpdating) panelUpdating->SetActive(show);
    if (panelMissionEntries) panelMissionEntries->Owner().SetActive(!show);
}

void PanelMissions::SetInteractable(bool interactable) {
    for (const auto& entry : entries)
        if (entry) entry->SetInteractable(interactable);
}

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
    if (entry && entry->HasMissionRewardPoints() && pointSpawner && masterPackBar) {
        pointSpawner->Reset(false);
        const engine::Vector3 from = entry->panelMissionRewardPoints
                                         ? entry->panelMissionRewardPoints->GetTransform().Position()
                                         : entry->GetTransform().Position();
        pointSpawner->Spawn(MasterPackBar::kCountSpawnPoints, from,
                            pointSpawnerInterim ? pointSpawnerInterim->GetTransform().Position() : from,
                            imageMissionsIcon ? imageMissionsIcon->GetTransform().Position() : from,
                            kTokenAnimationSeconds, masterPackBar.Get(), kTokenReportSeconds, 0);
    }
    if (masterPackBar)
        masterPackBar->BeginClaim(missions->MissionPoints(), mission.Points,
                                  missions->GetRequiredMissionPoints());
    engine::Ref<PanelMissions> self(this);
    missions->RedeemMission(mission, [self](bool success) {
        if (self) self->StartRoutine(self->HandleRedeemMissionResult(success));
    });
}

engine::Routine PanelMissions::HandleRedeemMissionResult(bool success) {
    float waited = 0;
    while (pointSpawner && pointSpawner->HasActiveCoins() && waited < kTokenWaitSeconds) {
        co_await engine::WaitSeconds(0.1f);
        waited += 0.1f;
    }
    if (masterPackBar && masterPackBar->arrivalSound) masterPackBar->arrivalSound(false);
    (void)success;
    // The won packs open from the main menu's queue of unopened packs; the rows show the claim.
    UpdateMissions(false, true);
}

}  // namespace courtrover
