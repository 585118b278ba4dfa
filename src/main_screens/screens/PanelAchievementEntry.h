#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "main_screens/Achievement.h"
#include "main_screens/AchievementsManager.h"

namespace engine {
class Animator;
class Button;
class Image;
class Material;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

class PanelReward;

// One achievement of the profile's list: its description, a progress bar with value and target, a small
// badge per step (the redeemed steps filled), the large badge of the current step and the step's reward. A
// redeemable one shows the redeem button, which plays the entry's redeem animation ("Redeem", or "Finalize"
// for the last step, showing the finalized text at once) while the profile asks the back end; a finalized
// one shows every step's target and the description of the last one with a tick after it. Another player's
// list shows neither button nor rewards.
class PanelAchievementEntry : public engine::Component, public engine::IAnimationEventReceiver {
public:
    using Callback = std::function<void(PanelAchievementEntry&)>;
    static constexpr const char* kRedeemTrigger = "Redeem";
    static constexpr const char* kFinalizeTrigger = "Finalize";
    static constexpr const char* kGlowValue = "_Glow";
    // How far right of the finalized description's end the tick sits.
    static constexpr float kCheckMarkGap = 40;
    static constexpr size_t kSteps = 4;
    static constexpr int32_t kLastStep = 3;

    static const layout::Node& Layout();
    // The flash over a small badge as its step is earned.
    static const layout::Node& EarnedBadgeLayout();

    engine::Ref<engine::Transform> panelRewards;
    engine::Ref<engine::Text> labelRewards;
    std::vector<engine::Ref<engine::Image>> imagesSmallBagdes;
    std::vector<std::shared_ptr<engine::Sprite>> spritesSmallBadges;
    std::shared_ptr<engine::Sprite> spriteSmallBadgeEmpty;
    engine::Ref<engine::Image> imageBigBadge;
    std::vector<std::shared_ptr<engine::Sprite>> spritesBigBadges;
    std::shared_ptr<engine::Sprite> spriteBigBadgeEmpty;
    std::shared_ptr<engine::Material> materialGlow;
    engine::Ref<engine::Image> sliderProgress;
    engine::Ref<engine::Text> labelProgress;
    engine::Ref<engine::Text> labelDescription;
    engine::Ref<engine::Text> labelDescriptionFinalized;
    std::vector<engine::Ref<engine::Text>> labelsValuesFinalized;
    engine::Ref<engine::SceneObject> imageCheckMark;
    engine::Ref<engine::SceneObject> panelLeft;
    engine::Ref<engine::SceneObject> panelRight;
    engine::Ref<engine::SceneObject> panelAchievementProgress;
    engine::Ref<engine::SceneObject> panelAchievementFinalized;
    engine::Ref<engine::Button> buttonRedeem;
    engine::Ref<engine::Animator> animator;

    // Keyed by the entry's animations; read in the frame they are set.
    float animationValueNormalized = 1;
    float glowIntensity = 0;

    Achievement achievement;
    const AchievementsManager::Definition* titleAchievement = nullptr;
    bool viewOnly = false;
    Callback onRedeemClicked;
    Callback onAnimationFinished;
    bool isAnimationActive = false;
    bool updateCheckMarkPosition = false;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    bool Set(const Achievement& shown, const AchievementsManager::Definition* definition, Callback onRedeem,
             Callback onFinished, bool isViewOnly);
    // Shows the entry for what it holds; false without a definition.
    bool Reset();
    void OnRedeemClicked();

    // The redeem animation's events.
    void OnAnimationShowNextBadge();
    void OnAnimationShowEarnBadge();
    void OnAnimationFinished();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    int32_t StepIndex() const;

private:
    void ClearRewards();
    void ShowPanelFinalized();
    void ShowPanelProgress();
    void ShowPanelRedeem();
    void SetDescription();
    void SetProgress(int32_t value);
    void SetBadgesSmall(int32_t stepIndex);
    void SetBadgeBig(int32_t stepIndex);
    void SetRewards(int32_t stepIndex);
    void SetDescriptionFinalized();
    void SetValuesFinalized();
    void PositionCheckmark();
};

// The list of the profile's achievements tab: an entry per eligible achievement with a definition, in the
// service's order, named "Node1", "Node2"… in that order.
class PanelAchievements : public engine::Component {
public:
    PanelAchievementEntry::Callback onRedeemClicked;
    PanelAchievementEntry::Callback onAnimationFinished;

    void Fill(const std::vector<Achievement>* achievements, bool viewOnly);
    void ClearAchievements();
    std::vector<PanelAchievementEntry*> Entries() const;
};

}  // namespace courtrover
