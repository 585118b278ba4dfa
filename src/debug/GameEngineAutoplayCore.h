#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/GameEngineAutoplayBase.h"

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace courtrover {

// All that automated play does, for whichever game class carries it (GameEngineAutoplay<T>): it starts and
// stops, clicks one control of the open screen at short random intervals, runs the game faster, hands its
// fault chances to the back-end client and expires the session at random times. Everything runs on the
// main thread.
class GameEngineAutoplayCore : public GameEngineAutoplayBase {
public:
    // The command-line argument that starts automated play, exactly so.
    static constexpr std::string_view kArgument = "AutoPlay";
    // The command-line argument that holds automated clicks back (clicksHeld), exactly so.
    static constexpr std::string_view kHoldClicksArgument = "AutoPlayHoldClicks";
    // The step that re-arms itself every random 0 to 60 s while automated play runs.
    static constexpr std::string_view kClearCache = "ClearCache";
    // Control centres are worked out on this reference screen.
    static constexpr engine::Vector2 kReferenceScreen{2436, 1125};

    // No automated clicks at all while everything else of automated play runs: for a road that presses its
    // own buttons. Set by the argument kHoldClicksArgument, for the whole run.
    bool clicksHeld = false;

    // Starts automated play; refused (false, nothing changed) in a Production build.
    bool EnableAutoplay();
    // Stops it: normal speed again, and the pending cache step cancelled.
    void DisableAutoplay();

    // While inactive, allowedIfAutoplayDisabled; while active, whether the screen exists, is open and
    // interactable and shows no spinner.
    bool IsMenuInteractable(const GameEngineMenu* menu, bool allowedIfAutoplayDisabled) const;
    void ApplyMenuOpenDelay() override;
    void Delay(float seconds) override;
    // Real seconds since the last automated click, less every delay since; negative while a delay is pending.
    // On the engine's monotonic clock, so a change of the device's date or time zone does not stall clicks.
    double GetSecondsSinceLastMenuButtonClick() const;
    // 0 while the loading screen is the current one; else a random value of assetLoadingDelay.
    float GetAssetLoadingDelay() const override;
    // The first command-line argument that begins with "Client", whole; nothing when there is none.
    static std::optional<std::string> GetAutoplayClientName();
    // "@" + the frame + " AutoPlay - " + the message, to the engine's log.
    static void Log(std::string_view message);

    void UpdateAutoplay(GameEngineMenu& menu) override;
    // The candidates of one click on the screen: the one hint that won its draw, else every control that
    // shows at its centre and is not left out by a hint.
    virtual std::vector<engine::SceneObject*> GetAutoPlayObjects(GameEngineMenu& menu);
    // The world position as the camera sees it, in the rectangle's local space; the plain screen point when
    // the rectangle cannot take it.
    static engine::Vector2 WorldToScreenSpace(const engine::Camera* camera, const engine::RectTransform& rect,
                                              engine::Vector3 worldPosition);

protected:
    explicit GameEngineAutoplayCore(engine::Component& self);

    // The singleton's creation and frame hooks.
    void AwakeAutoplay();
    void UpdateEveryFrame();

private:
    void ScheduleClearCache();
    void ClearCache();
    void CountDownConnectionLoss();

    engine::Component& self_;
    // Seconds on the engine's real-time clock; delays push it forward.
    double lastMenuButtonClick_ = 0;
};

}  // namespace courtrover
