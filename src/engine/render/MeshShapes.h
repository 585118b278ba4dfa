#pragma once

#include "engine/render/Mesh.h"

namespace engine {

// Simple solids as meshes, centred on the origin, with normals and texture coordinates: what a scene
// builder puts under a mesh renderer when it has no modelled mesh.
class MeshShapes {
public:
    // A box of the given size.
    static Mesh Box(Vector3 size, Vector3 center = Vector3::Zero());
    // A sphere of the radius, cut into rings and segments.
    static Mesh Sphere(float radius, int rings = 12, int segments = 16);
    // A ring lying in the x-z plane: its centre line at majorRadius, its tube minorRadius thick.
    static Mesh Torus(float majorRadius, float minorRadius, int segments = 32, int sides = 8);
    // An upright tube along y of the given height.
    static Mesh Cylinder(float radius, float height, int segments = 16);
    // A flat band on the x-z plane facing up, following a circle from one angle to another (degrees,
    // counted from +x toward +z); a full circle closes.
    static Mesh FlatArc(float radius, float width, float fromDegrees, float toDegrees, int segments = 48);
    // A flat rectangle on the x-z plane facing up.
    static Mesh FlatRect(float width, float depth, Vector3 center = Vector3::Zero());
};

}  // namespace engine
