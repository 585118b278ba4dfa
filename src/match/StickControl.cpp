/*
 * Colours the floor ring and draws stamina as an arc. MarkPlayer and SetControlling are
 * alternatives: the first hides the arc, the second shows it while stamina remains, and both set
 * the ring's whole colour.
 */
#include "match/StickControl.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace courtrover {

void StickControl::Awake() {
    if (spriteRendererSprint) spriteRendererSprint->GetMaterial();
}

void StickControl::MarkPlayer(bool highlight, float life) {
    engine::Color color = highlight ? colorSprintFrom : colorNeutral;
    const float k = highlight ? 0.75f : 0.5f;
    // The swing is a share of the alpha itself: highlighted, an alpha of 0.4 moves between 0.1 and
    // 0.7.
    color.a = color.a + color.a * k * engine::Mathf::Sin(20 * life);
    if (spriteRendererControl) spriteRendererControl->SetColor(color);
    if (spriteRendererSprint) spriteRendererSprint->Owner().SetActive(false);
}

void StickControl::SetControlling(float sprint) {
    if (spriteRendererControl) spriteRendererControl->SetColor(colorNeutral);
    if (!spriteRendererSprint) return;
    // A quarter of the stamina, 0.25, leaves 270 degrees of the arc missing.
    if (auto material = spriteRendererSprint->GetMaterial()) material->SetFloat("_Arc1", (1 - sprint) * 360);
    spriteRendererSprint->Owner().SetActive(sprint > 0.01f);
    const float t = engine::Mathf::Clamp01(sprint);
    const engine::Color from = colorSprintFrom, to = colorSprintTo;
    // Full stamina gives colorSprintFrom, empty gives colorSprintTo.
    spriteRendererSprint->SetColor({to.r + (from.r - to.r) * t, to.g + (from.g - to.g) * t,
                                    to.b + (from.b - to.b) * t, to.a + (from.a - to.a) * t});
}

}  // namespace courtrover
