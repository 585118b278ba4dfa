#pragma once

#include <deque>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/StrokeRenderer.h"

namespace engine {

// Draws a strip behind its moving object. At every draw phase, while emitting, it drops a point where the
// object stands once the object has moved at least the minimum vertex distance from the last point it
// dropped; points older than Time() seconds (scaled time) fall away. A trail that was told to destroy
// itself destroys its object once its last point has gone.
class TrailRenderer : public StrokeRenderer {
public:
    // Seconds a point lives.
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    bool Autodestruct() const { return autodestruct_; }
    void SetAutodestruct(bool autodestruct) { autodestruct_ = autodestruct; }

    // The points in world space, oldest first.
    int PositionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    std::vector<Vector3> GetPositions() const;
    // Adds points as if the object had been there now.
    void AddPosition(Vector3 position);
    void AddPositions(const std::vector<Vector3>& positions);
    // Removes every point (after a jump of the object, say).
    void Clear();

    Bounds GetBounds() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    struct Point {
        Vector3 position;
        double time;
    };

    // One step of the draw phase.
    void Advance();

    float time_ = 5;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    bool autodestruct_ = false;
    std::deque<Point> points_;
    bool dropped_ = false;
    Vector3 lastDrop_;
};

}  // namespace engine
