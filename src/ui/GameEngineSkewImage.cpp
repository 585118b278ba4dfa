/*
 * Replaces the image's usual rectangle with a slanted strip of three quads built from eight
 * vertices. A setter that changes a value marks the vertices dirty, and the next mesh build reads
 * the fields afresh.
 */
#include "ui/GameEngineSkewImage.h"

#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "ui/GameEngineUIVertexHelper.h"

namespace courtrover {

void GameEngineSkewImage::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetVerticesDirty();
}

void GameEngineSkewImage::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const engine::Rect rect = GetPixelAdjustedRect();
    const float x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    // Half the sideways travel of the edge over its height: at height 100 and 45 degrees r is 50,
    // so anchor 0 moves the bottom 50 left and the top 50 right, while anchor 1 keeps the bottom
    // and moves the top 100.
    const float r = h / 2 * std::tan(m_SkewLeft * 0.017453292f);
    const float q = h / 2 * std::tan(m_SkewRight * 0.017453292f);
    const std::shared_ptr<engine::Sprite>& sprite = GetSprite();
    const float e =
        sprite && sprite->texture ? m_AABorderSize * static_cast<float>(sprite->texture->Width()) : 0;
    const float border = m_AABorderSize;
    const engine::Color color = GetColor();
    const engine::Vector2 corners[8][2] = {
        {{x - r + r * m_AnchorLeft, y}, {0, 0}},
        {{x + r + r * m_AnchorLeft, y + h}, {0, 1}},
        {{x + r + r * m_AnchorLeft + e, y + h}, {border, 1}},
        {{x - r + r * m_AnchorLeft + e, y}, {border, 0}},
        {{x + w + q + q * m_AnchorRight - e, y + h}, {1 - border, 1}},
        {{x + w - q + q * m_AnchorRight - e, y}, {1 - border, 0}},
        {{x + w + q + q * m_AnchorRight, y + h}, {1, 1}},
        {{x + w - q + q * m_AnchorRight, y}, {1, 0}},
    };
    for (const auto& [position, uv] : corners)
        vh.AddVert(GameEngineUIVertexHelper::Vertex(position, uv, color));
    // Each pair of triangles shares a diagonal, and all six run clockwise, so the quads face the
    // same way.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
    vh.AddTriangle(3, 2, 4);
    vh.AddTriangle(4, 5, 3);
    vh.AddTriangle(5, 4, 6);
    vh.AddTriangle(6, 7, 5);
}

}  // namespace courtrover
