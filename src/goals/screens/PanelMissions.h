#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "goals/Mission.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace courtrover {

class CoinSpawner;
class MasterPackBar;
class PanelMissionEntry;
class PopupMissions;

// The missions tab of the missions popup: a row per mission under the master pack's bar and the time
// until the missions are renewed. A claim sends the mission's points flying into the missions icon while
// the bar fills.
class PanelMissions : public engine::Component {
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
    engine::Ref<engine::Text> labelTime;
    std::vector<engine::Ref<PanelMissionEntry>> entries;

    void Show(bool show);
    void SetMissions();
    void UpdateMissions(bool setMasterPackProgress, bool releaseRefreshLock);
    void SetMasterPackProgress();
    void UpdateTime();
    bool TryRefresh();
    void ShowUpdating(bool show);
    void SetInteractable(bool interactable);
    PanelMissionEntry* GetPanelMissionEntry(const std::string& uid) const;

    void OnMissionRedeemClicked(const Mission& mission);

private:
    engine::Routine HandleRedeemMissionResult(bool success);
};

}  // namespace courtrover
