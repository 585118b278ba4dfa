#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class SpriteRenderer;
}

namespace courtrover {

// The floor ring under a character of the user's team, with the sprint-stamina arc of the controlled one.
class StickControl : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRendererControl;
    // Its material's "_Arc1" is the arc's missing angle in degrees.
    engine::Ref<engine::SpriteRenderer> spriteRendererSprint;
    engine::Color colorNeutral;
    engine::Color colorSprintFrom;
    engine::Color colorSprintTo;

    // A ring pulsing around its colour's alpha: the pass target's highlighted, a team-mate's plain.
    void MarkPlayer(bool highlight, float life);
    // The controlled character's ring with the arc of its sprint stamina.
    void SetControlling(float sprint);

    // The sprint arc gets a material of its own.
    void Awake() override;
};

}  // namespace courtrover
