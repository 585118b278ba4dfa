#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "competition/LeagueConfiguration.h"
#include "competition/screens/MedalEffects.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/GameEngineMenu.h"
#include "ui/SimpleScrollNode.h"

namespace engine {
class AudioClip;
class Button;
class CanvasGroup;
class Image;
class Material;
class ParticleSystem;
class SpriteAtlas;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

class ImpactEffect;
class PopupRewardLeague;
class StripeAnimation;

// One league's medal in the reward popup's carousel. Its intro (played in code until the build has the
// animation) lands the medal, whose impact drives the popup's; the shine, lightning and whitening follow
// the values the intro sets, the shine only while the intro keys a frame, the lightning as flashes.
class RewardLeagueNode : public SimpleScrollNode, public MedalEffects {
public:
    static constexpr float kImpactSeconds = 0.6f;
    static constexpr float kFramesPerSecond = 30;
    static constexpr float kFadeInPerSecond = 5;

    engine::Ref<engine::Image> imageMedal;
    engine::Ref<engine::Image> imageHolder;
    engine::Ref<engine::Image> imageUpArrow;
    engine::Ref<engine::Image> imageMask;
    std::shared_ptr<engine::Material> materialGrey;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> button;
    // The league's name on the medal while the medals have no art of their own.
    engine::Ref<engine::Text> labelName;

    engine::Ref<PopupRewardLeague> popupRewardLeague;
    bool fadeIn = false;
    engine::Vector3 particleScale{1, 1, 1};
    bool greyedOut = false;

    void Init(const LeagueConfiguration& configuration, PopupRewardLeague* popup);
    void GreyOut();
    void FadeIn();
    void StartAnimation();
    void Update() override;
    void OnScrollPositionChanged(float normalized, float displacement) override;
    void OnStarImpact();
    void OnStartRotate() {}
    void OnSelected();
    void SetScale(float scale);
    void Reset();
    void Hide();

private:
    // Seconds into the intro; negative while none plays.
    float introTime_ = -1;
};

// The end of a league cycle that promoted the player: every league a medal in a carousel, landing on his new
// league; after the landing the carousel can be browsed and each league tells its card-pack bonus. Collect
// closes it; the caller goes on to open the prize packs.
class PopupRewardLeague : public Menu {
public:
    static constexpr float kShowPercentageSeconds = 3.5f;
    static constexpr float kFadeInBadgesSeconds = 1;
    // A snapping this fast lands on the starting medal at once.
    static constexpr float kInstantSnapping = 100000;
    static constexpr float kNodeSpacing = 420;

    engine::Ref<ImpactEffect> impactEffect;
    engine::Ref<engine::Transform> content;
    engine::Ref<StripeAnimation> stripeAnimation;
    // The carousel's row of medals.
    engine::Ref<engine::Transform> scrollContent;
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Text> labelDescription;
    engine::Ref<engine::Button> buttonPrevious;
    engine::Ref<engine::Button> buttonNext;
    engine::Ref<engine::Button> buttonCollect;
    std::shared_ptr<engine::AudioClip> audioClipLeagueUp;
    // The carousel's own snapping speed, kept while the opening jumps.
    float scrollSnappingSpeed = 10;
    float snappingSpeed = 10;
    bool swipingEnabled = false;
    int32_t startingPanel = 0;
    int32_t targetPanel = 0;

    static const layout::Node& Layout();
    static const layout::Node& NodeLayout();

    void Awake() override;
    void Update() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClose() override;

    void CreateLeagueNodes();
    void UpdateTexts(int32_t league);
    void UpdateHeader(int32_t league);
    void UpdateDescription(int32_t league);
    void ShowPercentage();
    void FadeInBadges();
    void RemoveAllBadges();
    void SelectionChanged();
    void OnStarImpact();
    void OnLeagueSelected(RewardLeagueNode* node);
    void OnCollectClicked();
    void OnPreviousClicked();
    void OnNextClicked();

    std::vector<RewardLeagueNode*> Nodes() const;

private:
    // The player's league, as the opening read it.
    int32_t league_ = 0;
    // The carousel's selection is heard from the end of the opening to the closing.
    bool selectionListened_ = false;

    void GoToPanel(int32_t panel);
    void MoveCarousel(float frameTime);
};

}  // namespace courtrover
