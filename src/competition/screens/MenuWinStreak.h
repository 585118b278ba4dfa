#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

struct WinStreakEventMileStone;
class WinStreakManager;
class MenuHeader;
class PanelAnimation;

// One win of the row: filled once won, skewed after the first, with the prizes of its milestone and their
// tick once received.
class PanelWinStreakWinEntry : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> fill;
    engine::Ref<engine::SceneObject> fillSkewed;
    engine::Ref<engine::SceneObject> background;
    engine::Ref<engine::SceneObject> backgroundSkewed;
    engine::Ref<engine::SceneObject> indicator;
    engine::Ref<engine::SceneObject> panelPrizes;
    engine::Ref<engine::SceneObject> checkmark;
    engine::Ref<engine::Transform> prizeHolderLeft;
    engine::Ref<engine::Transform> prizeHolderCentre;
    engine::Ref<engine::Transform> prizeHolderRight;
    int32_t WinNr = 0;
    bool skewed = false;
    static constexpr float kSkewNarrowing = 7;

    void Set(int32_t winNr, bool fill, bool skewed, bool showIndicator);
    void AnimateWin();
    void ShowPrizeReceived(bool received);
    void SetMileStone(const WinStreakEventMileStone& mileStone, bool received);

private:
    // The template's width, before a lean narrows it.
    float width_ = -1;
};

// One allowed loss of the row, crossed once lost.
class PanelWinStreakLossEntry : public engine::Component {
public:
    engine::Ref<engine::SceneObject> cross;
    engine::Ref<engine::Animator> animator;
    int32_t LossNr = 0;

    void Set(int32_t lossNr, bool active);
    void AnimateCross();
};

// A milestone's prizes at full size over the screen, with the wins that pay them; OK hides it.
class PanelWinStreakPrizes : public engine::Component {
public:
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Text> labelDescription;
    engine::Ref<engine::Transform> rewards;

    void Show(const WinStreakEventMileStone* mileStone, const std::string& header);
    void OnOkClicked();
};

// The win-streak event: the row of wins up to the event's end with the milestones' prizes on their slots,
// the row of losses, the wins so far, the next prizes, the time left and the one action that fits the state
// (start the streak for the play price, play the next match free, or keep the streak out of losses for one
// of two prices). Back from a win-streak match it animates the new win or loss and, at a milestone, the
// prizes' explosion and the won packs.
class MenuWinStreak : public Menu {
public:
    static const layout::Node& Layout();
    // The layouts of one win slot and one loss slot, built into the rows.
    static const layout::Node& WinSlot();
    static const layout::Node& LossSlot();
    static const layout::Node& PrizeHolder();

    // How long a slot's fill or cross plays before the result goes on, and the prizes' explosion before
    // the packs open.
    static constexpr float kSlotSeconds = 0.75f;
    static constexpr float kExplodeSeconds = 1.0f;
    // A milestone's prize nodes lean as the slots do; a player's card turns a little further.
    static constexpr float kPrizeSkew = -1.3f;
    static constexpr float kPlayerPrizeDegrees = -4.5f;

    engine::Ref<engine::Transform> rowWins;
    engine::Ref<engine::Transform> rowLosses;
    engine::Ref<engine::Text> labelWins;
    engine::Ref<engine::Text> labelEndsIn;
    engine::Ref<engine::Text> labelTime;
    engine::Ref<engine::Text> labelPrizeInfo;
    // The shown milestone's prizes, one holder of the prize-holder layout per prize.
    engine::Ref<engine::Transform> rowPrizes;
    // Plays the prize row in once per opening.
    engine::Ref<PanelAnimation> rowPrizesAnimation;
    engine::Ref<engine::SceneObject> labelCompleted;
    engine::Ref<engine::SceneObject> panelTimeInfo;
    engine::Ref<engine::SceneObject> panelEndInfo;
    engine::Ref<engine::Animator> contentAnimator;
    engine::Ref<engine::Button> buttonStartStreak;
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::Button> buttonKeepStreak;
    engine::Ref<engine::Button> buttonKeepStreakWithoutLosses;
    engine::Ref<engine::Button> buttonPrizes;
    engine::Ref<engine::Button> buttonInfo;
    engine::Ref<PanelWinStreakPrizes> panelWinStreakPrizes;
    // The back button and the balances; both hide while won packs are presented.
    engine::Ref<MenuHeader> menuHeader;
    engine::Ref<engine::Text> labelPriceStartStreak;
    engine::Ref<engine::Text> labelPricePlay;
    engine::Ref<engine::Text> labelPriceKeepStreak;
    engine::Ref<engine::Text> labelPriceKeepStreakWithoutLosses;
    // The back end's simulated win, loss, reset and end, shown while the debug switch "WinStreak" is on.
    engine::Ref<engine::Button> buttonDebugWin;
    engine::Ref<engine::Button> buttonDebugLoss;
    engine::Ref<engine::Button> buttonDebugReset;
    engine::Ref<engine::Button> buttonDebugEnd;
    // The remaining time last shown.
    int32_t lastTimeSpanSeconds = -1;

    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;
    void OnReloginRequested() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;
    void Update() override;

    void OnStartStreakClicked();
    void OnPlayClicked();
    void OnKeepStreakClicked(bool resetLosses);
    void OnBackClicked();
    void OnPrizesClicked();
    void OnInfoClicked();
    void OnDebugWinClicked();
    void OnDebugLossClicked();
    void OnDebugResetClicked();
    void OnDebugEndClicked();

    void Draw();
    // Presents the result the last update left, when there is one and the screen is open.
    void PresentPendingResult();

    // The counts the screen shows: the event's, less the result still to be presented.
    static int32_t WinsShown();
    static int32_t LossesShown();

private:
    void DrawWinSlots();
    void DrawLossSlots();
    void DrawPrizeRow();
    void DrawTime();
    void DrawButtons();
    void DrawDebugButtons();
    void ShowHeader(bool shown);
    // Shows the spinner, asks the manager to simulate and, once it answers, draws the outcome.
    void Simulate(const char* spinner, void (WinStreakManager::*simulate)(std::function<void()>));
    void StartMatch();
    engine::Routine PresentResult();
    const WinStreakEventMileStone* MileStoneShown() const;

    engine::RoutineHandle resultRoutine_;
};

}  // namespace courtrover
