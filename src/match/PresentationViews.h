#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace courtrover {

class PanelOverlay;

// What the court reads of the match presentation and the match screens. Those layers sit above the match,
// so their components (the cameras, the HUD, the tutorial, the weather, the slam-dunk game) derive from
// these views and the match reaches them only through them.

class CamerasView : public engine::Component {
public:
    // The close-up or the foul camera is on: the characters skin at full quality then.
    virtual bool IsCloseUpOrFoulCameraEnabled() const = 0;
    // The left or right free-throw camera or the slam-dunk camera is on.
    virtual bool IsFirstPersonCameraEnabled() const = 0;
    // Where the slam-dunk camera stands: a celebrating slam dunker looks at it.
    virtual engine::Vector3 SlamDunkCameraPosition() const = 0;
};

class HudView : public engine::Component {
public:
    // Set by the match-scene root when it starts leaving the match.
    bool backToMenuStarted = false;
    // The banner over the court at stoppages.
    engine::Ref<PanelOverlay> panelOverlay;

    // The HUD has a debug overlay and its options panel is shown.
    virtual bool IsDebugOptionsOpen() const = 0;
    // The shot meter's two greens, which tint the shot mark under the user's ball holder.
    virtual engine::Color ShotMeterLightGreen() const = 0;
    virtual engine::Color ShotMeterDarkGreen() const = 0;
    // Shows or hides the pause button; hiding it also closes the pause menu.
    virtual void ShowPauseButton(bool show) = 0;
    // Resumes the match as the pause menu's resume button would, when the pause menu is open.
    virtual void HidePauseMenu() = 0;
    // The debug overlay, when the HUD has one, runs only once the match content is loaded.
    virtual void SetDebugOverlayEnabled(bool /*enabled*/) {}
    // The match is left: the HUD stops listening to the match and the account.
    virtual void UnregisterCallbacks() {}
    // The link to the back end is lost ("disconnect") or the application was away ("background"): the
    // connection dialog, with a retry button or only the way back to the menu.
    virtual void ShowOfflineDialog(bool /*tryAgain*/, const std::string& /*reason*/) {}
    // The debug overlay shows the bot's behaviour values again.
    virtual void UpdateDebugHUD() {}
};

// The camera that follows play.
class CameraMoveView : public engine::Component {
public:
    // Rolls the camera back and forth, dying away over the seconds.
    virtual void Shake(float duration) = 0;
};

class TutorialView : public engine::Component {
public:
    enum class TutorStep : int32_t {
        None = 0,
        Run = 1,
        Sprint = 2,
        Pass = 3,
        Shoot = 4,
        Dunk = 5,
        Steal = 6,
        Block = 7,
        Switch = 8,
        Dribble = 9,
        End = 10
    };
    virtual TutorStep CurrentStepEnum() const = 0;
};

class WeatherView : public engine::Component {
public:
    // The night spot lights of the current weather; empty by day.
    virtual const std::vector<engine::Ref<engine::Transform>>& NightSpotLights() const = 0;
};

class SlamDunkView : public engine::Component {
public:
    // The balance of standard slam-dunk attempts; at 0 the slam dunker wears the golden kit.
    virtual int32_t AttemptsSD() const = 0;
};

}  // namespace courtrover
