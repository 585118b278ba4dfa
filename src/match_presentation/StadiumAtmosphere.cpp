/*
 * Reads one JSON object into plain records and turns it into a tree of scene objects under an
 * "Atmosphere" root. Build maps the JSON, makes the root with its manager, then calls a helper for
 * the larger parts that the data holds. A helper hangs a group object below the root and adds its
 * children, and pointers to what was made end up in the manager, which is the state the parts
 * share. The helpers count on a fresh manager, because the crowd's materials are appended to its
 * list and then looked up by index.
 */
#include "match_presentation/StadiumAtmosphere.h"

#include <memory>
#include <string>
#include <vector>

#include "competition/LeagueTier.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "match/Global.h"
#include "match_presentation/AtmosphereManager.h"
#include "match_presentation/CrowdFlag.h"
#include "match_presentation/DisplayScreenProvider.h"
#include "match_presentation/FlashLights.h"
#include "match_presentation/Perimeters.h"
#include "match_presentation/ScenePoints.h"
#include "services/GameEngineAdsFrameplay.h"

namespace courtrover {

namespace {

using Point = ScenePoint;

struct StandData {
    Point position;
    Point size;
    int32_t material = 0;
};
ENGINE_RECORD(StandData, position, size, material);

struct SheetFlagData {
    Point position;
    // This and the row number go to SpectatorsFlag as read, with no range check.
    int32_t colNumber = 0;
    int32_t rowNumber = 0;
};
ENGINE_RECORD(SheetFlagData, position, colNumber, rowNumber);

struct CrowdData {
    int32_t materials = 0;
    int32_t fps = 30;
    int32_t rowCount = 30;
    int32_t totalCells = 30;
    std::vector<StandData> stands;
    std::vector<SheetFlagData> flags;
};
ENGINE_RECORD(CrowdData, materials, fps, rowCount, totalCells, stands, flags);

struct LogoFlagsData {
    // Width and height of the flag picture in pixels.
    std::vector<int32_t> texture;
    std::vector<Point> positions;
};
ENGINE_RECORD(LogoFlagsData, texture, positions);

struct FlashData {
    Point position;
    // The two corners are passed on as read; the position is not added to them here.
    Point leftTop;
    Point bottomRight;
};
ENGINE_RECORD(FlashData, position, leftTop, bottomRight);

struct ScreenData {
    Point position;
    // Its planes, each a surface showing the screen.
    std::vector<Point> planes;
};
ENGINE_RECORD(ScreenData, position, planes);

struct ScreensData {
    std::optional<ScreenData> big;
    std::optional<ScreenData> small;
};
ENGINE_RECORD(ScreensData, big, small);

struct AdSlotData {
    Point position;
    bool disableTutorial = false;
    bool disableLuckyShot = false;
};
ENGINE_RECORD(AdSlotData, position, disableTutorial, disableLuckyShot);

struct BoardsData {
    // With 0 no slot gets a panel, though its advert components are still added.
    int32_t materials = 1;
    std::vector<AdSlotData> slots;
};
ENGINE_RECORD(BoardsData, materials, slots);

struct AtmosphereData {
    // An empty optional means that the part is not built. One that holds an empty list still makes
    // its group object: with no positions in fires, the manager points to a "Fires" object without
    // children.
    std::optional<CrowdData> crowd;
    std::optional<LogoFlagsData> flags;
    std::optional<std::vector<Point>> fires;
    std::optional<std::vector<FlashData>> flashes;
    std::optional<ScreensData> screens;
    std::optional<BoardsData> boards;
    bool ambience = false;
    bool leagueTier = false;
};
ENGINE_RECORD(AtmosphereData, crowd, flags, fires, flashes, screens, boards, ambience, leagueTier);

engine::SceneObject& Child(engine::Transform& parent, std::string name, const Point& position = {}) {
    return SceneChild(parent, std::move(name), position);
}

std::shared_ptr<engine::Material> NamedMaterial(std::string name) {
    auto material = std::make_shared<engine::Material>();
    material->name = std::move(name);
    return material;
}

void AddPanel(engine::SceneObject& object, const std::shared_ptr<engine::Material>& material,
              engine::Vector3 size) {
    // The size goes into the mesh and not into the object's scale, so anything placed below the
    // object is not stretched by it.
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::MeshShapes::Box(size)));
    // Shared, so panels given the same material change together when it changes.
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
}

void BuildCrowd(AtmosphereManager& manager, engine::Transform& root, const CrowdData& crowd) {
    engine::SceneObject& spectators = Child(root, "Spectators");
    spectators.AddComponent<Spectators>();
    manager.spectatorsRoot = &spectators.GetTransform();
    manager.fps = crowd.fps;
    manager.rowCount = crowd.rowCount;
    manager.totalCells = crowd.totalCells;
    // Must run before the stands, which take their materials from this list by index. A count of 2
    // gives Crowd0 and Crowd1; a count of 0 gives none, and then no stand is built.
    for (int32_t i = 0; i < crowd.materials; ++i)
        manager.materials.push_back(NamedMaterial("Crowd" + std::to_string(i)));
    for (const StandData& stand : crowd.stands) {
        // Guards the index below: with 2 materials, stands naming 0 or 1 are built, and those
        // naming -1 or 2 are skipped without a warning.
        if (stand.material < 0 || stand.material >= crowd.materials) continue;
        engine::SceneObject& object = Child(spectators.GetTransform(), "Stand", stand.position);
        AddPanel(object, manager.materials[static_cast<size_t>(stand.material)], ToVector(stand.size));
    }
    // One sheet material serves all these flags; they differ in the column and row numbers set on
    // their SpectatorsFlag.
    const auto sheet = NamedMaterial("CrowdFlagSheet");
    for (const SheetFlagData& data : crowd.flags) {
        engine::SceneObject& object = Child(spectators.GetTransform(), "SpectatorsFlag", data.position);
        AddPanel(object, sheet, {1, 0.6f, 0.05f});
        object.AddComponent<SpectatorsFlagInstance>().originals = {sheet};
        auto& flag = object.AddComponent<SpectatorsFlag>();
        flag.colNumber = data.colNumber;
        flag.rowNumber = data.rowNumber;
    }
}

void BuildLogoFlags(AtmosphereManager& manager, engine::Transform& root, const LogoFlagsData& data) {
    engine::SceneObject& flags = Child(root, "Flags");
    manager.flags = &flags.GetTransform();
    auto material = NamedMaterial("SpectatorsFlags");
    // Missing sizes fall back one by one: [] gives 64 x 32, [128] gives 128 x 32, and [128, 96] is
    // taken whole.
    const int32_t width = data.texture.size() > 0 ? data.texture[0] : 64;
    const int32_t height = data.texture.size() > 1 ? data.texture[1] : 32;
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    // The picture starts as plain white. The manager reaches it through the material stored below,
    // and since the flags share that material, a new picture there shows on all of them.
    texture->Fill(engine::Color::White());
    material->SetMainTexture(texture);
    manager.materialSpectatorsFlags = material;
    const auto mesh = std::make_shared<engine::Mesh>(engine::MeshShapes::Box({1.5f, 1, 0.02f}));
    for (const Point& position : data.positions) {
        engine::SceneObject& object = Child(flags.GetTransform(), "Flag", position);
        auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
        renderer.SetSharedMesh(mesh);
        renderer.SetSharedMaterial(material);
        // The flags wave off screen too until the intro has ended.
        renderer.SetUpdateWhenOffscreen(true);
    }
}

void BuildFires(AtmosphereManager& manager, engine::Transform& root, const std::vector<Point>& positions) {
    engine::SceneObject& fires = Child(root, "Fires");
    manager.fires = &fires.GetTransform();
    for (const Point& position : positions) {
        auto& particles =
            Child(fires.GetTransform(), "Fire", position).AddComponent<engine::ParticleSystem>();
        // Lifetime and speed are ranges: a particle living 0.4 at speed 2 travels 0.8 units, one
        // living 0.8 at speed 4 travels 3.2, unless another force acts on it.
        particles.Main().startLifetime = {0.4f, 0.8f};
        particles.Main().startSpeed = {2, 4};
        // Unscaled time keeps the fires burning when the time scale is lowered or set to zero.
        particles.Main().useUnscaledTime = true;
    }
}

void BuildFlashes(AtmosphereManager& manager, engine::Transform& root,
                  const std::vector<FlashData>& flashes) {
    engine::SceneObject& group = Child(root, "Flashlights");
    manager.flashlights = &group.GetTransform();
    for (const FlashData& data : flashes) {
        auto& flash = Child(group.GetTransform(), "Flash", data.position).AddComponent<FlashLights>();
        flash.leftTop = ToVector(data.leftTop);
        flash.bottomRight = ToVector(data.bottomRight);
    }
}

engine::Text& ScreenLabel(engine::SceneObject& canvas, std::string name) {
    engine::SceneObject& object = engine::SceneObject::CreateWithRect(std::move(name));
    // False keeps the label's local rect instead of its world place, so it is laid out in the
    // canvas's own space.
    object.GetTransform().SetParent(&canvas.GetTransform(), false);
    return object.AddComponent<engine::Text>();
}

// Builds one screen and returns its provider, so that Build decides whether it is the big or the
// small one. The provider sits on the screen's object, while the camera, the canvas and the planes
// are children of that object to which the provider keeps pointers.
DisplayScreenProvider& BuildScreen(engine::Transform& root, const std::string& name, const ScreenData& data) {
    engine::SceneObject& object = Child(root, name, data.position);
    engine::SceneObject& cameraObject = Child(object.GetTransform(), "ScreenCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // It draws the screen's canvas, not the match.
    camera.SetEnabled(false);
    engine::SceneObject& canvasObject = engine::SceneObject::CreateWithRect("ScreenCanvas");
    canvasObject.GetTransform().SetParent(&object.GetTransform(), false);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    // The screen's own camera sees it, where it hangs in the stadium; it is not drawn over the match.
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    auto& screen = object.AddComponent<DisplayScreenProvider>();
    screen.camera = &camera;
    screen.canvas = &canvas;
    screen.labelScoreOwn = &ScreenLabel(canvasObject, "ScoreOwn");
    screen.labelScoreOpponent = &ScreenLabel(canvasObject, "ScoreOpponent");
    screen.labelFoulsOwn = &ScreenLabel(canvasObject, "FoulsOwn");
    screen.labelFoulsOpponent = &ScreenLabel(canvasObject, "FoulsOpponent");
    screen.labelGameTime = &ScreenLabel(canvasObject, "GameTime");
    screen.labelShotClock = &ScreenLabel(canvasObject, "ShotClock");
    screen.labelPeriod = &ScreenLabel(canvasObject, "Period");
    for (const Point& plane : data.planes)
        screen.displayScreenPlanes.push_back(
            &Child(object.GetTransform(), "Plane", plane).AddComponent<DisplayScreenPlane>());
    return screen;
}

void BuildBoards(AtmosphereManager& manager, engine::Transform& root, const BoardsData& data) {
    engine::SceneObject& object = Child(root, "Perimeters");
    auto& animation = object.AddComponent<PerimetersAnimation>();
    // Filled before the slots are made, because their panels take the first entry.
    for (int32_t i = 0; i < data.materials; ++i)
        animation.materials.push_back({NamedMaterial("Board" + std::to_string(i)), engine::Vector2::Zero()});
    auto& perimeters = object.AddComponent<Perimeters>();
    perimeters.perimetersAnimation = &animation;
    manager.perimeters = &perimeters;
    for (const AdSlotData& slot : data.slots) {
        engine::SceneObject& slotObject = Child(object.GetTransform(), "PerimeterAd", slot.position);
        // The panels all start with the first material. The test matters when the count is 0:
        // front() on an empty list is undefined behaviour.
        if (!animation.materials.empty())
            AddPanel(slotObject, animation.materials.front().material, {6, 1, 0.1f});
        slotObject.AddComponent<FrameplayAdSpace>();
        auto& ad = slotObject.AddComponent<PerimeterAd>();
        ad.disableTutorial = slot.disableTutorial;
        ad.disableLuckyShot = slot.disableLuckyShot;
    }
}

}  // namespace

AtmosphereManager& StadiumAtmosphere::Build(const engine::Json& atmosphere, Global& global) {
    engine::MappingProblems problems;
    // Problems found while mapping are collected and logged as warnings, and the build goes on
    // with what was read.
    const AtmosphereData data = engine::FromJson<AtmosphereData>(atmosphere, &problems);
    for (const engine::MappingProblem& problem : problems)
        engine::Log::Warning("StadiumAtmosphere: " + problem.ToString());
    // Held until the function returns, so the objects made below and the fields set on them all
    // fall within one construction scope.
    engine::Engine::ConstructionScope building;
    engine::SceneObject& root = engine::SceneObject::Create("Atmosphere");
    auto& manager = root.AddComponent<AtmosphereManager>();
    manager.global = &global;
    // Build does not look for an earlier atmosphere: a second call makes another root and points
    // global to that one.
    global.atmosphereManager = &manager;
    engine::Transform& parent = root.GetTransform();
    if (data.crowd) BuildCrowd(manager, parent, *data.crowd);
    if (data.flags) BuildLogoFlags(manager, parent, *data.flags);
    if (data.fires) BuildFires(manager, parent, *data.fires);
    if (data.flashes) BuildFlashes(manager, parent, *data.flashes);
    // Both levels are tested, because the screens part may hold two screens, one or none.
    if (data.screens && data.screens->big)
        manager.displayScreenProviderBig = &BuildScreen(parent, "ScreenBig", *data.screens->big);
    if (data.screens && data.screens->small)
        manager.displayScreenProviderSmall = &BuildScreen(parent, "ScreenSmall", *data.screens->small);
    if (data.boards) BuildBoards(manager, parent, *data.boards);
    if (data.ambience)
        manager.audioSourceAmbience = &Child(parent, "Ambience").AddComponent<engine::AudioSource>();
    if (data.leagueTier) manager.leagueTier = &Child(parent, "LeagueTier").AddComponent<LeagueTier>();
    return manager;
}

}  // namespace courtrover
