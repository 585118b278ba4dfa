#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "match/PresentationViews.h"
#include "match_presentation/ShotMeterHorizontal.h"

namespace engine {
class Animator;
class AudioClip;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
struct Template;
class Text;
class Tween;
}  // namespace engine

namespace courtrover {

class DebugHUD;
class Dialog;
class GameEngineAddressableImage;
class PlayerInfoOnline;
class Stick;

// The match HUD: the score bar with its clocks, the three action buttons over the joystick's buttons, the
// pause button, the player labels, the free-throw panel, the banners and fades, and the dialogs; it opens
// the pause menu, the line-up and the replay viewer.
class HUD : public HudView {
public:
    // Its layout (HUDLayout.cpp): the HUD's own object is the canvas, the HUD on it the owner of the fields.
    static const layout::Node& Layout();
    // The layout of its dialog templates ("HudDialog", "HudDialogTutor", "HudDialogSmall", "HudDialogQuit").
    static const layout::Node& DialogLayout();
    // The pause button's picture, or the exit's that it shows where it leaves (the tutorial, a preview).
    static std::shared_ptr<engine::Sprite> PauseBadge(bool exit);

    // What an action button shows; a button is redrawn only when its state changes.
    enum class JoyButtonStates : int32_t {
        NotSet = 0,
        Hide = 1,
        Skip = 2,
        Sprint = 3,
        Pass = 4,
        Shoot = 5,
        Block = 6,
        Switch = 7
    };
    static constexpr const char* kSecondHalfBanner = "ShowSecondHalf";
    static constexpr const char* kOvertimeBanner = "ShowOvertime";
    static constexpr const char* kShootoutBanner = "ShowShootout";
    static constexpr const char* kGoldenGoalBanner = "ShowGoldenGoal";
    static constexpr const char* kButtonLayoutKey = "ButtonLayout";

    engine::Ref<ShotMeterHorizontal> shotMeterHorizontal;
    // The debug overlay, when the build has one.
    engine::Ref<DebugHUD> debugHUD;

    // The score bar: both short team names, both scores, the clock of the period, the shot clock, the
    // period; the score block that pulses in the last seconds, its background, the logos, the gold images.
    engine::Ref<engine::SceneObject> panelTopBar;
    std::vector<engine::Ref<engine::Image>> panelTopGoldImages;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> labelTeamLeft;
    engine::Ref<engine::Text> labelTeamRight;
    engine::Ref<engine::Text> labelScore1;
    engine::Ref<engine::Text> labelScore2;
    engine::Ref<engine::Text> labelTime;
    engine::Ref<engine::Text> labelShotClock;
    engine::Ref<engine::Text> labelPeriod;
    engine::Ref<engine::RectTransform> panelScore;
    engine::Ref<engine::Image> panelScoreBackground;
    engine::Ref<engine::SceneObject> topHeader;
    engine::Ref<engine::SceneObject> topHeaderPlayerInfo;
    engine::Ref<GameEngineAddressableImage> imageAdressableLogoLeft;
    engine::Ref<GameEngineAddressableImage> imageAdressableLogoRight;

    // The banners: the picture shows, with its title, while a banner's state plays.
    engine::Ref<engine::Animator> animatorEffects;
    engine::Ref<engine::Image> imageAnimationBanner;
    engine::Ref<engine::Text> labelBanner;
    std::shared_ptr<engine::Sprite> spriteOvertime;
    std::shared_ptr<engine::Sprite> spriteShootout;
    std::shared_ptr<engine::Sprite> spriteGoldenGoal;
    engine::Ref<engine::RectTransform> labelOvertime;
    engine::Ref<engine::RectTransform> labelGoldenGoal;

    // The buttons: the pause (or exit) button, the rectangle of the three action buttons, the buttons with
    // their labels, their pictures and their icons.
    engine::Ref<engine::Image> buttonPause;
    std::shared_ptr<engine::Sprite> spriteButtonPause;
    std::shared_ptr<engine::Sprite> spriteButtonExit;
    engine::Ref<engine::RectTransform> buttonsSafeArea;
    std::array<engine::Ref<engine::Image>, 3> buttons;
    std::array<engine::Ref<engine::Text>, 3> buttonLabels;
    std::shared_ptr<engine::Sprite> buttonDefend, buttonPass, buttonShoot, buttonBlock, buttonSprint,
        buttonSkip;
    engine::Ref<engine::SceneObject> iconSwitch, iconPass, iconPenalty, iconShoot, iconBlock, iconSprint;

    // The dialog templates and the overlay banner are the scene's; the pause menu, the line-up and the
    // replay viewer's states are on the view.
    const engine::Template* prefabDialog = nullptr;
    const engine::Template* prefabDialogTutor = nullptr;
    const engine::Template* prefabDialogSmall = nullptr;
    const engine::Template* prefabDialogQuit = nullptr;

    // The player panels (the user left, the opponent right) and the names of the players in play under
    // them, with the badges of their court positions; the debug label over the ball holder.
    engine::Ref<PlayerInfoOnline> playerInfoLeft;
    engine::Ref<PlayerInfoOnline> playerInfoRight;
    engine::Ref<engine::Text> labelPlayerLeft;
    engine::Ref<engine::Text> labelPlayerRight;
    engine::Ref<engine::Image> imagePositionBadgeLeft;
    engine::Ref<engine::Image> imagePositionBadgeRight;
    engine::Ref<engine::Text> debugLabelPlayer;

    // The free-throw panel: four marks per side (Team 1, Team 2) and the made and missed pictures.
    engine::Ref<engine::SceneObject> hudPenalties;
    std::array<std::array<engine::Ref<engine::Image>, 4>, 2> hudPenaltiesResult;
    std::shared_ptr<engine::Sprite> resultGoal;
    std::shared_ptr<engine::Sprite> resultMiss;

    // The instant replay's overlay, the full-screen fade, the two sounds of the statistics.
    engine::Ref<engine::SceneObject> ferncastleTV;
    engine::Ref<engine::Image> fadeImage;
    engine::Ref<engine::CanvasGroup> fadeGroup;
    std::shared_ptr<engine::AudioClip> audioClipScoreboard;
    std::shared_ptr<engine::AudioClip> audioClipFinalScore;

    // Run-time state.
    int32_t lastScoreUpdated = -1;
    int32_t lastSecUpdated = -1;
    int32_t lastMinUpdated = -1;
    float timerPulse = 0;
    int32_t buttonLayout = 0;
    engine::Vector3 buttonBottomLeftPosition;
    engine::Vector3 buttonBottomRightPosition;
    engine::Vector3 safeAreaPosition;
    engine::Color transparentColor{1, 1, 1, 0.5f};
    // The clock's fixed buffers: one, two and three minute digits.
    std::array<char, 5> time0{'0', ':', '0', '0', '\0'};
    std::array<char, 6> time1{'0', '0', ':', '0', '0', '\0'};
    std::array<char, 7> time2{'0', '0', '0', ':', '0', '0', '\0'};
    std::array<JoyButtonStates, 3> buttonStates{JoyButtonStates::NotSet, JoyButtonStates::NotSet,
                                                JoyButtonStates::NotSet};
    std::string labelSprint, labelPass, labelShoot, labelBlock, labelSwitch;
    engine::Ref<Dialog> dialogOffline;
    bool isOfflineButtonBackToMenu = false;
    // The replay viewer is open, and whether it shows its controls.
    bool recordMenuOpen = false;
    bool recordMenuControls = false;

    // The HUD of the current match-scene root, or nothing.
    static HUD* Current();

    // Makes the HUD's parts from its layout on its own object (an interface object), with the debug overlay
    // outside production builds; the dialog templates are registered on the first build. Problems are
    // logged and, when asked, kept.
    void BuildLayout(std::vector<std::string>* problems = nullptr);

    void Awake() override;
    void Start() override;
    void Update() override;
    // After the animators have played this frame's requests.
    void LateUpdate() override;

    bool IsDebugOptionsOpen() const override;
    // The opponent's skill changed: the debug overlay's team infos follow.
    void UpdateDebugHUD() override;
    engine::Color ShotMeterLightGreen() const override;
    engine::Color ShotMeterDarkGreen() const override;

    // The score bar.
    void InitInfo() override;
    void UpdateTimeDisplay(bool force) override;
    void UpdateScore();

    // The action buttons (1 to 3).
    void SetButton(int32_t button, JoyButtonStates state);
    JoyButtonStates ButtonState(int32_t button) const {
        return buttonStates[static_cast<size_t>(button - 1)];
    }
    void UpdateButtons();
    void UpdateButtonsSizes(float scale);
    void SwapButtonLayout();

    // The pause button and the pause menu.
    void ShowPauseButton(bool show) override;
    // The open pause menu resumes as its resume button would.
    void HidePauseMenu() override;
    void OnPauseClicked() override;
    void LoadTeamLogos(const Team* own, const Team* opponent, std::function<void()> onOwnLoaded) override;
    void ShowStatsAfterPeriod(int32_t period) override;
    void ShowStatsAfterGame() override;
    bool IsPauseMenuOpen() const override;
    void PauseMenuBackToMenu() override;
    void SetDebugOverlayEnabled(bool enabled) override;
    bool HasDebugOverlay() const override { return static_cast<bool>(debugHUD); }
    bool IsHiddenForPresentation() const override;
    void ShowAllForPresentation(bool tutorial, bool slamDunk) override;
    void HideAllForPresentation() override;
    void HideDebugOverlay() override;

    // The top panel.
    void TopPanelUpdateState() override;
    void TopPanelExpand();
    void TopPanelCollapse();
    void ShowPanelTopBar(bool show) override;
    // The stadium preview shows the top bar alone: no player panels, free-throw panel, overlay, player
    // headers or pause button.
    void ShowForSpectate();
    void ShowTopPanelGold(bool show);

    // The banners.
    void PlaySecondHalfAnimation() override;
    void PlayOvertimeAnimation() override;
    void PlayShootoutAnimation();
    void PlayGoldenGoalAnimation();
    bool IsSecondHalfAnimationPlaying() const override { return EffectPlays(kSecondHalfBanner); }
    bool IsOvertimeAnimationPlaying() const override { return EffectPlays(kOvertimeBanner); }
    bool IsShootoutAnimationPlaying() const override { return EffectPlays(kShootoutBanner); }
    bool IsGoldenGoalAnimationPlaying() const override { return EffectPlays(kGoldenGoalBanner); }
    void HideOvertimeLabel() override;
    void HideGoldenGoalLabel();

    // The player labels.
    // Names a given player under his side's panel with the badge of his court position; a side without a
    // player stays as it is.
    void ShowPlayerInfo(const Stick* left, const Stick* right) override;
    // Empties the chosen sides; both chosen empties the debug label too.
    void HidePlayerInfo(bool left, bool right) override;
    // The debug label with the player's shooting and passing values, over him; only while the profile shows
    // statistics and no presentation mode is on.
    void DebugShowPlayerInfo(const Stick* stick) override;
    void ShowShotMeter(Game& game) override;

    // The free-throw panel; the shoot-out's steps have no match that enters a shoot-out and do nothing.
    void ShowPanelPenaltyScoreIngame(bool show, int32_t amount, Game::TeamSide teamSide) override;
    void SetPenaltyResultIngame(Game::TeamSide teamSide, bool goal) override;
    void HidePanelPenaltyScoreDelayed() override;
    void HidePanelPenaltyScore() { ShowPanelPenaltyScore(false); }
    void ShowPanelPenaltyScore(bool show) override;
    void ShowAnimatePenaltyScore() {}
    void SetPenaltyResult(Game::TeamSide /*team*/, bool /*goal*/, int32_t /*shot*/) {}
    void ScrollTopPanelPenalties() {}
    void ScrollTopPanelPenaltiesFinished() {}

    // The dialogs (HudDialogs.cpp).
    void ShowOfflineDialog(bool tryAgain, const std::string& reason) override;
    void ShowQuitDialog() override;
    void ShowSlamDunkQuitDialog();
    // Nothing while an offline dialog exists.
    void ShowTutorDialog(const std::string& info, bool endTutorial);
    void OnOfflineDialogTryAgain(Dialog& dialog);
    void OnOfflineDialogBack(Dialog& dialog);
    void OnQuitDialogQuit(Dialog& dialog);
    void OnQuitDialogContinue(Dialog& dialog);
    void OnSlamDunkQuit(Dialog& dialog);
    void OnTutorDialogOK(Dialog& dialog);

    // The replay viewer.
    void ShowRecordMenu();
    void StartRecordMenuWithoutControls() override;
    void CloseRecordMenu() override;
    void ShowReplayOverlay(bool show) override;

    // The fades, in seconds.
    void FadeToBlack(float duration) override;
    void FadeFromBlack(float duration) override;
    void FadeFromWhite(float duration);
    void FlashWhite(float duration);

    void OnRestartClicked();
    // Leaves the match after 0.3 s of real time.
    void LoadMenu();

private:
    void ShowPlayerPanels(bool show);
    Game* TheGame() const;
    bool EffectPlays(const char* state) const;
    void PlayEffect(const char* state);
    void PlayBanner(const char* state, const char* title);
    // The effects' animator has no curves of its own: the banner shows while one of its states plays.
    void UpdateBanner();
    // The action buttons stand over the pad's and show as the pad shows its own: while it takes their
    // touches and their state has a picture.
    void ShowButtonsAsThePad();
    void PlaceButton(int32_t button, const engine::Vector3& position);
    // Opens the pause menu as a popup with a tab title; nothing while the match is frozen or the menu is
    // open.
    bool OpenPauseMenu(const std::string& title, bool periodEndStats);
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
    // Starts a fade on the fade image from a colour and alpha.
    std::shared_ptr<engine::Tween> StartFade(engine::Color color, float from, float to, float duration);
};

}  // namespace courtrover
