#pragma once

#include <cstdint>
#include <memory>

#include "competition/screens/MedalEffects.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Animator;
class Image;
class Material;
class Transform;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

class ImpactEffect;
class StripeAnimation;

// The medal's effects of the achievement reward: the frames of the medal's shine and of the lightning that
// the popup's animation keys (-1 for none), the star's whitening, the impact's shake, stripes and dots, and
// the background's hue falling back after the impact boosted it.
class PopupRewardAchievementEffects : public engine::Component,
                                      public engine::IAnimationEventReceiver,
                                      public MedalEffects {
public:
    static constexpr const char* kIntroTrigger = "Intro";
    static constexpr const char* kRotateTrigger = "Rotate";
    static constexpr float kImpactStrength = 50;
    static constexpr int kImpactFrames = 20;

    engine::Ref<ImpactEffect> impactEffect;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Transform> impactParent;
    engine::Ref<StripeAnimation> stripeAnimation;
    engine::Ref<engine::Image> imageMedal;
    bool playSmallParticlesOnImpact = true;
    engine::Ref<engine::Animator> animatorContent;
    std::shared_ptr<engine::Material> materialStar;
    bool impacted = false;
    PackOpenColorScheme impactColorScheme;

    void Update() override;
    void Reset();
    void StartAnimation();
    void Hide();

    void OnStarImpact();
    void OnStartRotate();
    void OnAnimationFinished() {}
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// The reward of an achievement's last step: a full-screen medal with its effects, closed by a tap anywhere.
// Opened through MenuManager::ShowPopupRewardAchievement.
class PopupRewardAchievement : public Menu {
public:
    // The chance in percent per frame that automated play taps the screen.
    static constexpr float kAutomatedTapPercent = 0.4f;

    engine::Ref<PopupRewardAchievementEffects> effects;

    static const layout::Node& Layout();

    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void Update() override;
    void OnScreenClicked();
};

}  // namespace courtrover
