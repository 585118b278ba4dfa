/*
 * Sets the sprite's alpha each frame from a sine of the level time: 0.6 plus or minus 0.4, at 10
 * radians a second.
 */
#include "ui/SpriteFlash.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"

namespace courtrover {

void SpriteFlash::Update() {
    if (auto* sprite = Owner().GetComponent<engine::SpriteRenderer>())
        sprite->SetColor(
            {1, 1, 1, 0.6f + 0.4f * engine::Mathf::Sin(10 * engine::Time::TimeSinceLevelLoad())});
}

}  // namespace courtrover
