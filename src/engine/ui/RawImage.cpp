/*
 * Draws a texture as a single quad over the pixel-adjusted rect, marking vertices or material
 * dirty only when a setter really changes something.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture_ == texture) return;
    texture_ = std::move(texture);
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetUvRect(Rect uvRect) {
    if (uvRect_ == uvRect) return;
    uvRect_ = uvRect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !texture_) return;
    // With both anchors at one point the parent's size no longer contributes, so the size delta is
    // the size itself. A 200 by 100 texture with a UV rect 0.5 wide and 1 high gives 100 by 100.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({static_cast<float>(texture_->Width()) * uvRect_.width,
                        static_cast<float>(texture_->Height()) * uvRect_.height});
}

std::shared_ptr<Texture> RawImage::MainTexture() const {
    return texture_ ? texture_ : Graphic::MainTexture();
}

void RawImage::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    const Rect rect = GetPixelAdjustedRect();
    const Color32 color(GetColor());
    // Corners run bottom left, top left, top right, bottom right; the two triangles share the
    // diagonal from 0 to 2.
    vertices.AddVert({rect.XMin(), rect.YMin(), 0}, color, {uvRect_.XMin(), uvRect_.YMin(), 0, 0});
    vertices.AddVert({rect.XMin(), rect.YMax(), 0}, color, {uvRect_.XMin(), uvRect_.YMax(), 0, 0});
    vertices.AddVert({rect.XMax(), rect.YMax(), 0}, color, {uvRect_.XMax(), uvRect_.YMax(), 0, 0});
    vertices.AddVert({rect.XMax(), rect.YMin(), 0}, color, {uvRect_.XMax(), uvRect_.YMin(), 0, 0});
    vertices.AddTriangle(0, 1, 2);
    vertices.AddTriangle(2, 3, 0);
}

}  // namespace engine
