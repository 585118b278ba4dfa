/*
 * Turns a sprite into quads for drawing and tests pointer hits against its pixels. The setters
 * compare first and merely mark what has become stale; the geometry itself is made in
 * OnPopulateMesh, which chooses a rectangle and then slices it, cuts it or emits it whole.
 * DrawingRect serves both the mesh and the hit test, so empty bands left by a kept aspect ratio
 * are neither drawn nor hit when pixels are tested. PixelsPerUnit converts sprite pixels to
 * interface units for the preferred size and the sliced borders alike.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {
// The sprite's rect in texture coordinates (0..1), the whole texture when there is none.
Rect SpriteUv(const Sprite* sprite) {
    // A missing texture or one without size would leave nothing to divide by. Otherwise a sprite
    // at (64, 0) of 64 by 64 in a 256 by 128 texture gives (0.25, 0, 0.25, 0.5).
    if (!sprite || !sprite->texture || sprite->texture->Width() <= 0 || sprite->texture->Height() <= 0)
        return {0, 0, 1, 1};
    const float width = static_cast<float>(sprite->texture->Width());
    const float height = static_cast<float>(sprite->texture->Height());
    return {sprite->rect.x / width, sprite->rect.y / height, sprite->rect.width / width,
            sprite->rect.height / height};
}

void AddQuad(VertexHelper& vertices, Rect position, Rect uv, Color32 color) {
    // The helper may already hold quads, as it does while slicing, so the triangle indices count
    // from the current end. The corners run lower left, upper left, upper right, lower right, and
    // the two triangles share the diagonal.
    const int start = vertices.CurrentVertCount();
    vertices.AddVert({position.XMin(), position.YMin(), 0}, color, {uv.XMin(), uv.YMin(), 0, 0});
    vertices.AddVert({position.XMin(), position.YMax(), 0}, color, {uv.XMin(), uv.YMax(), 0, 0});
    vertices.AddVert({position.XMax(), position.YMax(), 0}, color, {uv.XMax(), uv.YMax(), 0, 0});
    vertices.AddVert({position.XMax(), position.YMin(), 0}, color, {uv.XMax(), uv.YMin(), 0, 0});
    vertices.AddTriangle(start, start + 1, start + 2);
    vertices.AddTriangle(start + 2, start + 3, start);
}

// Cuts a quad to the share of its width (axis 0) or height (axis 1), from the low or the high end.
void CutQuad(Rect& position, Rect& uv, int axis, float amount, bool fromHighEnd) {
    // Position and texture coordinates lose the same share, so the picture is cropped and not
    // squeezed.
    if (axis == 0) {
        const float width = position.width * amount, uvWidth = uv.width * amount;
        if (fromHighEnd) {
            // The start moves before the width shrinks, because the far edge is worked out from
            // the old width. A quad from 0 to 100 cut to 0.25 from the high end starts at 75 and
            // is 25 wide.
            position.x = position.XMax() - width;
            uv.x = uv.XMax() - uvWidth;
        }
        position.width = width;
        uv.width = uvWidth;
    } else {
        const float height = position.height * amount, uvHeight = uv.height * amount;
        if (fromHighEnd) {
            position.y = position.YMax() - height;
            uv.y = uv.YMax() - uvHeight;
        }
        position.height = height;
        uv.height = uvHeight;
    }
}
// Nine quads: the corners keep their size, the edges stretch along, the centre both ways (left out
// without fillCenter). Borders wider than the rect shrink in proportion.
void AddSlicedQuads(VertexHelper& vertices, Rect position, Rect uv, const Sprite& sprite, float pixelsPerUnit,
                    bool fillCenter, Color32 color) {
    // The border is in sprite pixels: x left, y bottom, z right, w top.
    const Vector4 border = sprite.border;
    const float textureWidth = sprite.texture ? static_cast<float>(sprite.texture->Width()) : 0;
    const float textureHeight = sprite.texture ? static_cast<float>(sprite.texture->Height()) : 0;
    // Opposite borders that do not fit shrink by one factor until they meet: 30 and 30 in a width
    // of 40 are scaled by 2/3 to 20 each. Borders that fit, or add up to nothing, keep the factor
    // 1.
    const auto fit = [](float low, float high, float size) {
        return low + high > size && low + high > 0 ? size / (low + high) : 1.0f;
    };
    const float scaleX = fit(border.x / pixelsPerUnit, border.z / pixelsPerUnit, position.width);
    const float scaleY = fit(border.y / pixelsPerUnit, border.w / pixelsPerUnit, position.height);
    const float xs[4] = {position.XMin(), position.XMin() + border.x / pixelsPerUnit * scaleX,
                         position.XMax() - border.z / pixelsPerUnit * scaleX, position.XMax()};
    const float ys[4] = {position.YMin(), position.YMin() + border.y / pixelsPerUnit * scaleY,
                         position.YMax() - border.w / pixelsPerUnit * scaleY, position.YMax()};
    // The texture cuts ignore the shrink factor, so a corner drawn smaller still shows its whole
    // piece of the sprite. Without a texture size the inner cuts fall on the outer edges.
    const float us[4] = {uv.XMin(), textureWidth > 0 ? uv.XMin() + border.x / textureWidth : uv.XMin(),
                         textureWidth > 0 ? uv.XMax() - border.z / textureWidth : uv.XMax(), uv.XMax()};
    const float vs[4] = {uv.YMin(), textureHeight > 0 ? uv.YMin() + border.y / textureHeight : uv.YMin(),
                         textureHeight > 0 ? uv.YMax() - border.w / textureHeight : uv.YMax(), uv.YMax()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            // A side without a border, or borders that have met in the middle, leave cells without
            // area, which add no quad.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            AddQuad(vertices, Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]),
                    Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]), color);
        }
    }
}

bool HasBorder(const Sprite& sprite) {
    return sprite.border.x > 0 || sprite.border.y > 0 || sprite.border.z > 0 || sprite.border.w > 0;
}
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Sprites are compared by pointer, so setting the same object again after editing its contents
    // marks nothing.
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (overrideSprite_ == sprite) return;
    overrideSprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type type) {
    if (type_ == type) return;
    type_ = type;
    Changed();
}

void Image::SetFillMethod(FillMethod method) {
    if (fillMethod_ == method) return;
    fillMethod_ = method;
    // An origin number names a different edge under each method, so the old one is not carried
    // over. Set the method first and the origin after it; setting the same method again keeps the
    // origin.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (fillOrigin_ == origin) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    if (fillClockwise_ == clockwise) return;
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so asking for 1.5 on a full image changes nothing and marks
    // nothing.
    amount = Mathf::Clamp01(amount);
    if (fillAmount_ == amount) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    if (fillCenter_ == fill) return;
    fillCenter_ = fill;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    if (preserveAspect_ == preserve) return;
    preserveAspect_ = preserve;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // The border widths are divided by this factor when slicing, so it is kept above zero.
    multiplier = std::max(0.01f, multiplier);
    if (pixelsPerUnitMultiplier_ == multiplier) return;
    pixelsPerUnitMultiplier_ = multiplier;
    Changed();
}

// For changes that may affect the layout as well as the mesh; the fill and aspect setters mark the
// vertices alone.
void Image::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

float Image::PixelsPerUnit() const {
    const float spritePixels = ActiveSprite() ? ActiveSprite()->pixelsPerUnit : 100;
    const Canvas* canvas = GetCanvas();
    const float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100;
    // A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 400 sprite pixels
    // span 200 units. Without a canvas, or with a reference of zero or less, 100 stands in for the
    // reference.
    return reference > 0 ? spritePixels / reference : spritePixels / 100;
}

float Image::PreferredWidth() const {
    if (!ActiveSprite()) return 0;
    return ActiveSprite()->rect.width / PixelsPerUnit();
}

float Image::PreferredHeight() const {
    if (!ActiveSprite()) return 0;
    return ActiveSprite()->rect.height / PixelsPerUnit();
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !ActiveSprite()) return;
    // The anchors are brought together first, because the size delta equals the size only when
    // they coincide.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

std::shared_ptr<Texture> Image::MainTexture() const {
    if (ActiveSprite() && ActiveSprite()->texture) return ActiveSprite()->texture;
    return Graphic::MainTexture();
}

Rect Image::DrawingRect() const {
    Rect rect = GetPixelAdjustedRect();
    // Both heights are divisors in the ratios below, so a flat sprite or rect returns unfitted.
    if (!ActiveSprite() || !preserveAspect_ || ActiveSprite()->rect.height <= 0 || rect.height <= 0)
        return rect;
    const RectTransform* transform = GetRectTransform();
    const Vector2 pivot = transform ? transform->Pivot() : Vector2{0.5f, 0.5f};
    const float spriteRatio = ActiveSprite()->rect.width / ActiveSprite()->rect.height;
    const float rectRatio = rect.width / rect.height;
    // The side with room to spare shrinks, and the pivot decides where the gap goes. A square
    // sprite in a rect of 200 by 100 takes the second branch: the width becomes 100, and a pivot
    // of 0.5 moves x by 50.
    if (spriteRatio > rectRatio) {
        const float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

void Image::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    // A filled image without a sprite fills as if it had a plain one: a bar of its colour.
    if (!ActiveSprite() && type_ != Type::Filled) {
        Graphic::OnPopulateMesh(vertices);
        return;
    }
    Rect position = type_ == Type::Simple || type_ == Type::Filled ? DrawingRect() : GetPixelAdjustedRect();
    Rect uv = SpriteUv(ActiveSprite().get());
    // A sliced image whose sprite has no border has nothing to slice and goes on to the single
    // quad at the end.
    if (type_ == Type::Sliced && ActiveSprite() && HasBorder(*ActiveSprite())) {
        AddSlicedQuads(vertices, position, uv, *ActiveSprite(), PixelsPerUnit() * pixelsPerUnitMultiplier_,
                       fillCenter_, Color32(GetColor()));
        return;
    }
    if (type_ == Type::Filled) {
        // An empty fill leaves the mesh cleared, with no zero-width quad in it.
        if (fillAmount_ <= 0) return;
        if (fillMethod_ == FillMethod::Horizontal) {
            // An origin other than Right fills from the left: a bar 200 wide at 0.3 keeps its
            // first 60 units.
            CutQuad(position, uv, 0, fillAmount_, fillOrigin_ == static_cast<int>(OriginHorizontal::Right));
        } else if (fillMethod_ == FillMethod::Vertical) {
            CutQuad(position, uv, 1, fillAmount_, fillOrigin_ == static_cast<int>(OriginVertical::Top));
        }
    }
    AddQuad(vertices, position, uv, Color32(GetColor()));
}

bool Image::Raycast(Vector2 screenPoint) const {
    if (!Graphic::Raycast(screenPoint)) return false;
    // Without a positive threshold or a texture to read, the rectangle test above is the whole
    // answer.
    if (alphaHitThreshold_ <= 0 || !ActiveSprite() || !ActiveSprite()->texture) return true;
    const Texture2D& texture = *ActiveSprite()->texture;
    const RectTransform* rect = GetRectTransform();
    Vector2 local;
    // When the pixels cannot be read or the point cannot be brought into the rect, the image
    // counts as hit over its whole rectangle.
    if (!rect || texture.Pixels().empty() ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, local))
        return true;
    const Rect drawn = DrawingRect();
    if (drawn.width <= 0 || drawn.height <= 0) return false;
    const Vector2 normalised{(local.x - drawn.x) / drawn.width, (local.y - drawn.y) / drawn.height};
    // The base test may have accepted a point in the bands beside an image that keeps its aspect;
    // nothing is drawn there, so it is a miss.
    if (normalised.x < 0 || normalised.x > 1 || normalised.y < 0 || normalised.y > 1) return false;
    // The share of the drawn rect is mapped into the sprite's own part of the texture: 0.5 in a
    // sprite at 64 with width 64 is column 96. A share of exactly 1 lands one past the sprite, and
    // the clamp keeps that inside the texture.
    const int x =
        Mathf::Clamp(Mathf::FloorToInt(ActiveSprite()->rect.x + normalised.x * ActiveSprite()->rect.width), 0,
                     texture.Width() - 1);
    const int y =
        Mathf::Clamp(Mathf::FloorToInt(ActiveSprite()->rect.y + normalised.y * ActiveSprite()->rect.height),
                     0, texture.Height() - 1);
    const Color32 pixel =
        texture
            .Pixels()[static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(x)];
    // The alpha byte is brought to 0..1 and may equal the threshold: at 0.5, an alpha of 128
    // (about 0.502) is a hit and 127 (about 0.498) is not.
    return pixel.a / 255.0f >= alphaHitThreshold_;
}

}  // namespace engine
