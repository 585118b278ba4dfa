/*
 * Drives an unattended run as a state machine over step_: Update calls one handler a frame, and a
 * handler moves on by writing step_ or calling Quit. The handlers poll the menus and the running
 * game; the one event used is the loading screen's route. SigningIn is the hub: the tutorial and
 * the result screen both return to it with routedToMainMenu_ set, and from there either
 * match-making or the main menu's watch follows. Button presses go through Tap, whose answer tells
 * a handler whether the press landed.
 */
#include "app/HeadlessPlayer.h"

#include <string>

#include "debug/Autoplay.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/SceneTransitionManager.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "match/Game.h"
#include "match/MatchManager.h"
#include "match/MatchReport.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "services/screens/PopupPolicy.h"
#include "ui/Dialog.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::app {

namespace {

bool Opened(const GameEngineMenu& menu) {
    return menu.menuState == GameEngineMenu::MenuState::Opened;
}

void Say(const std::string& text) {
    engine::Log::Info("courtrover: " + text);
}

// A label's text on one line.
std::string Flat(const engine::Ref<engine::Text>& label) {
    // An unset label reads as empty text, so callers need not check it.
    std::string text = label ? label->GetText() : "";
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

const char* StateText(MenuMatch::State state) {
    switch (state) {
        case MenuMatch::State::Preparing:
            return "match-making: searching for a player";
        case MenuMatch::State::ServerCommunication:
            return "match-making: asking the back end for a match";
        // PlayMatchMaking words this state itself, since its line needs the opponent's name and
        // the match ID.
        case MenuMatch::State::StartingMatch:
            return nullptr;
        case MenuMatch::State::LoadingScene:
            return "match-making: the countdown is over, loading the stadium";
        case MenuMatch::State::Retry:
            return "match-making: no answer, trying again";
    }
    return nullptr;
}

}  // namespace

HeadlessPlayer& HeadlessPlayer::Create() {
    engine::SceneObject& object = engine::SceneObject::Create("HeadlessPlayer");
    // step_ and the flags must carry over from the menu scene to the tutorial or stadium and back,
    // so a scene load must not take the object with it.
    engine::DontDestroyOnLoad(object);
    return object.AddComponent<HeadlessPlayer>();
}

void HeadlessPlayer::Awake() {
    routed_ = MenuLoading::onRouted.Subscribe(*this, [this](const std::string& where) {
        if (where == "MenuMain") {
            Say("the loading screen routed to the main menu");
            // Only a flag: PlaySignIn still waits until the main menu has really opened in the
            // menu scene.
            routedToMainMenu_ = true;
        } else if (where == "Tutorial") {
            Say("the loading screen routed to the tutorial; the device plays its drills");
            if (Autoplay* autoplay = Autoplay::Instance()) autoplay->EnableAutoplay();
            step_ = Step::Tutorial;
        } else {
            Say("the loading screen routed to " + where + "; nothing more to do yet");
            Quit(0);
        }
    });
}

void HeadlessPlayer::OnDestroy() {
    // The event belongs to MenuLoading as a class and the handler holds `this`, so it is taken off
    // before the object goes.
    MenuLoading::onRouted.Unsubscribe(routed_);
}

// Clicks at a position instead of calling the button, so something lying over it can receive the
// click. The result is then false although `why` was logged and a click was made.
bool HeadlessPlayer::Tap(engine::Button& button, const std::string& why) {
    const engine::RectTransform* rect = button.Owner().GetRectTransform();
    if (!rect || !button.Owner().ActiveInHierarchy() || !button.IsInteractable()) return false;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are taken as opposite ones, so their average is the centre: (100, 40) and
    // (300, 100) give (200, 70).
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::Log::Info("courtrover: " + why);
    return engine::EventSystem::ClickAt(middle) == &button.Owner();
}

// Only notes the exit code; the next Update hands it to the application. Done keeps the handlers
// from running after that.
void HeadlessPlayer::Quit(int exitCode) {
    exitCode_ = exitCode;
    quitting_ = true;
    step_ = Step::Done;
}

void HeadlessPlayer::Update() {
    if (quitting_) {
        // Cleared first, so the request is made once. If a quit was already asked for elsewhere,
        // that one stands and exitCode_ is not passed on.
        quitting_ = false;
        if (!engine::Application::QuitRequested()) engine::Application::Quit(exitCode_);
        return;
    }
    switch (step_) {
        case Step::SigningIn:
            PlaySignIn();
            break;
        case Step::Tutorial:
            PlayTutorial();
            break;
        case Step::MatchMaking:
            PlayMatchMaking();
            break;
        case Step::Playing:
            PlayMatch();
            break;
        case Step::Result:
            PlayResult();
            break;
        case Step::MainMenu:
            WatchMainMenu();
            break;
        case Step::Done:
            break;
    }
}

void HeadlessPlayer::PlaySignIn() {
    const bool inMenuScene = engine::SceneManager::ActiveScene().Name() == SceneTransitionManager::kMenuScene;
    MenuManager* manager = MenuManager::Current();
    if (!manager) return;
    if (const MenuLoading* loading = manager->MenuLoading.Get();
        loading && Opened(*loading) && loading->buttonGuest) {
        // The result is not used: while the screen stays open with its button pressable, the next
        // frame taps again.
        Tap(*loading->buttonGuest, "a new device: pressing \"PLAY AS GUEST\"");
    }
    if (const MenuLoading* loading = manager->MenuLoading.Get(); loading && loading->popupPolicy) {
        auto* policy = dynamic_cast<PopupPolicy*>(loading->popupPolicy.Get());
        if (policy && Opened(*policy) && policy->buttonAccept)
            Tap(*policy->buttonAccept, "the privacy policy asks: pressing \"ACCEPT\"");
    }
    // Before his first match the main menu sends the player on to match-making.
    if (inMenuScene && manager->MenuMatch && manager->MenuMatch->IsOpen()) {
        Say("match-making opens");
        step_ = Step::MatchMaking;
        // Forgets the last state said, so a later round of match-making reports its first state
        // again.
        shownState_ = -1;
        return;
    }
    if (routedToMainMenu_ && inMenuScene && manager->MenuMain && Opened(*manager->MenuMain))
        StartWatchingMainMenu();
}

void HeadlessPlayer::PlayTutorial() {
    if (const Game* game = MatchReport::RunningGame()) {
        // A running game that is not the tutorial gets no input from this step.
        if (!game->isTutor) return;
        if (!tutorialStarted_) Say("the tutorial starts in " + engine::SceneManager::ActiveScene().Name());
        tutorialStarted_ = true;
        // Automated play passes every drill; a dialog the tutorial opens waits for its button (in the left
        // button's panel).
        const GameEngineMenuManager* manager = GameEngineMenuManager::menuManager.Get();
        // A missing manager, another kind of menu or a dialog without a left panel leaves `button`
        // null, and the frame passes without a tap.
        const auto* dialog = manager ? dynamic_cast<const Dialog*>(manager->CurrentMenu.Get()) : nullptr;
        engine::Button* button = dialog && Opened(*dialog) && dialog->panelButtonLeft
                                     ? dialog->panelButtonLeft->GetComponentInChildren<engine::Button>()
                                     : nullptr;
        // The dialog is remembered only when the tap landed, so a missed one is tried again next
        // frame. The pointer is compared, never read through.
        if (button && dialog != lastTappedDialog_ &&
            Tap(*button, "the tutorial says \"" + Flat(dialog->labelTitle) + "\": pressing its button"))
            lastTappedDialog_ = dialog;
        return;
    }
    // No running game has two meanings: before the tutorial was seen it has yet to start,
    // afterwards it has ended.
    if (!tutorialStarted_) return;
    Say("the tutorial is over; back to the menus");
    // The route to the tutorial did not set this flag, and without it PlaySignIn would ignore the
    // open main menu.
    routedToMainMenu_ = true;
    step_ = Step::SigningIn;
}

void HeadlessPlayer::PlayMatchMaking() {
    // The stadium scene has a menu manager of its own.
    if (MatchReport::RunningGame()) {
        Say("the match starts in " + engine::SceneManager::ActiveScene().Name() +
            "; the device plays both teams");
        step_ = Step::Playing;
        return;
    }
    const MenuManager* manager = MenuManager::Current();
    const MenuMatch* making = manager ? manager->MenuMatch.Get() : nullptr;
    if (!making) return;
    // An error is final and ends the run with exit code 1, whereas the Retry state is only
    // reported and waited out.
    if (making->executeResult == MenuMatch::ExecuteResult::Error) {
        Say("match-making: the back end gave no match");
        Quit(1);
        return;
    }
    const int state = static_cast<int>(making->state);
    // Entered once for each change of state, so a state that lasts many frames is said once and
    // automated play is switched on once.
    if (state != shownState_ && making->IsOpen()) {
        shownState_ = state;
        if (making->state == MenuMatch::State::StartingMatch) {
            const MatchManager* matches = MatchManager::Instance();
            // No match manager and a manager without a match ID both print as "?".
            const auto matchID = matches ? matches->GetMatchID() : std::nullopt;
            Say("match-making: found " + making->labelOpponentName->GetText() + ", match " +
                matchID.value_or("?") + "; the entry fee is paid");
            // Nobody holds the controls: the device plays both teams.
            if (Autoplay* autoplay = Autoplay::Instance()) autoplay->EnableAutoplay();
        } else if (const char* text = StateText(making->state)) {
            Say(text);
        }
    }
}

void HeadlessPlayer::PlayMatch() {
    if (MatchReport::RunningGame()) return;
    const MenuManager* manager = MenuManager::Current();
    const MenuMatchResult* result = manager ? manager->MenuMatchResult.Get() : nullptr;
    // Between the game's end and the opening of the result screen there is nothing to press, so
    // the step just waits.
    if (!result || !result->IsOpen()) return;
    Say("the match is over; the result screen reports it");
    step_ = Step::Result;
    shownReply_ = false;
}

void HeadlessPlayer::PlayResult() {
    const MenuManager* manager = MenuManager::Current();
    const MenuMatchResult* result = manager ? manager->MenuMatchResult.Get() : nullptr;
    if (!result) return;
    // The reply can be absent while the screen is already there, so it is polled for. A 5:3 win
    // might read "won 5:3, +40 XP, +100 coins, no victory pack".
    if (result->finishMatchResult && !shownReply_) {
        shownReply_ = true;
        const FinishMatchResult& reply = *result->finishMatchResult;
        const NormalizedMatchResult& score = result->normalizedMatchResult;
        Say(std::string("the result: ") + (result->IsWin() ? "won " : "lost ") +
            std::to_string(score.ScoreOwn) + ":" + std::to_string(score.ScoreOpponent) + ", +" +
            std::to_string(reply.XP) + " XP, +" + std::to_string(reply.CoinsWon) + " coins, " +
            (result->rewardedCardPack ? "a " + result->rewardedCardPack->SubType + " victory pack"
                                      : std::string("no victory pack")));
    }
    // Tap stands last because it logs and clicks; the step changes only once the button took the
    // click.
    if (result->buttonBack && result->buttonBack->Owner().ActiveSelf() &&
        Tap(*result->buttonBack,
            "the result screen shows its buttons: pressing the one back to the main menu")) {
        step_ = Step::SigningIn;
        routedToMainMenu_ = true;
        return;
    }
    // Reached when no tap landed this frame. A closed screen offers nothing more to press, so the
    // run fails here instead of waiting for its frame limit.
    if (!result->IsOpen()) {
        Say("the result screen closed without showing its buttons");
        Quit(1);
    }
}

void HeadlessPlayer::StartWatchingMainMenu() {
    Say("the main menu is open; waiting for its popup queue");
    step_ = Step::MainMenu;
    // A deadline in scaled game time: a menu found open at 12.0 is judged at 15.5.
    mainMenuWatchedUntil_ = engine::Time::ScaledTime() + kMainMenuWatchSeconds;
}

void HeadlessPlayer::WatchMainMenu() {
    if (engine::Time::ScaledTime() < mainMenuWatchedUntil_) return;
    const MenuManager* manager = MenuManager::Current();
    const GameEngineMenu* top = manager ? manager->CurrentMenu.Get() : nullptr;
    // A non-null `top` implies a manager, so the second test may read it. The main menu itself on
    // top means that no popup is shown.
    if (!top || top == manager->MenuMain.Get()) {
        Say("the main menu's popup queue shows nothing; done");
    } else {
        Say("the main menu's popup queue shows " + top->Owner().Name() + "; done");
    }
    Quit(0);
}

}  // namespace courtrover::app
