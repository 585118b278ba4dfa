#pragma once

#include "engine/core/Component.h"

namespace courtrover::game {

// Registers the boot scene: the first scene of a run, which brings the first managers up.
void RegisterBootScene();

inline constexpr const char* kBootSceneName = "Boot";

// What the boot scene does for now: bring up the framework's first manager, let a few frames pass and end the
// run. It grows into the game's real start-up.
class BootSequence : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine Run();
};

}  // namespace courtrover::game
