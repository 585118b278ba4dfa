#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Answers what the device is: the platform, whether it is a television, the screen's native resolution and
// size; and sets the interface's drag threshold from the screen's density. Made as a bare object.
class GameEngineDevice : public GameEngineSingleton<GameEngineDevice> {
public:
    enum class Platform : int32_t {
        iOS = 0,
        Android = 1,
        Amazon = 2,
        WSA = 3,
        WebGL = 4,
        MacOS = 5,
        XboxOne = 6
    };

    static constexpr int kDefaultDragThreshold = 25;

    // Always Android in this build; the account chooses the store's receipt validation by it.
    Platform platform = Platform::Android;
    // "androidtv" / "AndroidTV" on a television, else "android" / "Android".
    std::string platformName;
    std::string platformReadableName;
    bool didCheckAndroidTV = false;
    bool isAndroidTV = false;
    // The screen's resolution when the manager was made, in pixels.
    engine::Vector2 nativeResolution;

    // The television test, asked of the platform once: the UI mode, then the system features. A platform
    // call that fails is logged and the answer stays false for the run, so start-up goes on.
    bool IsAndroidTV();
    // 1136 divided by the screen width in pixels (1 while the screen has no width).
    static float screenScaleFactor();
    // The screen diagonal from its pixel size and density (0 when the screen reports no density).
    float GetDiagonalSizeInInches() const;
    // Converts a screen point in place to the 1920 × 1080 reference space (unchanged while the screen has
    // no size).
    void ScreenToReference(engine::Vector2& point) const;
    // The pixels a touch must move before it counts as a drag: the title data's menu threshold (25 unless
    // it gives one above 0), scaled by the density from 160 dpi but never below it.
    void SetDPIAwareDragThreshold();
    bool HasWebCam() const { return true; }
    // The loading screen's hook once the player is ready.
    void OnPlayerLoggedIn() {}

    void Awake() override;
};

}  // namespace courtrover
