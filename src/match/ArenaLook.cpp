/*
 * Gives the colliders already under an arena visible meshes and adds the court lines, the poles
 * and a sun. Small readers turn JSON into numbers, colours and points, replacing a missing or
 * mistyped colour or number by a default instead of failing. Dress handles boxes, rings and planes
 * first, then the stadium's baskets, then the light, so the colliders and the baskets must exist
 * when it runs. On the way it hands the floor's renderer and the lamp to the stadium, and it sets
 * the ambient light of the current render system.
 */
#include "match/ArenaLook.h"

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/TorusCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "match/Basket.h"
#include "match/GameStadium.h"

namespace courtrover {

namespace {

using engine::Color;
using engine::Json;
using engine::Vector3;

// A value of the wrong type, such as a number in quotes, counts as missing. The contains test must
// come before the index, because a const Json may not be indexed with an absent key.
float Number(const Json& json, const char* name, float fallback) {
    return json.is_object() && json.contains(name) && json[name].is_number() ? json[name].get<float>()
                                                                             : fallback;
}

// [r, g, b] or [r, g, b, a].
Color ColorOf(const Json& json, Color fallback) {
    // All or nothing: one bad channel or a wrong count gives the whole fallback, not a mix of
    // both. Channels are not clamped, and [1, 0, 0] becomes an opaque red because alpha is then 1.
    if (!json.is_array() || json.size() < 3 || json.size() > 4) return fallback;
    for (const auto& channel : json) {
        if (!channel.is_number()) return fallback;
    }
    return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
            json.size() == 4 ? json[3].get<float>() : 1.0f};
}

Color Member(const Json& json, const char* name, Color fallback) {
    return json.is_object() && json.contains(name) ? ColorOf(json[name], fallback) : fallback;
}

// Takes no fallback: anything but exactly two numbers becomes a default Vector2.
engine::Vector2 PointOf(const Json& json) {
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) return {};
    return {json[0].get<float>(), json[1].get<float>()};
}

// Makes a new material on each call, so recolouring one surface later leaves others of the same
// name alone.
std::shared_ptr<engine::Material> Painted(const std::string& name, Color color) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    material->SetColor(color);
    return material;
}

// Adds both components without looking for existing ones, so it expects an object that is not
// shown yet.
void Show(engine::SceneObject& object, engine::Mesh mesh, std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::make_shared<engine::Mesh>(std::move(mesh)));
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
}

// The position is set after parenting because it is measured in the parent's space.
engine::SceneObject& Child(engine::SceneObject& parent, const char* name, Vector3 localPosition) {
    engine::SceneObject& child = engine::SceneObject::Create(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

// A quad on the floor from one point to another (x, z), the width across.
void AddSegment(engine::Mesh& mesh, engine::Vector2 from, engine::Vector2 to, float width) {
    const engine::Vector2 along = to - from;
    // A segment without length has no direction to lay its width across. An entry whose two points
    // are both unreadable ends here too.
    if (along.Magnitude() <= 0) return;
    // The direction turned by a quarter and cut to half the width. From (0, 0) to (4, 0) with
    // width 0.08 it is (0, 0.04), so the corners lie 0.04 to each side of the line.
    const engine::Vector2 across = engine::Vector2(-along.y, along.x).Normalized() * (width / 2);
    engine::Mesh quad;
    for (const engine::Vector2 corner : {from - across, to - across, to + across, from + across}) {
        quad.vertices.push_back({corner.x, 0, corner.y});
        quad.normals.push_back(Vector3::Up());
        quad.uv.push_back({});
    }
    quad.triangles = {0, 1, 2, 0, 2, 3};
    mesh.Append(quad);
}

// Gathers all markings in one mesh, so the floor needs a single extra object. Absent or mistyped
// lists simply add nothing.
engine::Mesh CourtLines(const Json& look, float width) {
    engine::Mesh mesh;
    if (look.contains("lines") && look["lines"].is_array()) {
        for (const auto& line : look["lines"]) {
            if (line.is_object())
                AddSegment(mesh, PointOf(line.value("from", Json())), PointOf(line.value("to", Json())),
                           width);
        }
    }
    if (look.contains("arcs") && look["arcs"].is_array()) {
        for (const auto& arc : look["arcs"]) {
            if (!arc.is_object()) continue;
            // An arc that names no angles is a full circle, and one without a radius gets 1.
            engine::Mesh band = engine::MeshShapes::FlatArc(Number(arc, "radius", 1), width,
                                                            Number(arc, "from", 0), Number(arc, "to", 360));
            // The arc is built without its centre, so the vertices are shifted before they join
            // the others. The second number of a point is z, not height.
            const engine::Vector2 center = PointOf(arc.value("center", Json()));
            for (Vector3& vertex : band.vertices)
                vertex += Vector3(center.x, 0, center.y);
            mesh.Append(band);
        }
    }
    mesh.name = "CourtLines";
    // Has to follow the last Append, as the bounds must cover each line and arc.
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace

// Meant to run once per arena, since each run adds new renderers, poles and a sun. A look that is
// not an object acts like an empty one.
void ArenaLook::Dress(engine::SceneObject& arena, GameStadium& stadium, const Json& look) {
    const Json colors = look.is_object() && look.contains("colors") ? look["colors"] : Json::object();
    // The physic material's name is the key into the colours, so surfaces that react alike also
    // look alike. A collider without a material is looked up as "Default", and a name the file
    // does not list turns grey.
    const auto paint = [&](const engine::Collider& collider) {
        const auto& physic = collider.SharedMaterial();
        const std::string name = physic ? physic->name : std::string("Default");
        return Painted(name, Member(colors, name.c_str(), Color(0.6f, 0.6f, 0.6f)));
    };

    for (auto* box : arena.GetComponentsInChildren<engine::BoxCollider>(true)) {
        // Triggers only detect the ball and are not solid, so they stay invisible.
        if (!box->IsTrigger())
            Show(box->Owner(), engine::MeshShapes::Box(box->Size(), box->Center()), paint(*box));
    }
    for (auto* ring : arena.GetComponentsInChildren<engine::TorusCollider>(true))
        Show(ring->Owner(), engine::MeshShapes::Torus(ring->MajorRadius(), ring->MinorRadius()),
             paint(*ring));
    for (auto* plane : arena.GetComponentsInChildren<engine::PlaneCollider>(true)) {
        const Json size = look.is_object() && look.contains("floorSize") ? look["floorSize"] : Json();
        const engine::Vector2 extent = size.is_array() ? PointOf(size) : engine::Vector2(60, 33);
        Show(plane->Owner(), engine::MeshShapes::FlatRect(extent.x, extent.y), paint(*plane));
        // Show has just added this renderer, so the lookup must come after it. With several planes
        // the stadium keeps the last one.
        stadium.courtRenderer = plane->Owner().GetComponent<engine::MeshRenderer>();
        const float width = Number(look, "lineWidth", 0.08f);
        // Just above the floor, so that the depth test keeps them on top.
        engine::SceneObject& lines = Child(plane->Owner(), "CourtLines", {0, 0.005f, 0});
        Show(lines, CourtLines(look, width),
             Painted("CourtLines", Member(look, "lineColor", Color::White())));
    }

    // Each board stands on a pole behind it, at the side away from the court.
    const Color poleColor = Member(colors, "Pole", Color(0.2f, 0.2f, 0.25f));
    for (const auto& basket : stadium.baskets) {
        if (!basket || !basket->basketTop) continue;
        const Vector3 top = basket->basketTop->Position();
        const float height = Number(look, "poleHeight", 6.0f);
        // The sign of x tells which end the basket is at: a top at x = -12 puts the pole at -12.6,
        // one at 12 puts it at 12.6.
        const float behind = top.x < 0 ? -0.6f : 0.6f;
        // On the basket, not its top: the top wobbles, the pole stands.
        engine::SceneObject& pole = Child(basket->Owner(), "Pole", {0, 0, 0});
        // Set in world space, which overrides the local zero given above. Half the height as the
        // centre stands the pole on the floor at y = 0: a height of 6 gives a centre at 3.
        pole.GetTransform().SetPosition({top.x + behind, height / 2, top.z});
        Show(pole, engine::MeshShapes::Cylinder(0.12f, height), Painted("Pole", poleColor));
    }

    const Json light = look.is_object() && look.contains("light") ? look["light"] : Json::object();
    engine::SceneObject& sun = Child(arena, "Sun", Vector3::Zero());
    const Json rotation = light.contains("rotation") ? light["rotation"] : Json();
    // The angles are taken only as a complete set of three numbers; otherwise the whole default
    // rotation applies.
    sun.GetTransform().SetEulerAngles(
        rotation.is_array() && rotation.size() == 3 && rotation[0].is_number() && rotation[1].is_number() &&
                rotation[2].is_number()
            ? Vector3(rotation[0].get<float>(), rotation[1].get<float>(), rotation[2].get<float>())
            : Vector3(50, -30, 0));
    auto& lamp = sun.AddComponent<engine::Light>();
    lamp.SetType(engine::LightType::Directional);
    lamp.SetColor(Member(light, "color", Color::White()));
    lamp.SetIntensity(Number(light, "intensity", 1));
    // The ball takes the direction of its daytime shadow from this lamp's transform, so turning
    // the sun also moves that shadow.
    stadium.realtimeLight = &lamp;
    // This belongs to the render system and not to the arena, so dressing another arena replaces
    // it.
    engine::RenderSystem::Current().ambientLight = Member(look, "ambient", Color(0.4f, 0.4f, 0.4f));
}

}  // namespace courtrover
