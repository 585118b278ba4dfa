/*
 * Switches the stadium's in-game hidden parts, picks a basket by the sign of x, and changes a
 * single world coordinate by reading a position, altering one component and setting it back.
 */
#include "match/GameStadium.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "match/Basket.h"

namespace courtrover {

void GameStadium::ShowHiddenParts(bool show) {
    // The flag starts as true, so a first call with true changes nothing, whatever state the
    // listed objects are in.
    if (show == hiddenPartsVisible) return;
    for (const auto& renderer : hidePartsIngame) {
        if (renderer) renderer->Owner().SetActive(show);
    }
    for (const auto& transform : hideTransformsIngame) {
        if (transform) transform->Owner().SetActive(show);
    }
    hiddenPartsVisible = show;
}

Basket* GameStadium::BasketForSide(float x) const {
    // x = 0 gives entry 0.
    return baskets[x > 0 ? 1 : 0].Get();
}

void GameExtensions::SetX(engine::Transform& transform, float value) {
    engine::Vector3 position = transform.Position();
    position.x = value;
    transform.SetPosition(position);
}

void GameExtensions::SetY(engine::Transform& transform, float value) {
    engine::Vector3 position = transform.Position();
    position.y = value;
    transform.SetPosition(position);
}

void GameExtensions::SetZ(engine::Transform& transform, float value) {
    engine::Vector3 position = transform.Position();
    position.z = value;
    transform.SetPosition(position);
}

}  // namespace courtrover
