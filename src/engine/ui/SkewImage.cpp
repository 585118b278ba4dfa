/*
 * Shears the mesh that the base image builds, shifting its vertices sideways by their height in
 * the rect.
 */
#include "engine/ui/SkewImage.h"

#include "engine/math/Mathf.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

void SkewImage::SetSkew(float left, float right) {
    if (left == skewLeft_ && right == skewRight_) return;
    skewLeft_ = left;
    skewRight_ = right;
    SetVerticesDirty();
}

void SkewImage::OnPopulateMesh(VertexHelper& vertices) {
    Image::OnPopulateMesh(vertices);
    if (skewLeft_ == 0 && skewRight_ == 0) return;
    const Rect rect = GetPixelAdjustedRect();
    // An empty rect would divide by zero in the shares below.
    if (rect.width <= 0 || rect.height <= 0) return;
    for (int i = 0; i < vertices.CurrentVertCount(); ++i) {
        UIVertex vertex = vertices.PopulateUIVertex(i);
        const float across = Mathf::Clamp01((vertex.position.x - rect.x) / rect.width);
        const float up = (vertex.position.y - rect.y) / rect.height;
        // With both skews 20, a vertex at the top (up 1) moves right by 10, one at the bottom left
        // by 10.
        vertex.position.x += (up - 0.5f) * Mathf::Lerp(skewLeft_, skewRight_, across);
        vertices.SetUIVertex(vertex, i);
    }
}

}  // namespace engine
