/*
 * Fills one mission row from a copy of the mission and passes the row's clicks to the callbacks it
 * was given. Set stores the mission before it draws progress, description and rewards, since all
 * three read the stored copy; UpdateMission swaps the copy and redraws the progress alone. A
 * redeemed mission turns the row to its get-new face, any other shows the active one. The click
 * handlers hand the stored mission on and change nothing in the row themselves.
 */
#include "goals/screens/PanelMissionEntry.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "goals/MissionsManager.h"
#include "shop/screens/PanelReward.h"

namespace courtrover {

namespace {

constexpr engine::Vector2 kRewardSize{130, 72};

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void PanelMissionEntry::Set(const Mission& shown, Callback replace, Callback getNow, Callback prizeInfo,
                            Callback simulate, Callback redeem) {
    mission = shown;
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    // Without an awake profile the button is hidden, as it is with the switch off.
    SetActive(buttonSimulate, profile && profile->debugMissions);
    onReplace = std::move(replace);
    onGetNow = std::move(getNow);
    onPrizeInfo = std::move(prizeInfo);
    onSimulate = std::move(simulate);
    onRedeem = std::move(redeem);
    SetProgress();
    SetDescription();
    SetRewards();
}

void PanelMissionEntry::UpdateMission(const Mission& shown) {
    mission = shown;
    SetProgress();
}

void PanelMissionEntry::SetProgress() {
    if (mission.Redeemed) {
        ShowGetNew(true);
        return;
    }
    ShowGetNew(false);
    // A requested value of zero or less counts as a full bar, which also keeps the division away
    // from zero. A value of 3 of 4 fills 0.75; 5 of 4 is clamped to 1 while the label still reads
    // 5/4.
    const float bar =
        mission.RequestedValue > 0
            ? std::clamp(static_cast<float>(mission.Value) / static_cast<float>(mission.RequestedValue), 0.0f,
                         1.0f)
            : 1.0f;
    if (sliderFill) sliderFill->SetFillAmount(bar);
    SetText(labelProgress, std::to_string(mission.Value) + "/" + std::to_string(mission.RequestedValue));
    // A completed mission keeps its full bar beside the collect button; what it pays is no longer news.
    const bool completed = mission.IsCompleted();
    SetActive(panelProgress, true);
    SetActive(panelCollect, completed);
    SetActive(buttonReplace, !completed);
    SetActive(imageInfo, !completed);
    if (labelRewards) labelRewards->Owner().SetActive(!completed);
}

void PanelMissionEntry::SetDescription() {
    const MissionsManager* missions = MissionsManager::InstanceIfAwake();
    // With no manager awake the mission's own description text stands in.
    SetText(labelDescription, missions ? missions->GetMissionDescription(mission) : mission.Description);
}

void PanelMissionEntry::SetRewards() {
    // Cleared first, so a mission that pays no points leaves them empty and HasMissionRewardPoints
    // answers false.
    panelMissionRewardPoints = nullptr;
    panelMissionRewardSeasonPoints = nullptr;
    if (!panelRewards) return;
    // The loop takes the first child until none is left, so it needs the immediate destroy: a
    // child removed later would still be counted.
    while (panelRewards->ChildCount() > 0)
        engine::DestroyImmediate(panelRewards->GetChild(0)->Owner());
    if (mission.Points > 0) {
        panelMissionRewardPoints = &PanelReward::AddTo(*panelRewards, kRewardSize);
        panelMissionRewardPoints->SetPoints(mission.Points);
    }
    // An absent value counts as zero, so the dereference below is reached only when there is one.
    if (mission.SeasonPoints.value_or(0) > 0) {
        panelMissionRewardSeasonPoints = &PanelReward::AddTo(*panelRewards, kRewardSize);
        panelMissionRewardSeasonPoints->SetSeasonPoints(*mission.SeasonPoints);
    }
    for (const MissionCardPackContent& prize : mission.Prizes)
        PanelReward::AddTo(*panelRewards, kRewardSize).Set(prize);
}

engine::Vector3 PanelMissionEntry::GetCoinSpawnPosition() const {
    if (!panelMissionRewardPoints) return {};
    const engine::Ref<engine::Image>& icon = panelMissionRewardPoints->iconCurrency;
    // A widget without an icon gives its own position instead.
    return icon ? icon->GetTransform().Position() : panelMissionRewardPoints->GetTransform().Position();
}

// The two faces exclude each other. The label is written only when the get-new face appears, so
// its price is read at that moment.
void PanelMissionEntry::ShowGetNew(bool show) {
    SetActive(panelGetNew, show);
    SetActive(panelActive, !show);
    if (!show) return;
    const MissionsManager* missions = MissionsManager::InstanceIfAwake();
    SetText(labelGetNew, GameEngineLocalization::Translate("GET A NEW MISSION") + " " +
                             (missions ? missions->GetFormattedPrizeNew() : ""));
}

void PanelMissionEntry::SetInteractable(bool interactable) {
    for (const auto& button : buttons)
        if (button) button->SetInteractable(interactable);
}

void PanelMissionEntry::OnCollectClicked() {
    if (onRedeem) onRedeem(mission);
}

void PanelMissionEntry::OnReplaceClicked() {
    if (onReplace) onReplace(mission);
}

void PanelMissionEntry::OnPrizeInfoClicked() {
    if (onPrizeInfo) onPrizeInfo(mission);
}

void PanelMissionEntry::OnGetNowClicked() {
    if (onGetNow) onGetNow(mission);
}

void PanelMissionEntry::OnSimulateClicked() {
    if (onSimulate) onSimulate(mission);
}

}  // namespace courtrover
