#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
struct Template;
}  // namespace engine

namespace courtrover {

// One confetti piece of a canvas: it falls and drifts from where it was dropped, turning, and flips like a
// falling card by shrinking and growing its height, until it has fallen below its end height.
class Glitter : public engine::Component {
public:
    enum class ScaleMode : int32_t { Grow = 0, Shrink = 1 };
    // Below this height a shrinking piece grows again.
    static constexpr float kSmallestScale = 0.05f;

    engine::Ref<engine::Image> spriteRenderer;
    float deactivationY = 0;
    // Per second.
    float fallSpeed = 0;
    float sideSpeed = 0;
    // Degrees a second about z.
    float rotationChange = 0;
    float baseScale = 1;
    // Height scale per frame.
    float scaleSpeed = 1;
    ScaleMode scaleMode = ScaleMode::Shrink;

    // Drops the piece at a random x between minX and maxX at height actY, in one of three colours, with a
    // fall the faster the higher it starts, until deacY.
    void Activate(float minX, float maxX, float actY, float deacY);
    void Deactivate();

    void Update() override;
};

// Confetti over a canvas element: fifty pieces under it, each dropped in turn by chance every hundredth of a
// second while it emits; a piece still falling is never dropped again.
//
// Pieces are placed from the element's pivot: with the pivot at its bottom-left corner they drop across its
// whole width from its top edge and go 50 units below its bottom edge. The confetti starts with the
// element's first frame (without a template of its own it takes the registered piece); Reset() puts every
// piece away and starts again, and clearing isEmitting stops new pieces while the falling ones fall on.
class GlitterManager : public engine::Component {
public:
    static constexpr int32_t MAX_CNT_GLITTER = 50;
    // Not read.
    static constexpr int32_t STD_GLITTER_CHANCE = 4;
    // The registered template of a piece: a canvas image with its Glitter.
    static constexpr const char* kGlitterTemplate = "Glitter";
    // The height below the manager where a piece ends.
    static constexpr float kDeactivationY = -50;
    // A piece's size in canvas units before its own scale: a small card.
    static constexpr float kPieceWidth = 14;
    static constexpr float kPieceHeight = 22;

    const engine::Template* prefabGlitter = nullptr;
    bool isEmitting = false;
    std::vector<engine::Ref<Glitter>> glitters;
    // Percent per chance to drop a piece.
    int32_t glitterChance = 10;
    int32_t lastActivatedIndex = 0;
    float collectedDeltaTime = 0;
    // Seconds between two chances.
    float activationDelta = 0.01f;

    // Registers the template of a piece.
    static void RegisterTemplate();

    // Every piece put away, and emitting again.
    void Reset();

    void Start() override;
    void Update() override;

private:
    void TryDrop();
};

}  // namespace courtrover
