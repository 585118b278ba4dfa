#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "goals/Mission.h"
#include "ui/Layout.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

class PanelReward;

// One mission's row in the missions tab: its progress, its text and points, and its buttons (replace an
// open mission, collect a completed one, get a new one in place of a claimed one).
class PanelMissionEntry : public engine::Component {
public:
    using Callback = std::function<void(const Mission&)>;

    static const layout::Node& Layout();

    Mission mission;
    engine::Ref<engine::Image> sliderFill;
    engine::Ref<engine::Text> labelProgress;
    engine::Ref<engine::Text> labelDescription;
    engine::Ref<engine::Text> labelRewards;
    engine::Ref<engine::Text> labelGetNew;
    engine::Ref<engine::SceneObject> panelProgress;
    engine::Ref<engine::SceneObject> panelCollect;
    engine::Ref<engine::SceneObject> panelGetNew;
    engine::Ref<engine::SceneObject> panelActive;
    // Only an open mission is replaced.
    engine::Ref<engine::SceneObject> buttonReplace;
    // A mission's prizes at a glance, while it is open.
    engine::Ref<engine::SceneObject> imageInfo;
    // Testers complete the mission at once with it, while the missions debug switch is on.
    engine::Ref<engine::SceneObject> buttonSimulate;
    // What the mission pays, one widget a reward: its mission points, its season points, its prizes.
    engine::Ref<engine::Transform> panelRewards;
    // The claim's point tokens leave from the mission points' icon.
    engine::Ref<PanelReward> panelMissionRewardPoints;
    engine::Ref<PanelReward> panelMissionRewardSeasonPoints;
    std::vector<engine::Ref<engine::Button>> buttons;
    Callback onReplace, onGetNow, onPrizeInfo, onSimulate, onRedeem;

    void Set(const Mission& shown, Callback replace, Callback getNow, Callback prizeInfo, Callback simulate,
             Callback redeem);
    void UpdateMission(const Mission& shown);
    void SetProgress();
    void SetDescription();
    void SetRewards();
    void ShowGetNew(bool show);
    void SetInteractable(bool interactable);
    bool HasMissionRewardPoints() const { return static_cast<bool>(panelMissionRewardPoints); }
    // Where the mission points' icon stands; the origin without one.
    engine::Vector3 GetCoinSpawnPosition() const;

    void OnCollectClicked();
    void OnReplaceClicked();
    void OnGetNowClicked();
    void OnPrizeInfoClicked();
    void OnSimulateClicked();
};

}  // namespace courtrover
