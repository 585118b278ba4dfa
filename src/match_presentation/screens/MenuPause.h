#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "match/PresentationViews.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace courtrover {

class GameEngineAddressableImage;
class PanelAnimation;
class Team;

// The match scene's pause menu, in three uses: the pause view of the pause button, the statistics at the
// end of a half or an overtime, and the final statistics. It shows both teams' names, logos, the score and
// eight statistics rows. Opening it stops neither the clock nor the match; only the user's input is
// ignored while it is open.
class MenuPause : public PauseMenuView {
public:
    // Its layout, kept beside it.
    static const layout::Node& Layout();

    // The user's team on the left (element 0), the opponent on the right (element 1).
    using StatsLabels = std::array<engine::Ref<engine::Text>, 2>;

    engine::Ref<engine::Button> buttonGiveUp;
    engine::Ref<engine::Button> buttonResume;
    engine::Ref<engine::Button> buttonContinue;
    engine::Ref<engine::Button> buttonHide;
    engine::Ref<engine::Button> buttonSwap;
    engine::Ref<engine::Text> labelTeamAbbrLeft;
    engine::Ref<engine::Text> labelTeamAbbrRight;
    engine::Ref<engine::Text> labelScore;
    engine::Ref<GameEngineAddressableImage> imageTeamLogoLeft;
    engine::Ref<GameEngineAddressableImage> imageTeamLogoRight;
    StatsLabels labelStatsFieldGoals;
    StatsLabels labelStats3Pointer;
    StatsLabels labelStatsDunks;
    StatsLabels labelStatsFreethrows;
    StatsLabels labelStatsRebounds;
    StatsLabels labelStatsFouls;
    StatsLabels labelStatsSteals;
    StatsLabels labelStatsBlocks;
    engine::Ref<PanelAnimation> panelAnimation;

    // Binds the buttons: give up and continue leave, resume resumes.
    void Awake() override;
    void Update() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosed() override;

    void OnResumeClicked() override;
    // Give up and continue: in a period-end view play goes on; while the match runs the HUD asks whether to
    // give up; once it has ended the match is left.
    void OnBackToMenuClicked() override;
    void OnRestartClicked() override;
    void Resume() override;

private:
    void ShowStatistics();
    // Give up and resume while the match runs and the menu is no period-end view; continue otherwise.
    void UpdateButtons();
    bool MatchRuns() const;
};

}  // namespace courtrover
