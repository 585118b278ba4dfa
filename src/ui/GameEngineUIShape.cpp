/*
 * Gives self-built graphics their texture, pivot-relative corners and canvas scaler. The scaler is
 * looked up on waking and on enabling and is then read by ScreenScale. The corners are refreshed
 * by OnPopulateMesh, so an override must call it or InitCorners before using them.
 */
#include "ui/GameEngineUIShape.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"

namespace courtrover {

engine::Vector2 GameEngineUIShape::ScreenScale() const {
    const engine::CanvasScaler* scaler = canvasScaler.Get();
    if (!scaler) return engine::Vector2::One();
    // A reference of 1000 x 500 on a screen of 2000 x 1000 gives (0.5, 0.5).
    const engine::Vector2 reference = scaler->ReferenceResolution();
    return {reference.x / static_cast<float>(engine::Screen::Width()),
            reference.y / static_cast<float>(engine::Screen::Height())};
}

void GameEngineUIShape::InitCorners() {
    const engine::RectTransform* rect = GetRectTransform();
    if (!rect) return;
    // A 200 x 100 rect with pivot (0.5, 0) gets the corners (-100, 0) and (100, 100).
    const engine::Vector2 pivot = rect->Pivot();
    const engine::Rect area = rect->GetRect();
    BottomLeft = {-pivot.x * area.width, -pivot.y * area.height};
    UpRight = {(1 - pivot.x) * area.width, (1 - pivot.y) * area.height};
}

void GameEngineUIShape::Awake() {
    Graphic::Awake();
    FindCanvasScaler();
}

void GameEngineUIShape::OnEnable() {
    Graphic::OnEnable();
    // Looked up again because the object may have been moved under another canvas since the last
    // time.
    FindCanvasScaler();
}

std::shared_ptr<engine::Texture> GameEngineUIShape::MainTexture() const {
    if (Sprite && Sprite->texture) return Sprite->texture;
    return WhiteTexture();
}

void GameEngineUIShape::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    InitCorners();
}

void GameEngineUIShape::FindCanvasScaler() {
    const engine::Canvas* canvas = engine::Canvas::FindNearest(Owner());
    canvasScaler = canvas ? canvas->Owner().GetComponent<engine::CanvasScaler>() : nullptr;
}

}  // namespace courtrover
