#pragma once

#include <optional>

#include "collection/Cloth.h"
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
    // Opens the team's edit on that kind of cloth; the cloth kinds are not shown yet, so it only notes it.
    void OnEditTeam(Cloth::ClothType clothType);

    // The kind of cloth the team's edit was last opened on.
    std::optional<Cloth::ClothType> editTeamClothType;
};

}  // namespace courtrover
