/*
 * Keeps a queue of timed points behind a moving object. Advance does the work of a step in a fixed
 * order: old points leave at the front, a new one may join at the back, and only then is
 * self-destruction decided. Points are added with the current time, so the front is the oldest.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vector3::Zero();
    return points_[static_cast<size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> positions;
    positions.reserve(points_.size());
    for (const Point& point : points_)
        positions.push_back(point.position);
    return positions;
}

void TrailRenderer::AddPosition(Vector3 position) {
    points_.push_back({position, engine::Time::ScaledTimeAsDouble()});
    dropped_ = true;
    lastDrop_ = position;
}

void TrailRenderer::AddPositions(const std::vector<Vector3>& positions) {
    for (const Vector3& position : positions)
        AddPosition(position);
}

void TrailRenderer::Clear() {
    points_.clear();
    // The next point is dropped where the object stands, wherever the last one was.
    dropped_ = false;
}

void TrailRenderer::Advance() {
    const double now = engine::Time::ScaledTimeAsDouble();
    // Remembered so that a trail which has not yet had a point is not destroyed for being empty.
    const bool hadPoints = !points_.empty();
    // Points live exactly Time() seconds; the tolerance keeps summed frame times from cutting one frame
    // early.
    while (!points_.empty() && now - points_.front().time > static_cast<double>(time_) + 1e-6)
        points_.pop_front();
    if (emitting_) {
        const Vector3 position = GetTransform().Position();
        // lastDrop_ outlives the point it came from, so an object standing still drops nothing new
        // and its trail runs empty, which can trigger autodestruct even while emitting.
        if (!dropped_ || Vector3::Distance(position, lastDrop_) >= minVertexDistance_) AddPosition(position);
    }
    if (autodestruct_ && hadPoints && points_.empty()) Destroy(Owner());
}

Bounds TrailRenderer::GetBounds() const {
    if (points_.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    // Starts from a real point, as a default box could wrongly take in the origin.
    Bounds bounds(points_.front().position, Vector3::Zero());
    for (const Point& point : points_)
        bounds.Encapsulate(point.position);
    bounds.Expand(Mathf::Max(WidthAt(0), WidthAt(1)));
    return bounds;
}

void TrailRenderer::OnEnable() {
    StrokeRenderer::OnEnable();
    RenderSystem::Current().Add(*this);
}

void TrailRenderer::OnDisable() {
    // Undoes OnEnable in reverse order.
    RenderSystem::Current().Remove(*this);
    StrokeRenderer::OnDisable();
}

}  // namespace engine
