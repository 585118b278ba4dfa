/*
 * Holds compile-time values for focus flashing, replay and recording, ball volumes, colours and
 * missing-value markers; nothing here has state.
 */
#pragma once

#include "engine/math/Color.h"

namespace courtrover {

// Constants shared by the match and the menus.
struct Defs {
    static constexpr engine::Color kGameEngineFocusDefaultColorNormal{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kGameEngineFocusDefaultColorFocus{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr float kGameEngineFocusDefaultFlashMin = 0.3f;
    static constexpr float kGameEngineFocusDefaultFlashSpeed = 6.0f;
    static constexpr float kGameEngineFocusDefaultFlashMultiplier = 0.3f;
    static constexpr float replayTimeInSeconds = 4.0f;
    // Together with recordTimeInSeconds this comes to 300 / 5 = 60 frames a second, so changing
    // one alone changes that rate.
    static constexpr int recordFrames = 300;
    static constexpr float recordTimeInSeconds = 5.0f;
    static constexpr float kVolumeBallStop = 0.8f;
    static constexpr float kVolumeBallThrow = 1.0f;
    static constexpr engine::Color colorGreen{0.67f, 0.74f, 0.38f, 1.0f};
    static constexpr engine::Color colorYellow{0.98f, 0.57f, 0.21f, 1.0f};
    static constexpr engine::Color colorGray{0.42f, 0.42f, 0.42f, 1.0f};
    static constexpr engine::Color colorRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color colorRedLight{0.5f, 0.16f, 0.16f, 1.0f};
    // The one colour here whose fourth component is below 1.
    static constexpr engine::Color colorBlue{0.12f, 0.16f, 0.18f, 0.84f};
    // Markers for a missing value; the float holds the nearest value it can, -66666664.
    static constexpr float kNoValueFloat = -66666666.0f;
    // The int holds -66666666 exactly. Converted to float it equals kNoValueFloat, but
    // kNoValueFloat converted to int gives -66666664, which is not this marker; compare each value
    // with the marker of its own type.
    static constexpr int kNoValueInt = -66666666;
    static constexpr const char* kGameConfigurationTemplate = "";
    static constexpr const char* kGameEngineAnalyticsTemplate = "";
    static constexpr const char* kGameEngineInAppPurchaseTemplate = "";
};

}  // namespace courtrover
