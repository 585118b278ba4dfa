#include "collection/screens/MenuCloth.h"

#include "match_presentation/RenderVolumePlayer.h"

namespace courtrover {

void MenuCloth::OnEnterIdleAnimation() {
    if (renderVolumePlayer) renderVolumePlayer->ShowBall();
}

void MenuCloth::OnEditTeam(Cloth::ClothType clothType) {
    editTeamClothType = clothType;
}

}  // namespace courtrover
