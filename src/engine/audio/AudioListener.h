#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene: spatial sounds fall off with their distance from the first enabled listener.
// Its volume and pause apply to every source of the run.
class AudioListener : public Component {
public:
    // The overall output volume, 0..1.
    static float Volume();
    static void SetVolume(float volume);
    // While paused no source advances, except those that ignore the listener's pause.
    static bool Paused();
    static void SetPaused(bool paused);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
