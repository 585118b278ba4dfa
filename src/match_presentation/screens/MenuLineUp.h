#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "match/PresentationViews.h"

namespace engine {
class Animator;
class Button;
class PlayableDirector;
}  // namespace engine

namespace courtrover {

class LineUpConfiguration;

// The line-up before the tip-off: both teams' starters in their formations, and after a delay each team's
// strength and stars. A first skip jumps to the final formation, a second one ends the line-up. Its end
// animation reports done; the intro then closes it.
class MenuLineUp : public LineUpMenuView {
public:
    // Its layout, kept beside it.
    static const layout::Node& Layout();

    static constexpr float kStatsOwnDelay = 1.5f;
    static constexpr float kStatsOpponentDelay = 4.5f;
    // Where the timeline shows the final formation.
    static constexpr double kFinalFormationTime = 8;
    // Seconds the final formation stays before the end animation.
    static constexpr float kEndAnimationDelay = 2;
    static constexpr const char* kStateBackground = "Panel_Background";
    static constexpr const char* kStateBackgroundEnd = "Panel_BackgroundEnd";

    engine::Ref<LineUpConfiguration> lineUpLeft;
    engine::Ref<LineUpConfiguration> lineUpRight;
    engine::Ref<engine::PlayableDirector> playableDirector;
    engine::Ref<engine::Animator> backgroundAnimator;
    engine::Ref<engine::Button> buttonSkip;
    // The first skip has jumped the timeline.
    bool fastForward = false;

    void Awake() override;
    void OnMenuOpening() override;
    void OnMenuOpened() override;

    void OnSkipClicked();
    void SetStatsOwn();
    void SetStatsOpponent();
    void StartEndAnimation();
    void OnShowFinalFormation();
    void OnBackgroundAnimationDone();
};

// On the line-up's background animator: hands its two animation events to the line-up.
class MenuLineUpBackgroundAnimationBehaviour : public engine::Component,
                                               public engine::IAnimationEventReceiver {
public:
    engine::Ref<MenuLineUp> menuLineUp;

    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace courtrover
