/*
 * Turns a slam-dunk arena file into a scene the game can run. Build maps the JSON onto the record
 * structs below, then creates one root object that carries the game component and parents its
 * cameras, props and particle anchor, while the three labels go under the HUD. The component is
 * linked to the running game only at the very end. Register supplies the popup template under the
 * same name that Build looks up, and hands Build to the match scenes as their builder.
 */
#include "match_screens/screens/SlamDunkScene.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonMapping.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "match/ArenaBuilder.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match_presentation/HUD.h"
#include "match_presentation/MatchScenes.h"
#include "match_screens/screens/PopupSlamDunk.h"
#include "match_screens/screens/SlamDunk.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

// Place and rotation stay as plain number lists, so a file may give fewer than three values; Point
// fills in the rest.
struct PlaceData {
    std::vector<float> position;
    std::vector<float> rotation;
};
ENGINE_RECORD(PlaceData, position, rotation);

struct CameraPathData {
    PlaceData start;
    PlaceData end;
};
ENGINE_RECORD(CameraPathData, start, end);

struct LabelData {
    std::vector<float> position;
    std::string text;
};
ENGINE_RECORD(LabelData, position, text);

struct PropData {
    std::string name;
    std::vector<float> position;
    std::vector<float> rotation;
};
ENGINE_RECORD(PropData, name, position, rotation);

// The root of the arena file as Build reads it. Every camera, label and prop of the scene comes
// from here; only the particle anchor has its place in code.
struct SlamDunkData {
    PlaceData cameraGameStart;
    PlaceData cameraDunkPrepare;
    PlaceData cameraDunkFinish;
    std::vector<CameraPathData> cameraSteps;
    LabelData infoText;
    LabelData getReadyText;
    LabelData dunkNameText;
    std::vector<PropData> props;
};
ENGINE_RECORD(SlamDunkData, cameraGameStart, cameraDunkPrepare, cameraDunkFinish, cameraSteps, infoText,
              getReadyText, dunkNameText, props);

// Missing values count as 0 and values past the third are ignored: {3, 5} gives (3, 5, 0), and an
// empty list gives (0, 0, 0). The size checks keep a short list from being read past its end.
engine::Vector3 Point(const std::vector<float>& values) {
    return {values.size() > 0 ? values[0] : 0, values.size() > 1 ? values[1] : 0,
            values.size() > 2 ? values[2] : 0};
}

// Cameras, props and the particle anchor are all made here, so they share the parenting and the
// reading of short lists. The returned reference lets the caller add its component in the same
// expression.
engine::SceneObject& Placed(engine::SceneObject& parent, const std::string& name, const PlaceData& at) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    object.GetTransform().SetPosition(Point(at.position));
    object.GetTransform().SetEulerAngles(Point(at.rotation));
    return object;
}

// A place the slam-dunk camera goes to: a camera of its own that never shows.
engine::Camera& Mark(engine::SceneObject& parent, const std::string& name, const PlaceData& at) {
    auto& camera = Placed(parent, name, at).AddComponent<engine::Camera>();
    camera.SetEnabled(false);
    return camera;
}

// One of the game's lines over the HUD, at the data's place from the HUD's middle, hidden until the game
// shows it; the data's text is a translation key.
engine::Text& Label(HUD& hud, const std::string& name, const LabelData& data) {
    using namespace layout;
    // Only x and y place the label; a third value in the data has no effect.
    const engine::Vector3 at = Point(data.position);
    const Node label = layout::Label(name, At(Anchor::Centre, {at.x, at.y}, {1400, 100}), data.text,
                                     {.size = 64, .color = palette::kInk, .wrap = false})
                           .Inactive();
    // The result is dereferenced without a check, which relies on the label node being built with
    // a Text component.
    return *LayoutBuilder::Build(label, &hud.GetTransform()).GetComponent<engine::Text>();
}

}  // namespace

void SlamDunkScene::Register() {
    LayoutBuilder::RegisterTemplate(kPopupTemplate, &PopupSlamDunk::Layout);
    MatchScenes::SetSlamDunkBuilder(&Build);
}

// Nothing is created before the file has been read and mapped, so a failure leaves the scene, the
// HUD and the game's slamDunk pointer as they were.
void SlamDunkScene::Build(const std::string& file, Global& global, HUD& hud) {
    const std::optional<engine::Json> json = ArenaBuilder::ReadArena(file);
    SlamDunkData data;
    engine::MappingProblems problems;
    // The order of the test matters: *json may be read only once the optional is known to hold a
    // document.
    if (!json || !engine::FromJson(*json, data, &problems)) {
        engine::Log::Error("SlamDunkScene: no slam-dunk game in data/arenas/" + file + ".json");
        return;
    }
    engine::SceneObject& root = engine::SceneObject::Create("SlamDunk");
    SlamDunk& game = root.AddComponent<SlamDunk>();
    game.hud = &hud;
    game.prefabPopupSlamDunk = engine::Templates::Find(kPopupTemplate);
    game.cameraGameStart = &Mark(root, "CameraGameStart", data.cameraGameStart);
    game.cameraDunkPrepare = &Mark(root, "CameraDunkPrepare", data.cameraDunkPrepare);
    game.cameraDunkFinish = &Mark(root, "CameraDunkFinish", data.cameraDunkFinish);
    game.cameraSteps.clear();
    for (size_t i = 0; i < data.cameraSteps.size(); ++i) {
        // Steps are named from 1 while the list counts from 0, so the first entry makes
        // "CameraStep1DunkStart" and "CameraStep1DunkEnd". The order in the file is the order in
        // cameraSteps.
        const std::string step = "CameraStep" + std::to_string(i + 1);
        game.cameraSteps.push_back({&Mark(root, step + "DunkStart", data.cameraSteps[i].start),
                                    &Mark(root, step + "DunkEnd", data.cameraSteps[i].end)});
    }
    game.infoText = &Label(hud, "LabelSlamDunkInfo", data.infoText);
    game.getReadyText = &Label(hud, "LabelSlamDunkGetReady", data.getReadyText);
    game.dunkNameText = &Label(hud, "LabelSlamDunkName", data.dunkNameText);
    for (const PropData& prop : data.props)
        Placed(root, prop.name, {prop.position, prop.rotation}).AddComponent<SlamDunkProp>();
    // The anchor sits at y = -1 under the root; its empty rotation list is read by Point as zero
    // angles.
    game.explosionParticle = &Placed(root, "ExplosionParticle", {{0, -1, 0}, {}});
    // Linked last, so the game gets a component whose cameras and labels are already set. Without
    // a game the scene is still built, just not linked.
    if (global.game) global.game->slamDunk = &game;
}

}  // namespace courtrover
