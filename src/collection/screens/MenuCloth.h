#pragma once

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

class RenderVolumePlayer;

// The outfit screen.
class MenuCloth : public Menu {
public:
    // The preview whose ball and animator the screen switches.
    engine::Ref<RenderVolumePlayer> renderVolumePlayer;

    // An idle animation of the preview starts: the preview shows its ball again.
    void OnEnterIdleAnimation();
};

}  // namespace courtrover
