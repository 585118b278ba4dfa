/*
 * Turns the scene table into registered match scenes and builds each when it is loaded. Register
 * reads the table and gives the scene manager one callback per entry, which calls Build with the
 * entry's arena and optional files. Build makes the court, then hangs the HUD, cameras, recorder,
 * stadium parts and blends on the court's root and driver, through which the later steps reach
 * them. The builders handed over by the layers above are kept per engine run and looked up during
 * Build.
 */
#include "match_presentation/MatchScenes.h"

#include <optional>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/RunService.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "match/ArenaBuilder.h"
#include "match/CameraMove.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/MatchCourt.h"
#include "match/PanelOverlay.h"
#include "match/Recorder.h"
#include "match_presentation/Cameras.h"
#include "match_presentation/HUD.h"
#include "match_presentation/StadiumAmbience.h"
#include "match_presentation/StadiumAtmosphere.h"
#include "match_presentation/StadiumCameras.h"
#include "match_presentation/TutorialScene.h"
#include "ui/GameEngineMenuManager.h"

namespace courtrover {

namespace {

// A rectangle over the whole of its parent.
engine::RectTransform& UiChild(engine::SceneObject& parent, std::string name) {
    engine::SceneObject& child = engine::SceneObject::Create(std::move(name));
    engine::RectTransform& rect = child.AddComponent<engine::RectTransform>();
    // The parent is set before the anchors and offsets, which are relative to it: anchors at 0 and
    // 1 with zero offsets make the child as large as its parent, whatever that size is.
    rect.SetParent(&parent.GetTransform(), false);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return rect;
}

// The root's animator plays the blend from the menu once the scene's content has loaded (the root enables
// it then) and takes the blend away at its end.
constexpr const char* kBlendController = "match_blend";
constexpr const char* kBlendFromMenuDone = "OnBlendFromMenuDone";

void AnimateBlends(Global& global) {
    auto& animator = global.Owner().AddComponent<engine::Animator>();
    animator.SetController(kBlendController);
    animator.SetEnabled(false);
    // The handler runs after this function has returned, so it captures a Ref that it can test
    // before use.
    engine::Ref<Global> root = &global;
    animator.AddEventHandler(kBlendFromMenuDone, [root](const engine::AnimationEvent&) {
        if (root && root->rectTransformBlendFromMenu)
            root->rectTransformBlendFromMenu->Owner().SetActive(false);
    });
    global.animator = &animator;
}

engine::Image& ImageChild(engine::SceneObject& parent, std::string name) {
    return UiChild(parent, std::move(name)).Owner().AddComponent<engine::Image>();
}

// The pictures that cover the scene on the way in and the way out.
void BuildBlends(Global& global) {
    engine::SceneObject& canvas = engine::SceneObject::Create("CanvasBlend");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    // Both pictures and the animation panel hang under this one rectangle, so switching it off at
    // the blend's end hides them together.
    engine::RectTransform& fromMenu = UiChild(canvas, "BlendFromMenu");
    global.rectTransformBlendFromMenu = &fromMenu;
    global.imageBlendFromMenu = &ImageChild(fromMenu.Owner(), "ImageBlendFromMenu");
    global.imageBlendFromLoadingScreen = &ImageChild(fromMenu.Owner(), "ImageBlendFromLoadingScreen");
    global.panelAnimationFromMenu = &UiChild(fromMenu.Owner(), "PanelAnimationFromMenu").Owner();
    engine::RectTransform& toMenu = UiChild(canvas, "BlendToMenu");
    global.rectTransformBlendToMenu = &toMenu;
    engine::Image& imageToMenu = ImageChild(toMenu.Owner(), "ImageBlendToMenu");
    imageToMenu.Owner().AddComponent<engine::CanvasGroup>();
    global.imageBlendToMenu = &imageToMenu;
    global.panelAnimationToMenu = &UiChild(toMenu.Owner(), "PanelAnimationToMenu").Owner();
    AnimateBlends(global);
}

// What the layers above build into a match scene, handed over by the game for the engine run.
struct SceneBuilders {
    MatchScenes::ScreensBuilder screens;
    MatchScenes::SlamDunkBuilder slamDunk;
    MatchScenes::MenuManagerBuilder menuManager;
};

SceneBuilders& Builders() {
    return engine::RunService<SceneBuilders>();
}

// A missing key and a value that is no string both read as empty, which Build takes as "no such
// file", so an optional field cannot spoil its entry.
std::string Text(const engine::Json& item, const char* key) {
    const auto found = item.find(key);
    return found != item.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

void MatchScenes::SetScreensBuilder(ScreensBuilder builder) {
    Builders().screens = std::move(builder);
}

void MatchScenes::SetSlamDunkBuilder(SlamDunkBuilder builder) {
    Builders().slamDunk = std::move(builder);
}

void MatchScenes::SetMenuManagerBuilder(MenuManagerBuilder builder) {
    Builders().menuManager = std::move(builder);
}

std::vector<MatchSceneEntry> MatchScenes::ReadSceneTable() {
    const std::optional<engine::Json> json = ArenaBuilder::ReadArena(kSceneTable);
    // The order of the tests matters: the file must have been read before it is searched, and the
    // key must exist before its value is checked for an array.
    if (!json || !json->contains("scenes") || !(*json)["scenes"].is_array()) {
        const auto path =
            engine::Resources::DataDirectory() / "arenas" / (std::string(kSceneTable) + ".json");
        engine::Log::Error("MatchScenes: no scene table at " + path.string());
        return {};
    }
    std::vector<MatchSceneEntry> entries;
    for (const auto& item : (*json)["scenes"]) {
        if (!item.is_object()) continue;
        const auto name = item.find("name");
        const auto arena = item.find("arena");
        // A bad entry is skipped alone and its neighbours stay. An entry with just the name "A"
        // and the arena "b" becomes {"A", "b", "", ""}; one whose arena is a number is left out.
        if (name == item.end() || arena == item.end() || !name->is_string() || !arena->is_string()) continue;
        entries.push_back({name->get<std::string>(), arena->get<std::string>(), Text(item, "tutorial"),
                           Text(item, "slamDunk")});
    }
    return entries;
}

void MatchScenes::Register() {
    for (const MatchSceneEntry& entry : ReadSceneTable()) {
        // The callback holds its own copy of the entry, since the table read here is gone by the
        // time a scene loads.
        engine::SceneManager::Register(
            entry.name, [entry](engine::Scene&) { Build(entry.arena, entry.tutorial, entry.slamDunk); });
    }
}

void MatchScenes::Build(const std::string& arena, const std::string& tutorial, const std::string& slamDunk) {
    const std::optional<MatchCourt> court = MatchCourt::Build(arena);
    // Everything below hangs on the court's root and driver, so without a court the scene gets
    // none of it.
    if (!court) return;
    Global& global = *court->global;
    // The stadium's own interface input: without it no tap or click reaches a button of the HUD or of a
    // dialog (the tutorial's drills wait for theirs), as the menu scene's event system goes with its scene.
    engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
    events.AddComponent<engine::EventSystem>();
    events.AddComponent<engine::StandaloneInputModule>();
    // The builders are read when the scene is built, not when it is registered, so they can be set
    // after Register as long as that is before the scene loads.
    const SceneBuilders& builders = Builders();
    global.menuManager = builders.menuManager ? &builders.menuManager(global.Owner())
                                              : &global.Owner().AddComponent<GameEngineMenuManager>();
    // The HUD's layout is built before the root and the driver get the HUD, and before the
    // tutorial and the screens are given it.
    HUD& hud = engine::SceneObject::CreateWithRect("HUD").AddComponent<HUD>();
    hud.BuildLayout();
    global.hud = &hud;
    court->game->hud = &hud;
    // The overlay is optional: without its template the HUD is built with no banner attached here.
    if (const engine::Template* overlay = engine::Templates::Find("PanelOverlay")) {
        engine::SceneObject& banner = engine::Instantiate(*overlay);
        banner.GetTransform().SetParent(&hud.GetTransform(), false);
        hud.panelOverlay = banner.GetComponent<PanelOverlay>();
    }
    Cameras& cameras = engine::SceneObject::Create("Cameras").AddComponent<Cameras>();
    global.cameras = &cameras;
    court->game->cameras = &cameras;
    // The presentation sections are read from the same arena as the court. Without the file the
    // scene still has its follow camera, but no stadium cameras, atmosphere or ambience.
    const std::optional<engine::Json> file = ArenaBuilder::ReadArena(arena);
    engine::SceneObject& follow = engine::SceneObject::Create("MainCamera");
    engine::Camera& followCamera = follow.AddComponent<engine::Camera>();
    // The follow camera eases back to the field of view it has when its mover is added.
    if (file && file->contains("cameras"))
        followCamera.SetFieldOfView(StadiumCameras::FollowFieldOfView((*file)["cameras"]));
    court->game->mainCamera = &followCamera;
    court->game->cameraMove = &follow.AddComponent<CameraMove>();
    court->game->recorder = &engine::SceneObject::Create("Recorder").AddComponent<Recorder>();
    // This needs the Cameras component and the root that were joined above, so it cannot move
    // ahead of them.
    if (file && file->contains("cameras")) StadiumCameras::Build((*file)["cameras"], cameras, global);
    if (file && file->contains("atmosphere")) StadiumAtmosphere::Build((*file)["atmosphere"], global);
    if (file) StadiumAmbience::Build(*file, global);
    if (!tutorial.empty()) TutorialScene::Build(tutorial, *court->game, hud);
    BuildBlends(global);
    // The upper layers come last, so that their builders receive a root whose HUD, cameras and
    // blends are already in place.
    if (builders.screens) builders.screens(global, hud);
    // The slam-dunk game needs both a file named in the scene's entry and a builder; with either
    // missing the step is skipped.
    if (!slamDunk.empty() && builders.slamDunk) builders.slamDunk(slamDunk, global, hud);
}

}  // namespace courtrover
