/*
 * Animates crowd flags by sliding a material's texture window over a sprite sheet. Awake derives
 * the cell size from the sheet's columns and rows and draws a random starting time, then Update
 * turns the running time into a cell number and CellOffset turns that into a texture offset. A
 * separate component picks a random material for its renderer once, at creation.
 */
#include "match_presentation/CrowdFlag.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace courtrover {

namespace {

constexpr const char* kSetColor = "SetColor";

}  // namespace

void SpectatorsFlag::Awake() {
    // Bound in Awake because Start already schedules the call by this name.
    BindInvoke(kSetColor, [this] { SetColor(); });
    if (auto* renderer = Owner().GetComponent<engine::Renderer>()) material = renderer->SharedMaterial();
    size = {1.0f / static_cast<float>(colCount), 1.0f / static_cast<float>(rowCount)};
    if (material) material->SetMainTextureScale(size);
    timer = engine::Random::Range(0.0f, 999.0f);
}

void SpectatorsFlag::Start() {
    Invoke(kSetColor, 0.1f);
}

// Cells count left to right and then down, while texture v grows upward, hence the 1 - size.y.
// With 5 × 10 cells and a start at (0, 0), cell 7 is column 2, row 1, so the offset is (0.4, 0.8).
engine::Vector2 SpectatorsFlag::CellOffset(int32_t cell) const {
    return {size.x * static_cast<float>(cell % colCount + colNumber),
            1 - size.y - size.y * static_cast<float>(cell / colCount + rowNumber)};
}

void SpectatorsFlag::Update() {
    timer += engine::Random::Range(0.8f, 1.2f) * engine::Time::UnscaledDeltaTime();
    // Zero totalCells would divide by zero in the modulo below, and zero colCount in CellOffset.
    if (!material || totalCells <= 0 || colCount <= 0) return;
    // At 20 fps and 50 cells, a timer of 2.6 s gives frame 52, which wraps to cell 2.
    const int32_t cell = static_cast<int32_t>(timer * static_cast<float>(fps)) % totalCells;
    material->SetMainTextureOffset(CellOffset(cell));
}

void SpectatorsFlagInstance::Awake() {
    auto* renderer = Owner().GetComponent<engine::Renderer>();
    // An empty list leaves the renderer's material as it is.
    if (!renderer || originals.empty()) return;
    renderer->SetSharedMaterial(
        originals[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(originals.size())))]);
}

}  // namespace courtrover
