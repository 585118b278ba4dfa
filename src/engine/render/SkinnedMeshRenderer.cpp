#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    auto found = blendShapeWeights_.find(index);
    return found == blendShapeWeights_.end() ? 0.0f : found->second;
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    const Transform& anchor = rootBone_ ? *rootBone_ : GetTransform();
    return LocalBounds().Transformed(anchor.LocalToWorldMatrix());
}

}  // namespace engine
