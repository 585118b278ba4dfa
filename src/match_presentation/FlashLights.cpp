#include "match_presentation/FlashLights.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace courtrover {

void FlashLights::Start() {
    startPosition = GetTransform().Position();
}

// x takes a factor of its own; y and z share one, so the flashes fall on the box's diagonal plane.
void FlashLights::Update() {
    timer += engine::Time::UnscaledDeltaTime();
    if (timer < kJumpAfter) return;
    timer = engine::Random::Range(0.0f, kTimerJitter);
    const float r1 = engine::Random::Value();
    const float r2 = engine::Random::Value();
    const engine::Vector3 span = bottomRight - leftTop;
    GetTransform().SetPosition(startPosition + engine::Vector3{leftTop.x + span.x * r1,
                                                               leftTop.y + span.y * r2,
                                                               leftTop.z + span.z * r2});
}

}  // namespace courtrover
