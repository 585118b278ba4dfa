#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace engine {
class Button;
}

namespace courtrover::app {

// Plays the game where nobody can: on a headless run it taps, through the interface's event system, the
// buttons a person would press (the guest sign-in of a new device, the privacy policy's accept). A new player
// is first sent to the tutorial: the device plays its drills and the player presses its dialogs' buttons;
// the main menu then sends him on to his first match, which the device plays for both teams, and the result
// screen's button leads back to the main menu. Once the main menu is open it waits for its popup queue's
// first timed run, says what it put on top (or that it showed nothing), and ends the run. It says at each
// step what happens; a route elsewhere ends the run.
class HeadlessPlayer : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The object, made once and kept across scene loads.
    static HeadlessPlayer& Create();

private:
    // Long enough for the main menu's popup queue to run at its opening and once more on its timer.
    static constexpr float kMainMenuWatchSeconds = 3.5f;

    enum class Step { SigningIn, Tutorial, MatchMaking, Playing, Result, MainMenu, Done };

    // Taps the middle of the button when it is shown and can be pressed, saying why; true when it took the
    // tap.
    static bool Tap(engine::Button& button, const std::string& why);
    void PlaySignIn();
    void PlayTutorial();
    void PlayMatchMaking();
    void PlayMatch();
    void PlayResult();
    void StartWatchingMainMenu();
    void WatchMainMenu();
    void Quit(int exitCode);

    engine::Connection routed_;
    bool quitting_ = false;
    int exitCode_ = 0;
    Step step_ = Step::SigningIn;
    // What was last said of the screen at hand, so that each change is said once.
    int shownState_ = -1;
    bool shownReply_ = false;
    // The loading screen sent the player to the main menu.
    bool routedToMainMenu_ = false;
    // The game time at which the open main menu's popup queue has had its first timed run.
    float mainMenuWatchedUntil_ = -1;
    bool tutorialStarted_ = false;
    // The tutorial's dialog last tapped, so that a closing one is not tapped again.
    const void* lastTappedDialog_ = nullptr;
};

}  // namespace courtrover::app
