/*
 * Keeps no state: both calls go to the current RenderSystem, whose DrawFrame hands the scale to
 * BeginFrame.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {

float RenderPipeline::RenderScale() {
    return RenderSystem::Current().renderScale;
}

void RenderPipeline::SetRenderScale(float scale) {
    RenderSystem::Current().renderScale = Mathf::Clamp(scale, 0.1f, 2.0f);
}

}  // namespace engine
