#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "goals/Mission.h"
#include "goals/MissionsManager.h"
#include "goals/screens/MissionsSidePanel.h"
#include "goals/screens/ShortBar.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

class CoinSpawner;
class MasterPackBar;
class PanelMissionEntry;
class PopupMissions;

// The missions tab of the missions popup: a row per mission under the master pack's bar and the time
// until the missions are renewed. A claim sends the mission's points flying into the missions icon while
// the bar fills; a full bar redeems the master pack, and the won packs open at once.
class PanelMissions : public MissionsSidePanel {
public:
    // The point tokens of a claim: their flight, and how long the claim waits for them at most.
    static constexpr float kTokenAnimationSeconds = 2.0f;
    static constexpr float kTokenReportSeconds = 2.095f;
    static constexpr float kTokenWaitSeconds = 4.25f;
    // More rows than this scroll.
    static constexpr size_t kRowsWithoutScrolling = 3;

    engine::Ref<PopupMissions> popupMissions;
    engine::Ref<engine::RectTransform> panelMissionEntries;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<MasterPackBar> masterPackBar;
    engine::Ref<CoinSpawner> pointSpawner;
    engine::Ref<engine::RectTransform> pointSpawnerInterim;
    engine::Ref<engine::RectTransform> imageMissionsIcon;
    engine::Ref<engine::SceneObject> panelUpdating;
    // Plays while a claim's point tokens land.
    engine::Ref<engine::AudioSource> audioPointArrive;
    engine::Ref<engine::Text> labelTime;
    engine::Ref<engine::Button> buttonRedeemMasterPack;
    engine::Ref<engine::Button> buttonPackInfo;
    engine::Ref<engine::Image> imageMasterPack;
    // Testers' buttons, while the missions debug switch is on: every mission of the pool at once, and a
    // renewal now.
    engine::Ref<engine::SceneObject> buttonSimulateGetAll;
    engine::Ref<engine::SceneObject> buttonSimulateRefresh;
    std::shared_ptr<engine::Sprite> masterPackImage;
    std::shared_ptr<engine::Sprite> masterPackImagePremium;
    // The bar's shorter size and place while the redeem button shows beside it.
    engine::Ref<engine::RectTransform> rcDelta;
    std::vector<engine::Ref<PanelMissionEntry>> entries;

    void Show(bool show) override;
    void OnCloseDialog() override;
    int32_t GetBadgeValue() override;
    void SetMissions();
    void UpdateMissions(bool setMasterPackProgress, bool releaseRefreshLock);
    void SetMasterPackProgress(bool setImage);
    void UpdateMasterPackState();
    void UpdateMasterPackProgressBar();
    void UpdateMasterPackInfoButton();
    void RedeemMasterPackClicked();
    void OnPackInfoClicked();
    void UpdateTime();
    bool TryRefresh();
    void ShowUpdating(bool show);
    void SetInteractable(bool interactable) override;
    PanelMissionEntry* GetPanelMissionEntry(const std::string& uid) const;

    void OnMissionRedeemClicked(const Mission& mission);
    void OnMissionSimulateClicked(const Mission& mission);
    void OnSimulateGetAllClicked();
    void OnSimulateRefreshClicked();

private:
    engine::Routine HandleRedeemMissionResult(bool success);
    void OpenMissionPacks();
    void OpenMasterPacks();
    void BackupMasterPackProgressBar();
    void WireArrivalSound();
    // A row's button handed to the popup after the click sound.
    std::function<void(const Mission&)> ToPopup(void (PopupMissions::*handler)(const Mission&));
    engine::RectTransform* BarRect() const;
    // A tester's call behind the popup's spinner; once it answers the rows are rebuilt.
    void Simulate(const char* spinner, std::function<void(MissionsManager&, MissionsManager::Done)> send);
    ShortBar bar_;
};

}  // namespace courtrover
