/*
 * Turns camera records read from JSON into camera objects below the given Cameras component, and
 * ties the intro timelines to the intro camera. Build reads the data, makes the cameras, then the
 * preview, then the timelines, and adds the signal handlers last, since they need both the camera
 * and the timelines. The cameras start disabled, apart from the first one of the preview.
 * FollowFieldOfView stands apart: it reads the same data, makes no objects and returns one number.
 */
#include "match_presentation/StadiumCameras.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/render/Camera.h"
#include "match/CameraMove.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match_presentation/CameraWatch.h"
#include "match_presentation/Cameras.h"
#include "match_presentation/StadiumPreview.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {

namespace {

constexpr const char* kPlayersRunEvent = "EventPlayersRunToPosition";
// The intro timeline's camera track: each of its signals puts the intro camera at the intro shot its int
// names, or back where the arena places it (any index that is no shot's).
constexpr const char* kIntroShotEvent = "ShowIntroShot";

struct CameraData {
    std::vector<float> position;
    std::vector<float> rotation;
    // FollowFieldOfView takes its fallback from this default too, so a change here also changes
    // the follow camera.
    float fieldOfView = 60;
};
ENGINE_RECORD(CameraData, position, rotation, fieldOfView);

struct TimelinesData {
    std::string intro;
    std::string tutorialIntro;
    std::string introAudio;
};
ENGINE_RECORD(TimelinesData, intro, tutorialIntro, introAudio);

// The stadium preview: its cameras (the first one shows at the start), its timeline and its crowd size.
struct PreviewData {
    std::vector<CameraData> cameras;
    std::string timeline;
    int32_t fans = 0;
};
ENGINE_RECORD(PreviewData, cameras, timeline, fans);

struct CamerasData {
    std::optional<CameraData> intro;
    std::vector<CameraData> introShots;
    std::optional<CameraData> closeUp, center, foul, penaltyLeft, penaltyRight, slamDunk;
    std::vector<CameraData> replay;
    std::optional<TimelinesData> timelines;
    std::optional<PreviewData> preview;
    // Only its field of view counts: the match driver places the follow camera.
    std::optional<CameraData> follow;
};
ENGINE_RECORD(CamerasData, intro, introShots, closeUp, center, foul, penaltyLeft, penaltyRight, slamDunk,
              replay, timelines, preview, follow);

// Accepts lists of any length: missing values become 0 and those past the third are ignored, so
// [4, 2] gives (4, 2, 0).
engine::Vector3 Point(const std::vector<float>& values) {
    return {values.size() > 0 ? values[0] : 0, values.size() > 1 ? values[1] : 0,
            values.size() > 2 ? values[2] : 0};
}

void PlaceCamera(engine::Camera& camera, const CameraData& data) {
    camera.GetTransform().SetPosition(Point(data.position));
    camera.GetTransform().SetEulerAngles(Point(data.rotation));
    camera.SetFieldOfView(data.fieldOfView);
}

engine::Camera& MakeCamera(engine::Transform& parent, const std::string& name, const CameraData& data) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    // Parented before it is placed: PlaceCamera sets the world position and angles, so the
    // record's values hold wherever the parent stands.
    object.GetTransform().SetParent(&parent, false);
    auto& camera = object.AddComponent<engine::Camera>();
    PlaceCamera(camera, data);
    camera.SetEnabled(false);
    object.AddComponent<CameraSetting>();
    return camera;
}

engine::Ref<engine::Camera> Optional(engine::Transform& parent, const std::string& name,
                                     const std::optional<CameraData>& data) {
    return data ? &MakeCamera(parent, name, *data) : nullptr;
}

engine::PlayableDirector* Timeline(engine::Transform& parent, const std::string& name,
                                   const std::string& asset) {
    // No asset name means no timeline and no object for it, so callers have to allow for null.
    if (asset.empty()) return nullptr;
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.GetTransform().SetParent(&parent, false);
    auto& director = object.AddComponent<engine::PlayableDirector>();
    director.SetPlayableAsset(asset);
    // With None the timeline neither loops nor holds its last frame when it ends.
    director.SetExtrapolationMode(engine::DirectorWrapMode::None);
    return &director;
}

// The preview waits inactive until spectate mode (or the tutorial) shows it.
void BuildPreview(const PreviewData& data, Global& global) {
    // The layout puts a StadiumSpectate on its root node, which is why the component can be
    // dereferenced without a test.
    auto& preview = *LayoutBuilder::Build(StadiumSpectate::Layout()).GetComponent<StadiumSpectate>();
    engine::SceneObject& object = preview.Owner();
    preview.fans = data.fans;
    for (size_t i = 0; i < data.cameras.size(); ++i) {
        engine::Camera& camera =
            MakeCamera(object.GetTransform(), "CameraPreview" + std::to_string(i + 1), data.cameras[i]);
        camera.Owner().AddComponent<CameraSpectate>();
        camera.SetEnabled(i == 0);
    }
    preview.timeline = Timeline(object.GetTransform(), "TimelinePreview", data.timeline);
    // Comes after the loop, so that the list holds all the cameras just made.
    preview.SetCamerasArray();
    // Without a game the preview is still built, but no game points to it; global.game has to be
    // set before Build for the link to be made.
    if (global.game) global.game->stadiumSpectate = &preview;
}

// Mapping problems are logged and do not stop the read. Both public methods come through here, so
// calling both on the same JSON logs its problems twice.
CamerasData Read(const engine::Json& cameras) {
    engine::MappingProblems problems;
    CamerasData data = engine::FromJson<CamerasData>(cameras, &problems);
    for (const engine::MappingProblem& problem : problems)
        engine::Log::Warning("StadiumCameras: " + problem.ToString());
    return data;
}

}  // namespace

float StadiumCameras::FollowFieldOfView(const engine::Json& cameras) {
    const CamerasData data = Read(cameras);
    return data.follow ? data.follow->fieldOfView : CameraData{}.fieldOfView;
}

void StadiumCameras::Build(const engine::Json& cameras, Cameras& into, Global& global) {
    const CamerasData data = Read(cameras);
    engine::Engine::ConstructionScope building;
    engine::Transform& parent = into.GetTransform();
    into.cameraIntro = Optional(parent, "CameraIntro", data.intro);
    if (into.cameraIntro) into.cameraIntro->Owner().AddComponent<CameraIntro>();
    // These cameras stay disabled, and the signal handler below works from the records instead.
    // Names count from 1 but signals from 0: signal int 0 picks the shot of "CameraIntro1".
    for (size_t i = 0; i < data.introShots.size(); ++i)
        into.camerasIntro.push_back(
            &MakeCamera(parent, "CameraIntro" + std::to_string(i + 1), data.introShots[i]));
    into.cameraCloseUp = Optional(parent, "CameraCloseUp", data.closeUp);
    into.cameraCenter = Optional(parent, "CameraCenter", data.center);
    into.cameraFoul = Optional(parent, "CameraFoul", data.foul);
    into.cameraPenaltyLeft = Optional(parent, "CameraPenaltyLeft", data.penaltyLeft);
    into.cameraPenaltyRight = Optional(parent, "CameraPenaltyRight", data.penaltyRight);
    into.cameraSlamDunk = Optional(parent, "CameraSlamDunk", data.slamDunk);
    for (size_t i = 0; i < data.replay.size(); ++i)
        into.camerasReplay.push_back(
            &MakeCamera(parent, "CameraReplay" + std::to_string(i + 1), data.replay[i]));
    if (data.preview) BuildPreview(*data.preview, global);
    // The preview is built above this return because it does not depend on these timelines.
    // Returning here leaves the directors in global as they were.
    if (!data.timelines) return;
    global.playableDirectorIntro = Timeline(parent, "TimelineIntro", data.timelines->intro);
    global.playableDirectorTutorialIntro =
        Timeline(parent, "TimelineTutorialIntro", data.timelines->tutorialIntro);
    global.playableDirectorIntroAudio = Timeline(parent, "TimelineIntroAudio", data.timelines->introAudio);
    engine::Ref<engine::Camera> introCamera = into.cameraIntro;
    // Past this test data.intro is known to hold a value, since the camera was made from it;
    // copying it as home below relies on that.
    if (!introCamera) return;
    // The audio timeline is left out, so it gets no handlers. An entry is null when its asset name
    // was empty.
    for (engine::PlayableDirector* timeline :
         {global.playableDirectorIntro.Get(), global.playableDirectorTutorialIntro.Get()}) {
        if (!timeline) continue;
        timeline->AddSignalHandler(kPlayersRunEvent, [introCamera](const engine::AnimationEvent&) {
            if (!introCamera) return;
            if (auto* intro = introCamera->GetComponent<CameraIntro>()) intro->EventPlayersRunToPosition();
        });
        // The one intro camera moves from shot to shot: the follow camera copies it while the intro plays.
        timeline->AddSignalHandler(
            kIntroShotEvent,
            [introCamera, home = *data.intro, shots = data.introShots](const engine::AnimationEvent& event) {
                // The handler outlives Build, so it holds copies of home and the shots, and it
                // tests the camera at each signal in case it has gone by then.
                if (!introCamera) return;
                // With three shots, 0 to 2 pick a shot, while -1 and 3 send the camera home. The
                // sign is tested before the cast to an unsigned type.
                const bool isShot =
                    event.intParameter >= 0 && static_cast<size_t>(event.intParameter) < shots.size();
                PlaceCamera(*introCamera, isShot ? shots[static_cast<size_t>(event.intParameter)] : home);
            });
    }
}

}  // namespace courtrover
