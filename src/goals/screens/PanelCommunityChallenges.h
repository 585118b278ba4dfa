#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/screens/MissionsSidePanel.h"
#include "goals/screens/ShortBar.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

class PopupMissions;

// The community's count against a grade's target, "1,250/1,500", on the label and the bar (full at the
// target, empty for a target of 0). Past the target the target shows, unless the title shows the overflow.
// Nothing is written while the value is the one last shown.
void ShowChallengeProgress(int64_t value, int64_t target, int64_t& lastShownValue,
                           const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& bar,
                           float& barValue);

// The community challenge's card: its title, the current grade's goal, the community's progress towards it,
// the time to the start or the end, and the redeem button. It follows the challenge every frame.
class PanelCommunityChallenge : public engine::Component {
public:
    static constexpr float kTimePeriod = 0.5f;

    engine::Ref<engine::Image> sliderFill;
    engine::Ref<engine::Text> labelProgress;
    engine::Ref<engine::Button> buttonRedeem;
    engine::Ref<engine::Text> labelTime;
    engine::Ref<engine::Text> labelTimeWaitStart;
    engine::Ref<engine::SceneObject> panelResetTime;
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Text> labelDescription;
    engine::Ref<engine::Text> labelGrade;
    engine::Ref<engine::SceneObject> imageInfo;
    engine::Ref<engine::SceneObject> panelReset;
    engine::Ref<engine::SceneObject> panelProgress;
    engine::Ref<engine::SceneObject> labelCompleted;
    // Testers complete the current grade with it, while the community-challenge debug switch is on.
    engine::Ref<engine::SceneObject> buttonSimulateComplete;
    // The progress bar's shorter size and place while the redeem button stands beside it.
    engine::Ref<engine::RectTransform> rcDelta;
    engine::Ref<PopupMissions> popupMissions;

    bool hasUserChallenge = false;
    float timeBeforeUpdateTime = 0;
    int64_t lastShownValue = -1;
    int32_t lastShownGrade = -1;
    int32_t lastSecondsRemaining = -2147483647;
    int32_t lastSecondsWaitStart = -2147483647;
    CommunityChallengeState lastState = CommunityChallengeState::None;
    std::function<void()> onRedeem;
    std::function<void(const std::string&)> onSimulate;
    float barValue = 0;

    void Set(std::function<void()> redeem, std::function<void(const std::string&)> simulate);
    void UpdateDescription();
    CommunityChallengeState UpdateProgress();
    void UpdateShownGrade();
    void UpdateTimer(CommunityChallengeState state, bool force);
    void ShowProgressCustom(int64_t value, int64_t target);
    void OnRedeemClicked();
    void OnRedeemCompleted(bool success);
    void OnInfoClicked();
    void UpdateDebugButtons();
    void UpdateProgressBarLayout();
    void OnSimulateClicked(const std::string& action);
    void OnSimulateCompleteClicked() { OnSimulateClicked("Complete"); }
    void Update() override;

private:
    // What the card shows again after a claim or a tester's action.
    void UpdateAfterAction();
    ShortBar bar_;
};

// The community-challenge tab of the missions popup: the card and the current grade's prizes; a reached
// grade is redeemed here and its packs opened.
class PanelCommunityChallenges : public MissionsSidePanel {
public:
    engine::Ref<PanelCommunityChallenge> panelCommunityChallenge;
    engine::Ref<engine::Transform> panelPrizes;
    engine::Ref<engine::Text> labelRewards;
    engine::Ref<PopupMissions> popupMissions;

    bool IsEligibile() override;
    void Show(bool show) override;
    void OnCloseDialog() override;
    int32_t GetBadgeValue() override;

    void ShowPrizes();
    void UpdateRewardsLabel();
    void ShowPrizesRedeemed(bool redeemed);
    void LockPopupMissions(bool lock);
    void OnChallengeRedeemClicked();
    void OnChallengeSimulateClicked(const std::string& action);
};

}  // namespace courtrover
