/*
 * Checks on enabling and again in every LateUpdate whether the image has a sprite, and switches
 * the image on or off to match.
 */
#include "match_presentation/PictureNeedsArt.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace courtrover {

void PictureNeedsArt::OnEnable() {
    Refresh();
}

void PictureNeedsArt::LateUpdate() {
    Refresh();
}

void PictureNeedsArt::Refresh() {
    engine::Image* image = Owner().GetComponent<engine::Image>();
    const bool hasArt = image && image->GetSprite();
    if (image && image->Enabled() != hasArt) image->SetEnabled(hasArt);
}

}  // namespace courtrover
