#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {
class Material;
}

namespace courtrover {

// The crowd's figures; its switch is not read.
class Spectators : public engine::Component {
public:
    bool doNotReplaceMaterial = false;
};

// A flag in the crowd, waving through a sprite sheet of colCount × rowCount cells: this flag's sequence of
// totalCells cells starts at (colNumber, rowNumber) and runs at fps cells a second with its own phase and a
// jittered speed. It animates on the unscaled frame time.
class SpectatorsFlag : public engine::Component {
public:
    int32_t colCount = 5;
    int32_t rowCount = 10;
    float timer = 0;
    int32_t rowNumber = 0;
    int32_t colNumber = 0;
    int32_t totalCells = 50;
    int32_t fps = 20;
    engine::Vector2 size;
    std::shared_ptr<engine::Material> material;

    // The texture offset of a cell.
    engine::Vector2 CellOffset(int32_t cell) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Tints the flag; it keeps its colours.
    void SetColor() {}
};

// A flag's colouring; it keeps the colours it has.
class SpectatorsFlagColor : public engine::Component {
public:
    void Start() override {}
    void SetColor() {}
};

// Gives its renderer one of the original materials, drawn at random.
class SpectatorsFlagInstance : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Material>> originals;

    void Awake() override;
};

}  // namespace courtrover
