#include "match/TrophyAward.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "match/Stick.h"

namespace courtrover {

void TrophyAward::ShowTrophyAward(bool show, Stick* holder, engine::SceneObject* trophy3D) {
    awardShown_ = show;
    holder_ = show ? holder : nullptr;
    if (trophy3D) trophy3D->SetActive(show);
    // The award has no glitter guns of its own: they count as fired once it shows.
    glitterFired = show;
}

void TrophyAward::ShowTrophyAtLineUp(bool show, engine::SceneObject* trophy3D) {
    if (trophy3D) trophy3D->SetActive(show);
}

void TrophyAward::InitCameraWithAspectRatio() {
    if (cameraTrophy) cameraTrophy->ResetAspect();
}

}  // namespace courtrover
