#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "competition/RankEvaluation.h"
#include "competition/screens/MedalEffects.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Animator;
class AudioClip;
class Button;
class Image;
class Material;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

class ImpactEffect;
class PopUpLevelUp;
class StripeAnimation;

// The popup's sprite sheets and shader values, played from what its intro sets each frame (the star is the
// medal here): the star's shine and the lightning hold their last frame. The impact shows the new rank.
class PopupLevelUpEffects : public engine::Component, public MedalEffects {
public:
    engine::Ref<PopUpLevelUp> popupLevelUp;
    engine::Ref<engine::Text> labelRank;
    std::shared_ptr<engine::Material> materialStar;
    engine::Ref<engine::Image> imageBackground;
    PackOpenColorScheme impactColorScheme;
    std::optional<RankEvaluation> rankEvaluation;

    // The star starts unwhitened.
    PopupLevelUpEffects() { medalWhitenValue = 0; }

    void Update() override;
    // The start of the intro: what the last showing left is cleared.
    void Reset();
    // The star lands.
    void OnStarImpact();
    // The scheme also colours the background and the stripes.
    void SetColorScheme(PackOpenColorScheme& colorScheme, bool boostHue);
};

// Celebrates a rank-up: the star lands with the new rank and collect opens the rank-up packs waiting, or
// only closes the popup when none waits. Opened through MenuManager::ShowPopupRankUp.
class PopUpLevelUp : public Menu {
public:
    // The intro as this build plays it, in seconds from the opening: the star lands, then the shine's and
    // the lightning's frames run at kFramesPerSecond while the star's whitening fades over kWhitenSeconds.
    static constexpr float kStarImpactSeconds = 0.5f;
    static constexpr float kFramesPerSecond = 30;
    static constexpr float kWhitenSeconds = 0.4f;
    static constexpr float kMusicVolumeWhileOpen = 0.5f;
    static constexpr float kMusicFadeSeconds = 0.1f;

    engine::Ref<ImpactEffect> impactEffect;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Animator> animatorContent;
    engine::Ref<StripeAnimation> stripeAnimation;
    engine::Ref<PopupLevelUpEffects> effects;
    std::shared_ptr<engine::AudioClip> audioClipLevelUp;
    // Collect opens only the packs of the ranks up to the one reached.
    bool limitRedeemToRank = false;
    engine::Ref<engine::Button> buttonCollect;

    static const layout::Node& Layout();

    const std::optional<RankEvaluation>& rankEvaluation() const { return rankEvaluation_; }
    void setRankEvaluation(std::optional<RankEvaluation> evaluation);

    void Update() override;
    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnCollectClicked();
    void ShowPopupPackOpen();

private:
    std::optional<RankEvaluation> rankEvaluation_;
    // Seconds since the intro started; negative while no intro runs.
    float introTime_ = -1;

    void PlayIntro(float frameTime);
};

}  // namespace courtrover
