/*
 * Records the arrow's resting scale and colour in Awake and works from those records later, so
 * repeated SetScale calls do not build on one another and ResetColor has a colour to return to.
 */
#include "match/StickArrow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace courtrover {

void StickArrow::Awake() {
    if (spriteRendererArrow) {
        spriteRendererArrow->GetMaterial();
        startColor = spriteRendererArrow->GetColor();
    }
    if (arrow3D) {
        if (auto* renderer = arrow3D->Owner().GetComponent<engine::Renderer>()) {
            materialArrow3D = renderer->SharedMaterial();
            renderer->SetSharedMaterial(materialArrow3D);
        }
    }
    if (arrow) scaleArrow = arrow->LocalScale();
}

void StickArrow::ResetColor() {
    if (spriteRendererArrow) spriteRendererArrow->SetColor(startColor);
}

void StickArrow::SetScale(float grow, float deg) {
    if (!arrow) return;
    // The sine's size is 1 at 90 or -90 degrees. With deg 90 and grow 0, x loses 0.75; with deg 0
    // and grow 1, x gains 1.2 and y 0.25.
    const float sideways = engine::Mathf::Abs(engine::Mathf::Sin(deg * engine::Mathf::Deg2Rad));
    arrow->SetLocalScale({scaleArrow.x - 0.75f * sideways + 1.2f * grow, scaleArrow.y + 0.25f * grow, 1});
}

}  // namespace courtrover
