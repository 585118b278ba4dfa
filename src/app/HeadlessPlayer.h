#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace engine {
class Button;
}

namespace courtrover::app {

// Plays the game where nobody can: on a headless run it taps, through the interface's event system, the
// buttons a person would press (the guest sign-in of a new device, the privacy policy's accept). Once the
// loading screen has sent the player to the main menu it starts a match through match-making, lets the
// device play both teams, waits for the result screen's buttons and ends the run, saying at each step what
// happens. A new player is first sent to the tutorial: the device plays its drills, the player presses its
// dialogs' buttons, and the main menu follows. A route elsewhere ends the run.
class HeadlessPlayer : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The object, made once and kept across scene loads.
    static HeadlessPlayer& Create();

private:
    enum class Step { SigningIn, Tutorial, MatchMaking, Playing, Result, Done };

    // Taps the middle of the button when it is shown and can be pressed, saying why; true when it took the
    // tap.
    static bool Tap(engine::Button& button, const std::string& why);
    void PlaySignIn();
    void PlayTutorial();
    void PlayMatchMaking();
    void PlayMatch();
    void PlayResult();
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
    bool tutorialStarted_ = false;
    // The tutorial's dialog last tapped, so that a closing one is not tapped again.
    const void* lastTappedDialog_ = nullptr;
};

}  // namespace courtrover::app
