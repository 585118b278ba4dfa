#pragma once

#include "engine/core/Component.h"

namespace courtrover::game {

// Registers the boot scene: the first scene of a run, which brings the first managers up.
void RegisterBootScene();

inline constexpr const char* kBootSceneName = "Boot";

// The boot scene's sequence: it brings up the framework's first manager, lets a second of frames pass and
// ends the run.
class BootSequence : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine Run();
};

}  // namespace courtrover::game
