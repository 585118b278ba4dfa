/*
 * Builds each shape by giving AddGrid a function that bends the unit (u, v) square into a surface,
 * then has Finished set the name and bounds. The function also decides which side is the front: it
 * faces along the cross product of the direction of growing v with that of growing u, so reversing
 * one of the two turns the surface inside out. Closed shapes repeat their first column at u = 1,
 * which lets the texture coordinate reach 1 at the seam instead of jumping back to 0.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Adds a grid of (columns + 1) × (rows + 1) vertices from a function of (u, v) in 0..1, giving position and
// normal, and its triangles.
template <class Surface>
void AddGrid(Mesh& mesh, int columns, int rows, Surface surface) {
    // Indices count from the vertices already present, so several grids can share a mesh; the
    // second face of a box starts at 4.
    const int first = static_cast<int>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // Needs at least one column and one row, or this divides by zero; the callers pass
            // constants or clamp their counts.
            const float u = static_cast<float>(column) / static_cast<float>(columns);
            const float v = static_cast<float>(row) / static_cast<float>(rows);
            Vector3 position, normal;
            surface(u, v, position, normal);
            mesh.vertices.push_back(position);
            mesh.normals.push_back(normal);
            mesh.uv.push_back({u, v});
        }
    }
    const int stride = columns + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int a = first + row * stride + column;
            const int b = a + stride;
            // Splits the cell along the diagonal from a to b + 1. A 1 × 1 grid in an empty mesh
            // has stride 2, a = 0 and b = 2, giving triangles 0, 2, 3 and 0, 3, 1.
            mesh.triangles.insert(mesh.triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
}

Mesh Finished(Mesh mesh, const char* name) {
    mesh.name = name;
    // Must follow the last AddGrid, as the box covers only the vertices present now.
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace

Mesh MeshShapes::Box(Vector3 size, Vector3 center) {
    Mesh mesh;
    const Vector3 half = size * 0.5f;
    // Each face by its normal and the direction that is up on it; the direction across (right, seen from
    // the front) follows, so that every face is wound clockwise from its front.
    struct Face {
        Vector3 normal, up;
    };
    const Face faces[] = {
        {Vector3::Right(), Vector3::Up()},   {Vector3::Left(), Vector3::Up()},
        {Vector3::Up(), Vector3::Forward()}, {Vector3::Down(), Vector3::Back()},
        {Vector3::Forward(), Vector3::Up()}, {Vector3::Back(), Vector3::Up()},
    };
    for (const Face& face : faces) {
        AddGrid(mesh, 1, 1, [&](float u, float v, Vector3& position, Vector3& normal) {
            // The order of the operands sets the winding. For the right face, (1, 0, 0) × (0, 1,
            // 0) is (0, 0, 1), so u runs toward +z.
            const Vector3 across = Vector3::Cross(face.normal, face.up);
            // Maps u and v from 0..1 to -1..1 on a cube of side 2, which half then scales. With
            // size (2, 4, 6), the right face's corner at u = v = 0 is (1, -1, -1), scaled to (1,
            // -2, -3).
            const Vector3 local = face.normal + across * (2 * u - 1) + face.up * (2 * v - 1);
            position = center + Vector3::Scale(local, half);
            normal = face.normal;
        });
    }
    return Finished(std::move(mesh), "Box");
}

Mesh MeshShapes::Sphere(float radius, int rings, int segments) {
    Mesh mesh;
    // Fewer than 3 segments or 2 rings would enclose no volume, so smaller counts are raised.
    AddGrid(mesh, std::max(3, segments), std::max(2, rings),
            [&](float u, float v, Vector3& position, Vector3& normal) {
                // Despite its name, down rises from the bottom pole: v = 0 gives y = -1 and v = 1
                // gives y = 1. At each pole a whole row of vertices meets in one point.
                const float around = u * 2 * Mathf::PI, down = v * Mathf::PI;
                normal = {Mathf::Sin(down) * Mathf::Cos(around), -Mathf::Cos(down),
                          Mathf::Sin(down) * Mathf::Sin(around)};
                position = normal * radius;
            });
    return Finished(std::move(mesh), "Sphere");
}

Mesh MeshShapes::Torus(float majorRadius, float minorRadius, int segments, int sides) {
    Mesh mesh;
    AddGrid(mesh, std::max(3, segments), std::max(3, sides),
            [&](float u, float v, Vector3& position, Vector3& normal) {
                const float around = u * 2 * Mathf::PI, tube = v * 2 * Mathf::PI;
                const Vector3 outward{Mathf::Cos(around), 0, Mathf::Sin(around)};
                // Outward and up are perpendicular unit vectors, so this mix has length 1 and can
                // serve both as normal and as the offset from the centre line.
                normal = outward * Mathf::Cos(tube) + Vector3::Up() * Mathf::Sin(tube);
                position = outward * majorRadius + normal * minorRadius;
            });
    return Finished(std::move(mesh), "Torus");
}

Mesh MeshShapes::Cylinder(float radius, float height, int segments) {
    Mesh mesh;
    // A single row makes only the side wall; the ends stay open.
    AddGrid(mesh, std::max(3, segments), 1, [&](float u, float v, Vector3& position, Vector3& normal) {
        const float around = u * 2 * Mathf::PI;
        normal = {Mathf::Cos(around), 0, Mathf::Sin(around)};
        // Subtracting 0.5 centres the tube: a height of 2 spans y from -1 to 1.
        position = normal * radius + Vector3::Up() * ((v - 0.5f) * height);
    });
    return Finished(std::move(mesh), "Cylinder");
}

Mesh MeshShapes::FlatArc(float radius, float width, float fromDegrees, float toDegrees, int segments) {
    Mesh mesh;
    const float from = fromDegrees * Mathf::Deg2Rad, to = toDegrees * Mathf::Deg2Rad;
    AddGrid(mesh, std::max(1, segments), 1, [&](float u, float v, Vector3& position, Vector3& normal) {
        const float angle = Mathf::Lerp(from, to, u);
        // Inwards as v grows, so that the faces are wound clockwise seen from above.
        const float distance = radius + (0.5f - v) * width;
        position = {Mathf::Cos(angle) * distance, 0, Mathf::Sin(angle) * distance};
        normal = Vector3::Up();
    });
    return Finished(std::move(mesh), "FlatArc");
}

Mesh MeshShapes::FlatRect(float width, float depth, Vector3 center) {
    Mesh mesh;
    AddGrid(mesh, 1, 1, [&](float u, float v, Vector3& position, Vector3& normal) {
        // With u toward +x and v toward +z, the winding faces up, matching the normal.
        position = center + Vector3{(u - 0.5f) * width, 0, (v - 0.5f) * depth};
        normal = Vector3::Up();
    });
    return Finished(std::move(mesh), "FlatRect");
}

}  // namespace engine
