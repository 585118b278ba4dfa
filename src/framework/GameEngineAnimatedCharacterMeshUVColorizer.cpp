#include "framework/GameEngineAnimatedCharacterMeshUVColorizer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngineAnimatedCharacter.h"

namespace courtrover {

namespace {

constexpr const char* kLogPrefix = "GameEngineAnimatedCharacterMeshUVColorizer: ";

void Warn(const std::string& text) {
    engine::Log::Warning(kLogPrefix + text);
}

// A texture coordinate range scaled to whole pixels, clamped to the texture.
std::pair<int, int> PixelSpan(float from, float to, int size) {
    const auto edge = [size](float coordinate) {
        return std::clamp(static_cast<int>(std::lround(coordinate * static_cast<float>(size))), 0, size);
    };
    return {edge(from), edge(to)};
}

}  // namespace

int GameEngineAnimatedCharacterMeshUVColorizer::PartCount() const {
    if (!(partWidth > 0)) return 0;
    // The small allowance keeps 1 / 0.2 at five parts despite rounding.
    return static_cast<int>(std::floor(1.0f / partWidth + 1e-4f));
}

bool GameEngineAnimatedCharacterMeshUVColorizer::CheckIndices(int part, int color) const {
    if (part < 0 || part >= PartCount()) {
        Warn("part " + std::to_string(part) + " is out of range (" + std::to_string(PartCount()) + " parts)");
        return false;
    }
    if (color < 0 || color >= colorCount || !(colorHeight > 0)) {
        Warn("colour " + std::to_string(color) + " is out of range (" + std::to_string(colorCount) +
             " colours)");
        return false;
    }
    return true;
}

engine::SkinnedMeshRenderer* GameEngineAnimatedCharacterMeshUVColorizer::ResolveRenderer() const {
    if (meshRenderer) return meshRenderer.Get();
    const auto* character = Owner().GetComponent<GameEngineAnimatedCharacter>();
    return character ? character->meshRenderer.Get() : nullptr;
}

engine::Texture2D* GameEngineAnimatedCharacterMeshUVColorizer::ResolveTexture() const {
    if (paletteTexture) return paletteTexture.get();
    const auto* character = Owner().GetComponent<GameEngineAnimatedCharacter>();
    return character ? character->customTexture.get() : nullptr;
}

engine::Mesh& GameEngineAnimatedCharacterMeshUVColorizer::OwnMesh(engine::SkinnedMeshRenderer& renderer) {
    if (renderer.SharedMesh() != ownMesh_) {
        ownMesh_ = std::make_shared<engine::Mesh>(renderer.SharedMesh()->Instance());
        renderer.SetSharedMesh(ownMesh_);
    }
    return *ownMesh_;
}

bool GameEngineAnimatedCharacterMeshUVColorizer::SetPartColor(int part, int color) {
    if (!CheckIndices(part, color)) return false;
    engine::SkinnedMeshRenderer* renderer = ResolveRenderer();
    if (!renderer || !renderer->SharedMesh()) {
        Warn("no mesh to recolour");
        return false;
    }

    const float from = static_cast<float>(part) * partWidth;
    const float to = static_cast<float>(part + 1) * partWidth;
    std::vector<size_t> region;
    float lowest = 0;
    float highest = 0;
    const std::vector<engine::Vector2>& uv = renderer->SharedMesh()->uv;
    for (size_t index = 0; index < uv.size(); ++index) {
        if (uv[index].x < from || uv[index].x >= to) continue;
        lowest = region.empty() ? uv[index].y : std::min(lowest, uv[index].y);
        highest = region.empty() ? uv[index].y : std::max(highest, uv[index].y);
        region.push_back(index);
    }
    if (region.empty()) return false;

    // The whole part moves by one offset, taken from the row its coordinates sit in, so triangles reaching
    // a cell's edge keep their shape.
    const int currentRow = static_cast<int>(std::floor((lowest + highest) / 2 / colorHeight));
    const float offset = static_cast<float>(color - currentRow) * colorHeight;
    if (offset == 0) return true;
    engine::Mesh& mesh = OwnMesh(*renderer);
    for (size_t index : region)
        mesh.uv[index].y += offset;
    return true;
}

bool GameEngineAnimatedCharacterMeshUVColorizer::PaintPartColor(int part, int color, engine::Color paint) {
    if (!CheckIndices(part, color)) return false;
    engine::Texture2D* texture = ResolveTexture();
    if (!texture || !texture->IsReadable()) {
        Warn("no readable palette texture to paint");
        return false;
    }
    const auto [left, right] = PixelSpan(static_cast<float>(part) * partWidth,
                                         static_cast<float>(part + 1) * partWidth, texture->Width());
    const auto [bottom, top] = PixelSpan(static_cast<float>(color) * colorHeight,
                                         static_cast<float>(color + 1) * colorHeight, texture->Height());
    if (right <= left || top <= bottom) return false;
    const int width = right - left;
    const int height = top - bottom;
    texture->SetPixels(
        left, bottom, width, height,
        std::vector<engine::Color>(static_cast<size_t>(width) * static_cast<size_t>(height), paint));
    texture->Apply();
    return true;
}

}  // namespace courtrover
