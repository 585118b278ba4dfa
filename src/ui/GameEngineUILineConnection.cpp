/*
 * Draws a ribbon between two scene objects, rebuilding it every frame from their current
 * positions. OnPopulateMesh converts both positions, shortens the ribbon at ends that are images,
 * and passes the two points to DrawLine.
 */
#include "ui/GameEngineUILineConnection.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "ui/GameEngineUIVertexHelper.h"

namespace courtrover {

namespace {

engine::Vector2 PlanarPosition(const engine::Transform& transform) {
    const engine::Vector3 position = transform.Position();
    return {position.x, position.y};
}

// The share of the ribbon's length that half the end's smaller (scaled) side takes.
float CutShare(const engine::RectTransform& end, float length) {
    const engine::Rect rect = end.GetRect();
    const engine::Vector3 scale = end.LocalScale();
    const float half = engine::Mathf::Min(rect.width * scale.x, rect.height * scale.y) / 2;
    // An end of 100 by 60 at scale 1 on a ribbon 300 long gives 30 / 300 = 0.1. The clamp keeps a
    // large end from cutting past the other one.
    return engine::Mathf::Clamp01(half / length);
}

}  // namespace

void GameEngineUILineConnection::OnEnable() {
    GameEngineUIShape::OnEnable();
    positions = {engine::Vector2::Zero(), engine::Vector2::Zero()};
}

void GameEngineUILineConnection::Update() {
    // The ends can move without this component being told, so the mesh is marked for rebuilding
    // each frame.
    SetVerticesDirty();
}

bool GameEngineUILineConnection::IsToShown() const {
    // Dereferences to, so OnPopulateMesh tests it first.
    return to->Owner().ActiveInHierarchy();
}

bool GameEngineUILineConnectionForCircle::IsToShown() const {
    // Looks at the object's own flag only, so an inactive parent does not hide the ribbon here.
    return to->Owner().ActiveSelf();
}

void GameEngineUILineConnection::OnPopulateMesh(engine::VertexHelper& vh) {
    InitCorners();
    // Cleared before the early return, so a hidden connection leaves no old ribbon behind.
    vh.Clear();
    if (!from || !to || !from->Owner().ActiveInHierarchy() || !IsToShown()) return;
    const float scale = ScreenScale().x;
    const engine::Vector2 a = BottomLeft + PlanarPosition(*from) * scale;
    const engine::Vector2 b = BottomLeft + PlanarPosition(*to) * scale;
    positions = {a, b};
    const float length = (b - a).Magnitude();
    // Ends at one point leave nothing to cut.
    if (from->Owner().GetComponent<engine::Image>() && to->Owner().GetComponent<engine::Image>() &&
        length > 0) {
        positions = {a + (b - a) * CutShare(*from, length), b + (a - b) * CutShare(*to, length)};
    }
    GameEngineUIVertexHelper::DrawLine(vh, positions, Width, GetColor());
}

}  // namespace courtrover
