#include "engine/math/VertexWeld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

struct Cell {
    int64_t x, y, z;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Where a coordinate falls in the grid. Two points within the threshold of each other lie at most one cell
// apart on every axis: the cells are a little wider than the threshold (so that the rounding of the float
// distance cannot carry a partner two cells away), the map from coordinate to cell never decreases, and
// far-off coordinates share the outermost cells.
class CellSpace {
public:
    explicit CellSpace(float threshold)
        : exact_(threshold == 0),
          cellsPerUnit_(std::isinf(threshold) ? 0.0 : 1.0 / (static_cast<double>(threshold) * (1 + 1e-5))) {}

    // Whether the point can lie within the threshold of any point: a coordinate that is not a number never
    // does, and an infinite one only under an infinite threshold.
    bool CanMeet(Vector3 point) const {
        const auto usable = [this](float value) {
            return !std::isnan(value) && (cellsPerUnit_ == 0 || std::isfinite(value));
        };
        return usable(point.x) && usable(point.y) && usable(point.z);
    }

    Cell Of(Vector3 point) const { return {Coordinate(point.x), Coordinate(point.y), Coordinate(point.z)}; }

private:
    static constexpr double kLimit = 1099511627776.0;  // 2^40 cells either way

    int64_t Coordinate(float value) const {
        // A zero threshold joins equal coordinates only: the cell is the value's own rank among floats.
        if (exact_) {
            const auto bits = std::bit_cast<int32_t>(value == 0 ? 0.0f : value);
            return bits >= 0 ? bits : -static_cast<int64_t>(bits & 0x7fffffff);
        }
        if (cellsPerUnit_ == 0) return 0;
        return static_cast<int64_t>(std::clamp(std::floor(value * cellsPerUnit_), -kLimit, kLimit));
    }

    bool exact_;
    double cellsPerUnit_;  // 0: one cell holds everything
};

// The kept points of each occupied cell, as a list in keeping order threaded through `next`.
class CellTable {
public:
    explicit CellTable(size_t points) {
        size_t capacity = 16;
        while (capacity < points * 2)
            capacity *= 2;
        slots_.resize(capacity);
        mask_ = capacity - 1;
    }

    // The first kept point (its position in the kept list) of the cell, or -1.
    int First(const Cell& cell) const {
        for (size_t slot = Hash(cell) & mask_;; slot = (slot + 1) & mask_) {
            const Slot& entry = slots_[slot];
            if (entry.first < 0) return -1;
            if (entry.cell == cell) return entry.first;
        }
    }
    int Next(int keptPosition) const { return next_[static_cast<size_t>(keptPosition)]; }

    void Append(const Cell& cell, int keptPosition) {
        next_.push_back(-1);
        for (size_t slot = Hash(cell) & mask_;; slot = (slot + 1) & mask_) {
            Slot& entry = slots_[slot];
            if (entry.first < 0) {
                entry = {cell, keptPosition, keptPosition};
                return;
            }
            if (entry.cell == cell) {
                next_[static_cast<size_t>(entry.last)] = keptPosition;
                entry.last = keptPosition;
                return;
            }
        }
    }

private:
    struct Slot {
        Cell cell{};
        int first = -1;
        int last = -1;
    };

    static size_t Hash(const Cell& cell) {
        uint64_t h = static_cast<uint64_t>(cell.x) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<uint64_t>(cell.y) * 0xC2B2AE3D27D4EB4Full + (h >> 29);
        h ^= static_cast<uint64_t>(cell.z) * 0x165667B19E3779F9ull + (h >> 31);
        return static_cast<size_t>(h ^ (h >> 32));
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    std::vector<int> next_;
};

}  // namespace

VertexWeld VertexWeld::Compute(std::span<const Vector3> points, float threshold) {
    VertexWeld weld;
    weld.remap.resize(points.size());
    const auto keep = [&weld](size_t index) {
        weld.remap[index] = static_cast<int>(weld.kept.size());
        weld.kept.push_back(static_cast<int>(index));
    };
    // Nothing lies within a negative distance (or one that is not a number).
    if (!(threshold >= 0)) {
        for (size_t i = 0; i < points.size(); ++i)
            keep(i);
        return weld;
    }
    const CellSpace space(threshold);
    CellTable table(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 point = points[i];
        if (!space.CanMeet(point)) {
            keep(i);
            continue;
        }
        const Cell cell = space.Of(point);
        int first = std::numeric_limits<int>::max();
        for (int64_t dx = -1; dx <= 1; ++dx) {
            for (int64_t dy = -1; dy <= 1; ++dy) {
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    // A cell's list is in keeping order: its first partner is its earliest.
                    for (int k = table.First({cell.x + dx, cell.y + dy, cell.z + dz}); k >= 0 && k < first;
                         k = table.Next(k)) {
                        if (Vector3::Distance(points[static_cast<size_t>(weld.kept[static_cast<size_t>(k)])],
                                              point) <= threshold) {
                            first = k;
                            break;
                        }
                    }
                }
            }
        }
        if (first != std::numeric_limits<int>::max()) {
            weld.remap[i] = first;
            continue;
        }
        table.Append(cell, static_cast<int>(weld.kept.size()));
        keep(i);
    }
    return weld;
}

}  // namespace engine
