/*
 * Builds a playable arena from a JSON description. ReadArena loads the file, and Build turns it
 * into a tree under one root: floor, boxes, baskets, the award spot and last the look. Materials
 * are read first because the colliders refer to them by name. Positions in the file are arena
 * coordinates even for nested parts, which Child takes care of. A missing or mistyped entry falls
 * back to a default, so only an unreadable file makes the build fail.
 */
#include "match/ArenaBuilder.h"

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/TorusCollider.h"
#include "engine/render/Camera.h"
#include "match/ArenaLook.h"
#include "match/Basket.h"
#include "match/CourtLayers.h"
#include "match/GameStadium.h"
#include "match/MatchTemplates.h"
#include "match/TrophyAward.h"

namespace courtrover {

namespace {

using engine::Json;
using engine::Vector3;
using Materials = std::map<std::string, std::shared_ptr<engine::PhysicMaterial>, std::less<>>;

// A number written as text counts as missing and gives the fallback.
float Number(const Json& json, const char* name, float fallback) {
    return json.contains(name) && json[name].is_number() ? json[name].get<float>() : fallback;
}

// Takes the point whole or not at all: [1, 2] and [1, "a", 3] both give the fallback, never a mix
// of the two.
Vector3 PointOf(const Json& v, Vector3 fallback) {
    if (!v.is_array() || v.size() != 3) return fallback;
    for (const auto& item : v) {
        if (!item.is_number()) return fallback;
    }
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

Vector3 Vector(const Json& json, const char* name, Vector3 fallback) {
    return json.contains(name) ? PointOf(json[name], fallback) : fallback;
}

std::string Text(const Json& json, const char* name) {
    return json.contains(name) && json[name].is_string() ? json[name].get<std::string>() : std::string();
}

// An unknown name gives null, and the collider is then set to no material.
std::shared_ptr<engine::PhysicMaterial> MaterialNamed(const Materials& materials, const std::string& name) {
    const auto found = materials.find(name);
    return found != materials.end() ? found->second : nullptr;
}

// Values an item leaves out keep the defaults of a new PhysicMaterial. If two items share a name,
// the later one replaces the earlier.
Materials ReadMaterials(const Json& json) {
    Materials materials;
    if (!json.contains("materials") || !json["materials"].is_array()) return materials;
    for (const auto& item : json["materials"]) {
        auto material = std::make_shared<engine::PhysicMaterial>(Text(item, "name"));
        material->bounciness = Number(item, "bounciness", material->bounciness);
        material->dynamicFriction = Number(item, "dynamicFriction", material->dynamicFriction);
        material->staticFriction = Number(item, "staticFriction", material->staticFriction);
        materials[material->name] = material;
    }
    return materials;
}

// The parent is set first and the position after it, so the position holds in arena space wherever
// the parent stands. The other way round, SetParent with false would take the position as an
// offset from the parent.
engine::SceneObject& Child(engine::SceneObject& parent, std::string name, Vector3 position) {
    engine::SceneObject& child = engine::SceneObject::Create(std::move(name));
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    child.GetTransform().SetPosition(position);
    return child;
}

// An entry without a centre or size becomes a unit box at the origin.
void AddBox(engine::SceneObject& root, const Json& item, const Materials& materials) {
    engine::SceneObject& object = Child(root, Text(item, "name"), Vector(item, "center", Vector3::Zero()));
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(Vector(item, "size", Vector3::One()));
    box.SetSharedMaterial(MaterialNamed(materials, Text(item, "material")));
}

// Builds one basket as a chain: Basket, BasketTop, then the board and the ring, with the net under
// the ring. Each x is absolute, so with ringX 10 and boardX 11 the net is placed at 10 again and
// not at 0. The basket keeps plain pointers to parts that belong to the scene objects.
Basket& AddBasket(engine::SceneObject& root, int index, const Json& side, const Json& shape,
                  const Materials& materials) {
    const float ringX = Number(side, "ringX", 0);
    // Without a boardX the board stands at the ring's x.
    const float boardX = Number(side, "boardX", ringX);
    engine::SceneObject& object = Child(root, "Basket" + std::to_string(index), {ringX, 0, 0});
    Basket& basket = object.AddComponent<Basket>();

    // The top turns about the board's foot, so the ring swings with the board.
    engine::SceneObject& top = Child(object, "BasketTop", {boardX, 0, 0});
    basket.basketTop = &top.GetTransform();

    engine::SceneObject& board = Child(top, "Board", {boardX, Number(shape, "boardY", 7), 0});
    auto& boardBox = board.AddComponent<engine::BoxCollider>();
    boardBox.SetSize(Vector(shape, "boardSize", {0.1f, 2, 3.6f}));
    boardBox.SetSharedMaterial(MaterialNamed(materials, Text(shape, "boardMaterial")));

    engine::SceneObject& ring = Child(top, "Ring", {ringX, Number(shape, "ringY", 6.2f), 0});
    // The major radius runs to the middle of the tube, so the defaults leave an opening of radius
    // 0.75 - 0.05 = 0.70.
    auto& torus = ring.AddComponent<engine::TorusCollider>();
    torus.SetMajorRadius(Number(shape, "ringRadius", 0.75f));
    torus.SetMinorRadius(Number(shape, "ringTube", 0.05f));
    torus.SetSharedMaterial(MaterialNamed(materials, Text(shape, "ringMaterial")));
    basket.ring = &ring.GetTransform();

    engine::SceneObject& net = Child(ring, "Net", {ringX, Number(shape, "netY", 5.75f), 0});
    basket.net = &net.AddComponent<engine::Cloth>();
    // A trigger notices the ball without stopping it. By default it spans 5.5 to 6.0 in height,
    // just below the ring at 6.2, so what passes through the ring reaches it next.
    auto& trigger = net.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize(Vector(shape, "netSize", {1, 0.5f, 1}));
    trigger.SetSharedMaterial(MaterialNamed(materials, Text(shape, "netMaterial")));
    return basket;
}

// A place with an empty first child, where a model is put.
engine::Transform& Holder(engine::SceneObject& parent, std::string name, Vector3 position) {
    engine::SceneObject& holder = Child(parent, std::move(name), position);
    // The model gets the holder's position once more because positions are absolute; zero would
    // put it at the arena's origin.
    Child(holder, "Model", position);
    return holder.GetTransform();
}

// The trophy-award spot beside the court: its camera, the team's spots facing the look-at point, the award's
// trophy, and the line-up's stand with the place it rises to once the intro is over.
void AddAward(engine::SceneObject& root, GameStadium& stadium, const Json& award) {
    engine::SceneObject& object = Child(root, "TrophyAward", Vector(award, "position", Vector3::Zero()));
    TrophyAward& spot = object.AddComponent<TrophyAward>();
    // An absent camera becomes an empty object, so the reads below find their fallbacks without
    // further checks.
    const Json camera = award.contains("camera") ? award["camera"] : Json::object();
    engine::SceneObject& cameraObject =
        Child(object, "CameraTrophy", Vector(camera, "position", Vector3::Zero()));
    cameraObject.GetTransform().SetRotation(
        engine::Quaternion::Euler(Vector(camera, "rotation", Vector3::Zero())));
    spot.cameraTrophy = &cameraObject.AddComponent<engine::Camera>();
    // Off from the start, so that it does not draw alongside the match's camera.
    spot.cameraTrophy->SetEnabled(false);
    spot.lookAt = &Child(object, "LookAt", Vector(award, "lookAt", Vector3::Zero())).GetTransform();
    const Json spots = award.contains("spots") && award["spots"].is_array() ? award["spots"] : Json::array();
    // Stops at the shorter of the two: surplus spots in the file are ignored, and places without a
    // spot keep their initial value.
    for (size_t index = 0; index < spot.playerPositions.size() && index < spots.size(); ++index)
        spot.playerPositions[index] =
            &Child(object, "Spot" + std::to_string(index), PointOf(spots[index], Vector3::Zero()))
                 .GetTransform();
    spot.trophy = &Holder(object, "Trophy", Vector(award, "trophy", Vector3::Zero()));
    spot.stand = &Holder(object, "Stand", Vector(award, "stand", Vector3::Zero()));
    // The stand is built hidden and has to be activated before it can be seen.
    spot.stand->Owner().SetActive(false);
    spot.trophyPosAfterLineUp =
        &Child(object, "TrophyPosAfterLineUp", Vector(award, "standAfterLineUp", Vector3::Zero()))
             .GetTransform();
    spot.audioClipGlitter = SilentClip("Glitter", 2);
    stadium.tropyhAward = &spot;
}

}  // namespace

// Returns nothing for a refused name, a missing file, broken JSON or a root that is not an object,
// so the caller can look up keys right away. The name comes without its ending: "street" reads
// arenas/street.json.
std::optional<Json> ArenaBuilder::ReadArena(std::string_view name) {
    // Names come from the build's scene tables; still, none may leave the arenas folder.
    if (name.empty() || name.find_first_of("/\\.") != std::string_view::npos) return std::nullopt;
    const auto path = engine::Resources::DataDirectory() / "arenas" / (std::string(name) + ".json");
    // Binary mode hands the bytes to the parser as they are, with no change to line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    auto json = engine::ParseJson(text.str());
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

// Returns null only when the file cannot be read, and does so before gravity or the scene is
// touched. The stadium belongs to its root object, so the caller must not delete it. Gravity is
// set for the whole physics world, and a file that gives none leaves the current value.
GameStadium* ArenaBuilder::Build(std::string_view name) {
    const auto json = ReadArena(name);
    if (!json) {
        engine::Log::Error("ArenaBuilder: cannot load arena \"" + std::string(name) + "\"");
        return nullptr;
    }
    const Materials materials = ReadMaterials(*json);
    // The court's own gravity: its sizes are larger than life, and so is its pull.
    if (json->contains("gravity") && (*json)["gravity"].is_number())
        engine::Physics::SetGravity({0, (*json)["gravity"].get<float>(), 0});
    // Lives until the function returns, so the whole arena is put together within it.
    engine::Engine::ConstructionScope building;
    engine::SceneObject& root = engine::SceneObject::Create("Arena");
    GameStadium& stadium = root.AddComponent<GameStadium>();

    const Json floorJson = json->contains("floor") ? (*json)["floor"] : Json::object();
    engine::SceneObject& floor = Child(root, "Floor", {0, Number(floorJson, "y", 0), 0});
    floor.SetLayer(CourtLayers::Floor);
    floor.AddComponent<engine::PlaneCollider>().SetSharedMaterial(
        MaterialNamed(materials, Text(floorJson, "material")));

    // Both groups hold the same kind of box; either may be absent.
    for (const char* group : {"fences", "bands"}) {
        if (!json->contains(group) || !(*json)[group].is_array()) continue;
        for (const auto& item : (*json)[group])
            AddBox(root, item, materials);
    }

    const Json shape = json->contains("basket") ? (*json)["basket"] : Json::object();
    if (json->contains("baskets") && (*json)["baskets"].is_array()) {
        int index = 0;
        for (const auto& side : (*json)["baskets"]) {
            // There are two places for baskets, so further entries are ignored.
            if (index >= 2) break;
            Basket& basket = AddBasket(root, index, side, shape, materials);
            // The place follows from the side of the court and not from the order in the file: x =
            // -12 goes to 0 and x = 12 to 1. The index only names the object. Two baskets on one
            // side would share a place, and the later one would hold it.
            stadium.baskets[static_cast<size_t>(basket.GetTransform().Position().x > 0 ? 1 : 0)] = &basket;
            ++index;
        }
    }
    if (json->contains("award") && (*json)["award"].is_object()) AddAward(root, stadium, (*json)["award"]);
    // Comes last, so the dressing finds the floor, baskets and award spot already built.
    ArenaLook::Dress(root, stadium, json->contains("look") ? (*json)["look"] : Json::object());
    return &stadium;
}

}  // namespace courtrover
