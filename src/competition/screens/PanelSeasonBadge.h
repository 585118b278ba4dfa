#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

class Badge;
class GameEngineAddressableImage;
class PanelSeasonPoints;
struct SeasonConfiguration;

// The season's entry on the main menu: locked, upcoming, joining, playing, prizes to claim or ended, with
// the points and the time left. It also joins the running season for the player, while online.
class PanelSeasonBadge : public engine::Component {
public:
    enum class BackgroundState : int32_t { None = 0, Normal = 1, Claim = 2 };
    static constexpr float kRefreshSeconds = 0.25f;
    static constexpr float kUpcomingRefreshSeconds = 0.5f;

    std::shared_ptr<engine::Sprite> spriteBackgroundClaim;
    engine::Ref<GameEngineAddressableImage> addressableImageButtonBackground;
    engine::Ref<engine::Image> imageButtonPremiumFrame;
    engine::Ref<engine::Image> imageSeasonPass;
    std::shared_ptr<engine::Sprite> spriteSeasonPassPremium;
    engine::Ref<engine::Button> buttonBackground;
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<engine::SceneObject> panelSeasonLocked;
    engine::Ref<engine::Text> labelLockedRank;
    engine::Ref<engine::SceneObject> panelSeasonUpcoming;
    engine::Ref<engine::Text> labelTimeSeasonUpcoming;
    engine::Ref<engine::SceneObject> panelSeasonPlaying;
    engine::Ref<PanelSeasonPoints> panelSeasonPoints;
    engine::Ref<engine::Text> labelTimeSeasonEnds;
    engine::Ref<engine::SceneObject> panelSeasonClaimPrizes;
    engine::Ref<Badge> badgeRewards;
    engine::Ref<engine::SceneObject> panelSeasonEnded;
    engine::Ref<engine::Text> labelTimeSeasonEnded;

    BackgroundState _previousBackgroundState = BackgroundState::None;
    // The season shown; none while none is.
    const SeasonConfiguration* _seasonConfiguration = nullptr;

    static layout::Node Layout(std::string name, const layout::Place& place);

    void Awake() override;
    void UpdateSeasonBadge();
    void ResetSeasonBadge();
    void OnSeasonBadgeClicked();

private:
    void SetSeasonBadgeAppearance(BackgroundState state, bool isPremium, bool hasParticles);
    void ShowPanel(const engine::Ref<engine::SceneObject>& panel);
    void Repeat(float seconds);
    void ShowUpcoming();
};

}  // namespace courtrover
