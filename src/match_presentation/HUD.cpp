/*
 * Keeps the match overlay in step with the game. Each frame Update() copies score, clock and
 * button states from the global Game, and LateUpdate() shows the banner image only while one of
 * the banner effects plays. Start() has to come first, because the per-frame code reads the button
 * positions, saved layout and translated labels it stores. Buttons take two passes:
 * UpdateButtons() picks a state for each, then ShowButtonsAsThePad() turns the objects on or off
 * from that state and the pad's flags. Pause menu, presentation modes, top panel and free-throw
 * marks change on request.
 */
#include "match_presentation/HUD.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>

#include "collection/CharacterDefinition.h"
#include "debug/DebugHUD.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineInput.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/PanelOverlay.h"
#include "match/Player.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match/TeamResult.h"
#include "match_presentation/MatchPlayerInfo.h"
#include "match_presentation/PlayerInfoOnline.h"
#include "match_presentation/TeamLogo.h"
#include "match_presentation/TutorialManager.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

namespace {

constexpr float kPenaltyPanelHideSeconds = 1;
constexpr float kGoldFadeSeconds = 0.5f;
// Game time counts in ticks: 4000 of them are one minute and 400 left over, which reads 1:06.
constexpr int32_t kTicksPerMinute = 3600;
constexpr int32_t kTicksPerSecond = 60;
// The last ten clock steps of a period pulse.
constexpr float kPulseSteps = 10;

// Team2 is the right side; any other value, NotSet included, falls to the left.
size_t SideIndex(Game::TeamSide side) {
    return side == Game::TeamSide::Team2 ? 1 : 0;
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ShowName(const Stick* stick, const engine::Ref<engine::Text>& label,
              const engine::Ref<engine::Image>& badge) {
    // Without a player the label and badge keep what they showed; clearing them is left to
    // HideName().
    if (!stick || !stick->player) return;
    Write(label, stick->player->playerName);
    if (!badge) return;
    badge->SetEnabled(true);
    const auto& character = stick->player->characterDefinition;
    std::shared_ptr<engine::Sprite> position = character ? character->GetPositionSprite() : nullptr;
    // Without art of his position the badge is a plain disc, not a box.
    badge->SetSprite(position ? std::move(position) : PlaceholderArt::Ellipse());
}

void HideName(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& badge) {
    Write(label, "");
    if (badge) badge->SetEnabled(false);
}

// The stick must have a player, which DebugShowPlayerInfo() checks before it calls.
std::string DebugText(const Stick& stick) {
    const PlayerAttributes& attributes = stick.player->attributesBoosted;
    std::string text = "ShootingInside: " + std::to_string(attributes.ShootingInside) +
                       "\nShootingOutside: " + std::to_string(attributes.ShootingOutside) +
                       "\nPassing:  " + std::to_string(attributes.Passing);
    const Game* game = stick.game.Get();
    if (game && game->NeedsHelpToWin(stick.KI, false)) text += "\n\nNeedsHelp";
    return text;
}

// Writes n as exactly `count` digits ending just before `end`.
void WriteDigits(char* end, int32_t n, int count) {
    // Goes from the last digit to the first and pads with zeros: 7 with a count of 2 writes 7,
    // then 0 before it, giving 07. Digits beyond the count are dropped, and n must not be
    // negative.
    for (int i = 0; i < count; ++i, n /= 10)
        *--end = static_cast<char>('0' + n % 10);
}

void ShowTeamMarks(const engine::Ref<PlayerInfoOnline>& panel, bool show) {
    if (!panel) return;
    if (panel->labelTeamAbbr) panel->labelTeamAbbr->Owner().SetActive(show);
    if (panel->imageTeamLogo) panel->imageTeamLogo->Owner().SetActive(show);
}

}  // namespace

HUD* HUD::Current() {
    Global* global = Global::global();
    // The cast gives null when the global hud is unset or of another type.
    return global ? dynamic_cast<HUD*>(global->hud.Get()) : nullptr;
}

Game* HUD::TheGame() const {
    Global* root = Global::global();
    return root ? root->game.Get() : nullptr;
}

void HUD::Awake() {
    // The name has to match the one HidePanelPenaltyScoreDelayed() cancels and invokes.
    BindInvoke("HidePanelPenaltyScore", [this] { HidePanelPenaltyScore(); });
    ShowPlayerPanels(true);
    if (animatorEffects) animatorEffects->Owner().SetActive(false);
    if (labelOvertime) labelOvertime->Owner().SetActive(false);
    if (labelGoldenGoal) labelGoldenGoal->Owner().SetActive(false);
    if (fadeImage) fadeImage->Owner().SetActive(false);
    if (debugHUD) {
        // A production build loses the overlay altogether, and the cleared reference makes the
        // later null checks skip it. Other builds keep it, merely hidden when a presentation mode
        // is on.
        if (GameEngine::IsProductionBuild()) {
            engine::Destroy(debugHUD->Owner());
            debugHUD = nullptr;
        } else if (GameProfile::IsAwake() &&
                   GameProfile::Instance()->presentationMode != PresentationMode::Disabled) {
            debugHUD->Owner().SetActive(false);
        }
    }
    // The gold images stay active but fully transparent, so ShowTopPanelGold() can fade them in
    // from nothing.
    for (const auto& gold : panelTopGoldImages) {
        if (!gold) continue;
        gold->Owner().SetActive(true);
        engine::Color color = gold->GetColor();
        color.a = 0;
        gold->SetColor(color);
    }
}

void HUD::Start() {
    SetActive(ferncastleTV, false);
    // Read before UpdateButtons() moves anything, as these two places are what the layouts swap.
    // Button numbers start at 1, so index 2 is button 3.
    if (buttons[2]) buttonBottomLeftPosition = buttons[2]->GetTransform().LocalPosition();
    if (buttons[0]) buttonBottomRightPosition = buttons[0]->GetTransform().LocalPosition();
    buttonLayout = engine::PreferenceStore::Current().GetInt(kButtonLayoutKey, 0);
    if (buttonsSafeArea) {
        // The unscaled position, kept as the base for UpdateButtonsSizes().
        const engine::Vector2 anchored = buttonsSafeArea->AnchoredPosition();
        safeAreaPosition = {anchored.x, anchored.y, 0};
    }
    isGameControlAllowed = true;
    if (GameEngineInput::IsAwake()) GameEngineInput::Instance()->SetCategoryActive("Default", true);
    // Translated once here, as SetButton() writes these labels without translating them.
    labelSprint = GameEngineLocalization::Translate("SPRINT");
    labelPass = GameEngineLocalization::Translate("PASS");
    labelShoot = GameEngineLocalization::Translate("SHOOT");
    labelBlock = GameEngineLocalization::Translate("DEFEND");
    labelSwitch = GameEngineLocalization::Translate("SWITCH");
}

void HUD::Update() {
    const Game* game = TheGame();
    // While spectating only button 1 is offered, as a skip. Score, clock and the pad's ignoreInput
    // are left as they are.
    if (game && game->spectateMode) {
        SetButton(1, JoyButtonStates::Skip);
        ShowButtonsAsThePad();
        return;
    }
    UpdateScore();
    UpdateTimeDisplay(false);
    UpdateButtons();
    ShowButtonsAsThePad();
    if (game && game->joypad) {
        const GameEngineMenuManager* menus = menuPause ? menuPause->menuManager.Get() : nullptr;
        const GameEngineMenu* current = menus ? menus->CurrentMenu.Get() : nullptr;
        // The pad is deaf while the pause menu is open or another menu is current. The record menu
        // lifts only the second condition, so an open pause menu still blocks input.
        game->joypad->ignoreInput = IsPauseMenuOpen() || (current && !recordMenuOpen);
    }
}

void HUD::LateUpdate() {
    UpdateBanner();
}

void HUD::UpdateDebugHUD() {
    if (debugHUD) debugHUD->UpdateUISkillWin();
}

bool HUD::IsDebugOptionsOpen() const {
    return debugHUD && debugHUD->panelOptions && debugHUD->panelOptions->ActiveSelf();
}

engine::Color HUD::ShotMeterLightGreen() const {
    return shotMeterHorizontal ? shotMeterHorizontal->backgroundLightgreen : ShotMeterHorizontal::kLightgreen;
}

engine::Color HUD::ShotMeterDarkGreen() const {
    return shotMeterHorizontal ? shotMeterHorizontal->backgroundDarkgreen : ShotMeterHorizontal::kDarkgreen;
}

// ---- the score bar ----

void HUD::InitInfo() {
    const TeamManager* teams = TeamManager::Instance();
    Write(labelTeamLeft, teams->teamOwn ? teams->teamOwn->teamNameShort : std::string());
    Write(labelTeamRight, teams->teamOpponent ? teams->teamOpponent->teamNameShort : std::string());
    Write(labelScore1, "0");
    Write(labelScore2, "0");
    Write(labelTime, "24:00");
    Write(labelShotClock, "24");
    Write(labelPeriod, GameEngineLocalization::Translate("1st"));
}

void HUD::UpdateScore() {
    const Game* game = TheGame();
    const TeamManager* teams = TeamManager::Instance();
    if (!game || !game->isGameReady || !teams->teamOwn || !teams->teamOpponent) return;
    const int32_t own = teams->teamOwn->teamResult.Score();
    const int32_t opponent = teams->teamOpponent->teamResult.Score();
    // The sum stands for both scores: 10 and 8 give 18, and a basket making it 12 and 8 gives 20,
    // so both labels are rewritten. This relies on a change in either score moving the sum.
    if (own + opponent == lastScoreUpdated) return;
    Write(labelScore1, std::to_string(own));
    Write(labelScore2, std::to_string(opponent));
    lastScoreUpdated = own + opponent;
}

// Refreshes the period label and the end-of-period pulse on each call, but writes the clock only
// when its seconds change or when force is set.
void HUD::UpdateTimeDisplay(bool force) {
    const Game* game = TheGame();
    if (!game) return;
    // The shootout test must come before the overtime one, which would also match period 5.
    // Periods below 2 match nothing and keep the label InitInfo() wrote.
    if (game->period >= 5) {
        Write(labelPeriod, GameEngineLocalization::Translate("SHOOTOUT"));
    } else if (game->period == 2) {
        Write(labelPeriod, GameEngineLocalization::Translate("2nd"));
    } else if (game->period >= 3) {
        Write(labelPeriod, GameEngineLocalization::Translate("OT"));
    }
    // Period 5 and later share entry 4, which keeps the index inside the table.
    const size_t entry = static_cast<size_t>(std::clamp(game->period, 0, 4));
    // The table holds, in minutes, the game time at which the period ends. With an entry of 12 and
    // a time of 40000 ticks, 43200 - 40000 leaves 3200, shown as 0:53.
    const float left = static_cast<float>(Game::timeTable[entry]) * kTicksPerMinute - game->time;
    // An overrun period counts as zero, since WriteDigits() cannot write a negative number.
    const int32_t ticks = left > 0 ? static_cast<int32_t>(left) : 0;
    const int32_t minutes = ticks / kTicksPerMinute;
    const int32_t seconds = ticks % kTicksPerMinute / kTicksPerSecond;

    if (game->TimeLeftThisPeriod() <= kPulseSteps * game->timeStep) {
        if (ticks > 0) {
            // At phase 0, c is 1 and the panel has its normal size and a white background. Half a
            // cycle later c is -1: 1.04 wide, 1.10 high, with green and blue down to 0.5.
            const float c = std::cos(timerPulse);
            if (panelScore) panelScore->SetLocalScale({1.02f - 0.02f * c, 1.05f - 0.05f * c, 1});
            if (panelScoreBackground)
                panelScoreBackground->SetColor({1, 0.75f + 0.25f * c, 0.75f + 0.25f * c, 1});
            // The phase gains a full turn a second, and the beat sounds where the sine turns from
            // not positive to positive, so once a turn. It starts at phase 0, whose sine is 0, so
            // the first beat comes with the first step.
            const bool wasDown = std::sin(timerPulse) <= 0;
            timerPulse += 2 * std::numbers::pi_v<float> * engine::Time::DeltaTime();
            if (wasDown && std::sin(timerPulse) > 0) game->PlayHeartBeat();
        } else {
            // At zero the panel returns to rest, and the phase is set back so that the next pulse
            // begins from normal size.
            if (panelScore) panelScore->SetLocalScale({1, 1, 1});
            if (panelScoreBackground) panelScoreBackground->SetColor(engine::Color::White());
            timerPulse = 0;
        }
    }
    // Only the seconds are compared, so a jump by whole minutes, 5:00 to 4:00 say, needs force to
    // show. The shot clock is written below this test and so changes at the same moments.
    if (seconds == lastSecUpdated && !force) return;
    char* shown;
    // Each buffer has room for one more minute digit than the one before. 36060 ticks are ten
    // minutes and one second, so the second buffer is taken and reads 10:01.
    if (ticks < 10 * kTicksPerMinute) {
        WriteDigits(time0.data() + 1, minutes, 1);
        shown = time0.data();
    } else if (ticks < 100 * kTicksPerMinute) {
        WriteDigits(time1.data() + 2, minutes, 2);
        shown = time1.data();
    } else {
        WriteDigits(time2.data() + 3, minutes, 3);
        shown = time2.data();
    }
    // The buffers already hold their colon. Three characters past it is the end of the two seconds
    // digits, from where WriteDigits() works backwards.
    WriteDigits(std::strchr(shown, ':') + 3, seconds, 2);
    Write(labelTime, shown);
    Write(labelShotClock, std::to_string(static_cast<int32_t>(game->timeShot)));
    lastMinUpdated = minutes;
    lastSecUpdated = seconds;
}

// ---- the action buttons ----

void HUD::SetButton(int32_t button, JoyButtonStates state) {
    // Buttons are numbered 1 to 3 and stored at 0 to 2; other numbers are ignored.
    if (button < 1 || button > 3) return;
    const size_t index = static_cast<size_t>(button - 1);
    // Called every frame, so an unchanged state stops here before any picture, label or icon is
    // touched.
    if (buttonStates[index] == state) return;
    std::shared_ptr<engine::Sprite> picture;
    std::string label;
    const auto on = [](const engine::Ref<engine::SceneObject>& icon) { SetActive(icon, true); };
    const auto off = [](const engine::Ref<engine::SceneObject>& icon) { SetActive(icon, false); };
    // The icons for pass, switch and penalty form one group, those for shoot and block another. A
    // state that turns an icon on turns off the rest of its group, so two never show in one place.
    switch (state) {
        case JoyButtonStates::NotSet:
        // Both leave picture and label empty, which clears the button; ShowButtonsAsThePad() then
        // switches its object off.
        case JoyButtonStates::Hide:
            break;
        case JoyButtonStates::Skip:
            picture = buttonSkip;
            off(iconPass), off(iconSwitch), off(iconPenalty);
            break;
        case JoyButtonStates::Sprint:
            picture = buttonSprint;
            label = labelSprint;
            break;
        case JoyButtonStates::Pass:
            picture = buttonPass;
            label = labelPass;
            on(iconPass), off(iconSwitch), off(iconPenalty);
            break;
        case JoyButtonStates::Shoot:
            picture = buttonShoot;
            label = labelShoot;
            on(iconShoot), off(iconBlock);
            // UpdateButtons() puts Shoot on button 1 only for a free throw, where the penalty icon
            // takes the place of pass and switch.
            if (button == 1) on(iconPenalty), off(iconPass), off(iconSwitch);
            break;
        case JoyButtonStates::Block:
            picture = buttonBlock;
            label = labelBlock;
            on(iconBlock), off(iconShoot);
            break;
        case JoyButtonStates::Switch:
            picture = buttonDefend;
            label = labelSwitch;
            on(iconSwitch), off(iconPass), off(iconPenalty);
            break;
    }
    if (buttons[index]) buttons[index]->SetSprite(std::move(picture));
    Write(buttonLabels[index], label);
    buttonStates[index] = state;
}

// The number must be 1 to 3; unlike SetButton(), this does not check it.
void HUD::PlaceButton(int32_t button, const engine::Vector3& position) {
    const auto& image = buttons[static_cast<size_t>(button - 1)];
    if (image) image->GetTransform().SetLocalPosition(position);
}

void HUD::UpdateButtons() {
    const Game* game = TheGame();
    // In a tutorial the button states are not chosen here, so whatever was set through SetButton()
    // stays.
    if (!game || game->isTutor) return;
    // An open pause menu changes the tint alone; the button objects stay active.
    const engine::Color tint = IsPauseMenuOpen() ? transparentColor : engine::Color::White();
    for (const auto& button : buttons) {
        if (button) button->SetColor(tint);
    }
    const bool penalty = game->penalty != Game::TeamSide::NotSet;
    const JoyButtonStates skipOrHide = game->canSkipSequence ? JoyButtonStates::Skip : JoyButtonStates::Hide;
    // Without buttons 2 and 3, button 1 does everything. The order matters: a free throw beats the
    // intro, and the intro beats the kickoff.
    if (!game->joypad || !game->joypad->showButtons2and3) {
        if (penalty) {
            SetButton(1, JoyButtonStates::Shoot);
        } else if (game->intro != 0) {
            SetButton(1, skipOrHide);
        } else if (game->kickoff != 0) {
            SetButton(1, JoyButtonStates::Pass);
        } else {
            SetButton(1, skipOrHide);
        }
        // The two-handed layout below may have moved button 1 to the left, so it is brought back.
        PlaceButton(1, buttonBottomRightPosition);
        return;
    }
    // Layout 0 has button 1 on the right and button 3 on the left; any other value swaps them.
    PlaceButton(1, buttonLayout == 0 ? buttonBottomRightPosition : buttonBottomLeftPosition);
    PlaceButton(3, buttonLayout == 0 ? buttonBottomLeftPosition : buttonBottomRightPosition);
    // Attack needs Team1 to have been the last holder as well as the ball being held or got. If
    // nobody has held it yet, the defence buttons show.
    const Stick* lastHolder = game->HadBall();
    const bool offence =
        lastHolder && lastHolder->teamSide == Game::TeamSide::Team1 && (game->HasBall() || game->GetBall());
    SetButton(1, offence ? JoyButtonStates::Pass : JoyButtonStates::Switch);
    SetButton(2, offence ? JoyButtonStates::Shoot : JoyButtonStates::Block);
    SetButton(3, penalty ? JoyButtonStates::Hide : JoyButtonStates::Sprint);
}

void HUD::ShowButtonsAsThePad() {
    const Game* game = TheGame();
    const Joypad* pad = game ? game->joypad.Get() : nullptr;
    if (!pad) return;
    // Buttons 2 and 3 share one flag of the pad, so they come and go together.
    const std::array<bool, 3> taken{pad->showButton1, pad->showButtons2and3, pad->showButtons2and3};
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        // A button without a picture would be an empty image on the screen, so it is kept off even
        // if the pad wants it. This reads the states UpdateButtons() has just set, hence the call
        // order in Update().
        const bool pictured =
            buttonStates[i] != JoyButtonStates::NotSet && buttonStates[i] != JoyButtonStates::Hide;
        const bool shown = pad->showControls && taken[i] && pictured;
        if (buttons[i]->Owner().ActiveSelf() != shown) buttons[i]->Owner().SetActive(shown);
    }
}

void HUD::UpdateButtonsSizes(float scale) {
    if (!buttonsSafeArea) return;
    buttonsSafeArea->SetLocalScale({scale, scale, scale});
    // Scales from the position saved in Start(), not the current one, so repeated calls do not add
    // up: (40, 30) at 1.5 becomes (60, 45), and at 1 it is (40, 30) again.
    buttonsSafeArea->SetAnchoredPosition({safeAreaPosition.x * scale, safeAreaPosition.y * scale});
}

void HUD::SwapButtonLayout() {
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    // Any stored value other than 0 goes back to 0. The buttons move when UpdateButtons() next
    // places them from buttonLayout.
    store.SetInt(kButtonLayoutKey, store.GetInt(kButtonLayoutKey, 0) == 0 ? 1 : 0);
    store.Save();
    buttonLayout = store.GetInt(kButtonLayoutKey, 0);
}

// ---- the pause button and the pause menu ----

void HUD::ShowPauseButton(bool show) {
    const Game* game = TheGame();
    // The exit picture goes with the modes in which OnPauseClicked() leaves or asks to leave
    // instead of pausing.
    if (buttonPause && game && (game->isTutor || game->spectateMode || game->isSlamDunk))
        buttonPause->SetSprite(spriteButtonExit);
    if (buttonPause) buttonPause->Owner().SetActive(show);
    // Hiding the button also closes an open pause menu by way of its resume action.
    if (!show) HidePauseMenu();
}

void HUD::HidePauseMenu() {
    if (IsPauseMenuOpen()) menuPause->OnResumeClicked();
}

// What a click does depends on the mode: a spectated or tutorial game goes back to the menu at
// once, a slam dunk asks first, and a normal match pauses.
void HUD::OnPauseClicked() {
    Game* game = TheGame();
    Global* root = Global::global();
    GameEngineAudio* audio = GameEngineAudio::Instance();
    if (game && (game->spectateMode || game->isTutor)) {
        if (backToMenuStarted) return;
        TutorialManager::Instance()->CompleteStep(TutorialManager::kGameTutorial);
        if (audio) audio->Click(true);
        if (root) root->BackToMenu();
        return;
    }
    if (game && game->isSlamDunk) {
        if (audio) audio->Click(true);
        ShowSlamDunkQuitDialog();
        return;
    }
    // The second test covers the frame in which the intro ended: without it, the press that
    // skipped the intro could open the pause menu too.
    if (game && (game->intro != 0 || game->IntroSkippedThisFrame())) return;
    // Sound, top panel and overlay change only if the menu really opened.
    if (!OpenPauseMenu("PAUSE", false)) return;
    PlayOnce(audioClipScoreboard);
    TopPanelUpdateState();
    if (panelOverlay) panelOverlay->Close();
}

// Returns false and changes nothing if the menu or its manager is missing, the game is already
// paused, or the menu is open. The title is a translation key.
bool HUD::OpenPauseMenu(const std::string& title, bool periodEndStats) {
    const Global* root = Global::global();
    if (!menuPause || !menuPause->menuManager || (root && root->isPaused) || IsPauseMenuOpen()) return false;
    // Flag and tab are set before the push, so the menu has them when it opens.
    menuPause->periodEndStats = periodEndStats;
    Write(menuPause->labelTab, GameEngineLocalization::Translate(title));
    menuPause->menuManager->PushMenu(menuPause.Get());
    return true;
}

void HUD::ShowStatsAfterPeriod(int32_t period) {
    const Global* root = Global::global();
    if (!menuPause || (root && root->isPaused) || IsPauseMenuOpen()) return;
    const char* title = period == 1 ? "HALF TIME" : period == 2 ? "FULL TIME" : period == 3 ? "OVERTIME" : "";
    if (*title) {
        OpenPauseMenu(title, true);
    } else {
        // Another period keeps the tab's last title.
        menuPause->periodEndStats = true;
        // Pushed directly, since OpenPauseMenu() would overwrite the tab.
        if (menuPause->menuManager) menuPause->menuManager->PushMenu(menuPause.Get());
    }
    PlayOnce(audioClipScoreboard);
}

void HUD::ShowStatsAfterGame() {
    // Shares its title with the stats after period 2, but with periodEndStats false.
    if (!OpenPauseMenu("FULL TIME", false)) return;
    PlayOnce(audioClipFinalScore);
    ShowPanelTopBar(false);
    HideGoldenGoalLabel();
}

bool HUD::IsPauseMenuOpen() const {
    return menuPause && menuPause->IsOpen();
}

void HUD::PauseMenuBackToMenu() {
    if (menuPause) menuPause->OnBackToMenuClicked();
}

void HUD::SetDebugOverlayEnabled(bool enabled) {
    if (debugHUD) debugHUD->SetEnabled(enabled);
}

// ---- the presentation modes ----

bool HUD::IsHiddenForPresentation() const {
    // The left player panel stands for the whole overlay, so ShowForSpectate(), which hides it
    // too, also counts as hidden. Without that panel the answer is false.
    return playerInfoLeft && !playerInfoLeft->Owner().ActiveSelf();
}

// The action buttons come back with the joystick, as the pad shows them every frame.
void HUD::ShowAllForPresentation(bool tutorial, bool slamDunk) {
    // Undoes HideAllForPresentation(), which takes the button's picture and alpha but leaves its
    // object active, so both must be set again.
    if (buttonPause) {
        buttonPause->Owner().SetActive(true);
        buttonPause->SetSprite(tutorial ? spriteButtonExit : spriteButtonPause);
        buttonPause->SetColor(engine::Color::White());
    }
    ShowPlayerPanels(true);
    // A slam dunk loses only the header, a tutorial the player info as well.
    SetActive(topHeader, !tutorial && !slamDunk);
    SetActive(topHeaderPlayerInfo, !tutorial);
    if (debugHUD) debugHUD->Owner().SetActive(!tutorial);
}

void HUD::HideAllForPresentation() {
    // ShowButtonsAsThePad() decides afresh on its next run, so the pad must be hiding the buttons
    // too if they are to stay off.
    for (const auto& button : buttons) {
        if (button) button->Owner().SetActive(false);
    }
    // The pause button goes on working where it was.
    if (buttonPause) {
        buttonPause->SetSprite(nullptr);
        buttonPause->SetColor({1, 1, 1, 0});
    }
    ShowPlayerPanels(false);
    SetActive(topHeader, false);
    SetActive(topHeaderPlayerInfo, false);
    HideDebugOverlay();
    if (panelOverlay) panelOverlay->Owner().SetActive(false);
    SetActive(ferncastleTV, false);
}

void HUD::HideDebugOverlay() {
    if (debugHUD) debugHUD->Owner().SetActive(false);
}

void HUD::ShowPlayerPanels(bool show) {
    if (playerInfoLeft) playerInfoLeft->Owner().SetActive(show);
    if (playerInfoRight) playerInfoRight->Owner().SetActive(show);
}

void HUD::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    GameEngineAudio* audio = GameEngineAudio::Instance();
    if (audio && clip) audio->PlayOneShot(clip, true, 1);
}

void HUD::LoadTeamLogos(const Team* own, const Team* opponent, std::function<void()> onOwnLoaded) {
    // Only the own team's logo reports back. Without an own team onOwnLoaded is never called, so
    // nothing may wait on it in that case.
    if (own)
        LoadTeamLogo(imageAdressableLogoLeft.Get(), own,
                     [done = std::move(onOwnLoaded)](const std::shared_ptr<engine::Sprite>&) {
                         if (done) done();
                     });
    if (opponent) LoadTeamLogo(imageAdressableLogoRight.Get(), opponent);
}

// ---- the top panel and the banners ----

void HUD::TopPanelUpdateState() {
    const Game* game = TheGame();
    const Global* root = Global::global();
    // The panel is collapsed only in running play; no game, a pause or the intro all expand it.
    if (!game || !game->isGameRunningCached || (root && root->isPaused) || game->intro != 0) {
        TopPanelExpand();
    } else {
        TopPanelCollapse();
    }
}

void HUD::TopPanelExpand() {
    if (!animator) return;
    // A trigger that has not been used yet stays set, so the opposite ones are cleared lest they
    // fire after this one.
    animator->ResetTrigger("Collapse");
    animator->ResetTrigger("Shootout");
    animator->SetTrigger("Expand");
}

void HUD::TopPanelCollapse() {
    if (!animator) return;
    animator->ResetTrigger("Expand");
    animator->ResetTrigger("Shootout");
    animator->SetTrigger("Collapse");
}

void HUD::ShowPanelTopBar(bool show) {
    SetActive(panelTopBar, show);
}

void HUD::ShowForSpectate() {
    ShowPlayerPanels(false);
    SetActive(hudPenalties, false);
    if (panelOverlay) panelOverlay->Owner().SetActive(false);
    SetActive(topHeaderPlayerInfo, false);
    // This also closes the pause menu if it is open.
    ShowPauseButton(false);
    ShowPanelTopBar(true);
}

void HUD::ShowTopPanelGold(bool show) {
    for (const auto& gold : panelTopGoldImages) {
        if (!gold) continue;
        // Fading out leaves the images active at zero alpha, as Awake() does.
        gold->Owner().SetActive(true);
        engine::Tween::Fade(*gold, show ? 1.0f : 0.0f, kGoldFadeSeconds);
    }
}

bool HUD::EffectPlays(const char* state) const {
    return animatorEffects && animatorEffects->Owner().ActiveInHierarchy() &&
           animatorEffects->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Awake() turned the animator's object off, so it has to be active before a state can play. The
// last argument starts the state from its beginning, even if it is already running.
void HUD::PlayEffect(const char* state) {
    if (!animatorEffects) return;
    animatorEffects->Owner().SetActive(true);
    animatorEffects->Play(state, 0, 0);
}

void HUD::PlayBanner(const char* state, const char* title) {
    Write(labelBanner, GameEngineLocalization::Translate(title));
    PlayEffect(state);
}

void HUD::UpdateBanner() {
    if (!imageAnimationBanner) return;
    // The effects that hide a label run on the same animator but are not in this list, so they do
    // not bring the banner image up.
    const bool playing = EffectPlays(kSecondHalfBanner) || EffectPlays(kOvertimeBanner) ||
                         EffectPlays(kShootoutBanner) || EffectPlays(kGoldenGoalBanner);
    if (imageAnimationBanner->Owner().ActiveSelf() != playing)
        imageAnimationBanner->Owner().SetActive(playing);
}

void HUD::PlaySecondHalfAnimation() {
    // The image keeps the sprite it has; the other three banners put in their own first.
    PlayBanner(kSecondHalfBanner, "SECOND HALF");
}

void HUD::PlayOvertimeAnimation() {
    if (imageAnimationBanner) imageAnimationBanner->SetSprite(spriteOvertime);
    if (labelOvertime) labelOvertime->Owner().SetActive(true);
    PlayBanner(kOvertimeBanner, "OVERTIME");
    ShowTopPanelGold(false);
}

void HUD::PlayShootoutAnimation() {
    if (imageAnimationBanner) imageAnimationBanner->SetSprite(spriteShootout);
    PlayBanner(kShootoutBanner, "SHOOTOUT");
    ShowTopPanelGold(false);
}

void HUD::PlayGoldenGoalAnimation() {
    if (imageAnimationBanner) imageAnimationBanner->SetSprite(spriteGoldenGoal);
    if (labelGoldenGoal) labelGoldenGoal->Owner().SetActive(true);
    PlayBanner(kGoldenGoalBanner, "GOLDEN GOAL");
}

void HUD::HideOvertimeLabel() {
    // A negative x means the label is out on the panel. One that is not there gets no hiding
    // effect, while the gold fades either way.
    if (labelOvertime && labelOvertime->AnchoredPosition().x < 0) PlayEffect("HideOvertimeLabel");
    ShowTopPanelGold(false);
}

void HUD::HideGoldenGoalLabel() {
    if (labelGoldenGoal && labelGoldenGoal->AnchoredPosition().x < 0) PlayEffect("HideGoldenGoalLabel");
    ShowTopPanelGold(false);
}

// ---- the player labels ----

void HUD::ShowPlayerInfo(const Stick* left, const Stick* right) {
    ShowName(left, labelPlayerLeft, imagePositionBadgeLeft);
    ShowName(right, labelPlayerRight, imagePositionBadgeRight);
}

void HUD::HidePlayerInfo(bool left, bool right) {
    if (left) HideName(labelPlayerLeft, imagePositionBadgeLeft);
    if (right) HideName(labelPlayerRight, imagePositionBadgeRight);
    // The debug label belongs to neither side, so it is emptied only when both are hidden.
    if (left && right) Write(debugLabelPlayer, "");
}

void HUD::ShowShotMeter(Game& game) {
    MatchPlayerInfo::ShowShotMeter(game, *this);
}

void HUD::DebugShowPlayerInfo(const Stick* stick) {
    if (!debugLabelPlayer) return;
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    const bool shown =
        profile && profile->prototypeShowStats && profile->presentationMode == PresentationMode::Disabled;
    debugLabelPlayer->Owner().SetActive(shown);
    if (!shown) return;
    if (!stick || !stick->player) {
        debugLabelPlayer->SetText("");
        return;
    }
    debugLabelPlayer->SetText(DebugText(*stick));
    const engine::Camera* camera = engine::Camera::Main();
    auto* rect = debugLabelPlayer->Owner().GetRectTransform();
    if (!camera || !rect) return;
    // Viewport coordinates and anchors both run from 0 to 1 over the screen, so a player in the
    // middle puts the label at 0.5, 0.5 without converting to pixels. Equal minimum and maximum
    // anchors keep its size fixed.
    const engine::Vector3 viewport = camera->WorldToViewportPoint(stick->GetTransform().Position());
    rect->SetAnchorMin({viewport.x, viewport.y});
    rect->SetAnchorMax({viewport.x, viewport.y});
}

// ---- the free-throw panel ----

void HUD::ShowPanelPenaltyScoreIngame(bool show, int32_t amount, Game::TeamSide teamSide) {
    // Set up only when the panel goes from hidden to shown, so a repeated call does not wipe the
    // results marked so far.
    if (hudPenalties && !hudPenalties->ActiveSelf() && show) {
        const size_t shooting = SideIndex(teamSide);
        for (size_t side = 0; side < 2; ++side) {
            for (size_t i = 0; i < 4; ++i) {
                const auto& mark = hudPenaltiesResult[side][i];
                if (!mark) continue;
                // An amount of 0 means all four marks; 2 shows the first two. The other side's
                // marks are all off.
                const bool used = side == shooting && (amount == 0 || static_cast<int32_t>(i) < amount);
                mark->Owner().SetActive(used);
                mark->SetSprite(nullptr);
            }
        }
        // The shooting side's team marks stay hidden until ShowPanelPenaltyScore() brings them
        // back.
        ShowTeamMarks(shooting == 0 ? playerInfoLeft : playerInfoRight, false);
    }
    SetActive(hudPenalties, show);
}

void HUD::SetPenaltyResultIngame(Game::TeamSide teamSide, bool goal) {
    auto& marks = hudPenaltiesResult[SideIndex(teamSide)];
    const std::shared_ptr<engine::Sprite>& picture = goal ? resultGoal : resultMiss;
    // A mark counts as taken only if it carries one of the two result pictures; an empty one is
    // still open.
    const auto marked = [&](const engine::Ref<engine::Image>& mark) {
        return mark && mark->GetSprite() &&
               (mark->GetSprite() == resultGoal || mark->GetSprite() == resultMiss);
    };
    // Results fill the first three marks in order, skipping unset ones. Every later one lands on
    // the fourth, so a fifth result replaces the fourth.
    for (size_t i = 0; i < 3; ++i) {
        if (marks[i] && !marked(marks[i])) {
            marks[i]->SetSprite(picture);
            return;
        }
    }
    if (marks[3]) marks[3]->SetSprite(picture);
}

void HUD::HidePanelPenaltyScoreDelayed() {
    // Dropping the pending call makes a new request wait its full second; otherwise the earlier
    // one would hide the panel too soon.
    CancelInvoke("HidePanelPenaltyScore");
    Invoke("HidePanelPenaltyScore", kPenaltyPanelHideSeconds);
}

// Whether it shows or hides, it empties all marks and restores both sides' team marks, so the next
// free throws begin with no old results.
void HUD::ShowPanelPenaltyScore(bool show) {
    SetActive(hudPenalties, show);
    for (const auto& side : hudPenaltiesResult) {
        for (const auto& mark : side) {
            if (!mark) continue;
            mark->Owner().SetActive(true);
            mark->SetSprite(nullptr);
        }
    }
    ShowTeamMarks(playerInfoLeft, true);
    ShowTeamMarks(playerInfoRight, true);
}

}  // namespace courtrover
