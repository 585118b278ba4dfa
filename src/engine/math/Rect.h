#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle from its minimum corner (x, y) and its size. A negative size is kept as given;
// the *Min/*Max edges then swap roles, and Contains/Overlaps take allowInverse to accept that.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect Zero() { return {}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    // Moving one edge keeps the opposite edge where it was.
    constexpr void SetXMin(float value) {
        const float xMax = XMax();
        x = value;
        width = xMax - x;
    }
    constexpr void SetYMin(float value) {
        const float yMax = YMax();
        y = value;
        height = yMax - y;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr void SetPosition(Vector2 value) {
        x = value.x;
        y = value.y;
    }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr void SetSize(Vector2 value) {
        width = value.x;
        height = value.y;
    }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Moves the rectangle, keeping its size.
    constexpr void SetCenter(Vector2 value) {
        x = value.x - width * 0.5f;
        y = value.y - height * 0.5f;
    }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr void SetMin(Vector2 value) {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    constexpr void SetMax(Vector2 value) {
        SetXMax(value.x);
        SetYMax(value.y);
    }

    // Minimum edges inclusive, maximum edges exclusive, so rectangles that tile do not share points.
    // With allowInverse a negative width or height is measured the other way.
    constexpr bool Contains(Vector2 point, bool allowInverse = false) const;
    // True when the interiors intersect; touching edges do not overlap.
    constexpr bool Overlaps(Rect other, bool allowInverse = false) const;

    // The point at normalised coordinates (0..1 across, clamped).
    static constexpr Vector2 NormalizedToPoint(Rect rect, Vector2 normalized) {
        return {Mathf::Lerp(rect.x, rect.XMax(), normalized.x),
                Mathf::Lerp(rect.y, rect.YMax(), normalized.y)};
    }
    // The normalised coordinates of a point (clamped to 0..1).
    static constexpr Vector2 PointToNormalized(Rect rect, Vector2 point) {
        return {Mathf::InverseLerp(rect.x, rect.XMax(), point.x),
                Mathf::InverseLerp(rect.y, rect.YMax(), point.y)};
    }

private:
    // The same area with a non-negative size.
    constexpr Rect Ordered() const {
        return MinMaxRect(Mathf::Min(XMin(), XMax()), Mathf::Min(YMin(), YMax()), Mathf::Max(XMin(), XMax()),
                          Mathf::Max(YMin(), YMax()));
    }
};

constexpr bool Rect::Contains(Vector2 point, bool allowInverse) const {
    const Rect r = allowInverse ? Ordered() : *this;
    return point.x >= r.XMin() && point.x < r.XMax() && point.y >= r.YMin() && point.y < r.YMax();
}

constexpr bool Rect::Overlaps(Rect other, bool allowInverse) const {
    const Rect a = allowInverse ? Ordered() : *this;
    const Rect b = allowInverse ? other.Ordered() : other;
    return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
}

// Exact, field by field.
constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}

}  // namespace engine
