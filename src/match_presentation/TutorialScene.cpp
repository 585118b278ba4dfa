/*
 * Turns a stadium's JSON data into a tree of drill markers and trigger zones and connects it to a
 * Tutorial built on the HUD. The data is parsed and checked before the first object is created, so
 * a rejected file leaves the scene and the game's pointers as they were. Each drill becomes an
 * inactive object whose markers are reached through its TutorialStep. The tutorial receives its
 * fields, steps and stadium preview first, then Init runs, and last of all the game gets its
 * pointer to it.
 */
#include "match_presentation/TutorialScene.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonMapping.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "match/ArenaBuilder.h"
#include "match/Game.h"
#include "match_presentation/HUD.h"
#include "match_presentation/LineUpConfiguration.h"
#include "match_presentation/Tutorial.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {

namespace {

// A zone that counts the characters and the ball entering it on its counter (0 to 4).
struct TriggerData {
    int32_t counter = 0;
    std::vector<float> center;
    std::vector<float> size;
};
ENGINE_RECORD(TriggerData, counter, center, size);

struct StepData {
    std::string step;
    int32_t attemptsToComplete = 1;
    // Without a ball position the step has no ball marker, and Tutorial::BallMarker answers with
    // the origin.
    std::optional<std::vector<float>> ball;
    // The first entry becomes marker 1 of the drill, the second marker 2, and so on.
    std::vector<std::vector<float>> players;
    std::vector<TriggerData> triggers;
};
ENGINE_RECORD(StepData, step, attemptsToComplete, ball, players, triggers);

struct TutorialData {
    // These are stick indices, resolved through Tutorial::At. The pass drill also uses the stick
    // after passingStick, so with 1 the partner is stick 2.
    int32_t runningStick = 0;
    int32_t runningStickAI = 5;
    int32_t passingStick = 1;
    int32_t shootingStick = 0;
    int32_t defenderStick = 3;
    int32_t defenderStick2 = 4;
    int32_t attackerStick = 6;
    std::vector<StepData> steps;
    std::vector<std::vector<float>> checkpoints;
};
ENGINE_RECORD(TutorialData, runningStick, runningStickAI, passingStick, shootingStick, defenderStick,
              defenderStick2, attackerStick, steps, checkpoints);

// Missing components become 0 and values past the third are ignored: {3, 1} gives (3, 1, 0), an
// empty list the origin.
engine::Vector3 Point(const std::vector<float>& values) {
    return {values.size() > 0 ? values[0] : 0, values.size() > 1 ? values[1] : 0,
            values.size() > 2 ? values[2] : 0};
}

// The parent is set before the position, so SetPosition has the last word on where the marker
// stands.
engine::Transform& Marker(engine::SceneObject& parent, std::string name, const std::vector<float>& at) {
    engine::SceneObject& marker = engine::SceneObject::Create(std::move(name));
    marker.GetTransform().SetParent(&parent.GetTransform(), false);
    marker.GetTransform().SetPosition(Point(at));
    return marker.GetTransform();
}

// The counter travels in the name of the zone's material: counter 3 yields "TutorialTrigger3". As
// a trigger the box notices contacts without blocking anyone.
void AddTrigger(engine::SceneObject& parent, const TriggerData& data) {
    const std::string material = "TutorialTrigger" + std::to_string(data.counter);
    engine::Transform& zone = Marker(parent, material, data.center);
    auto& box = zone.Owner().AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize(Point(data.size));
    box.SetSharedMaterial(std::make_shared<engine::PhysicMaterial>(material));
}

TutorialStep& BuildStep(engine::SceneObject& root, const StepData& data, size_t index) {
    engine::SceneObject& object = engine::SceneObject::Create("Step" + std::to_string(index) + data.step);
    object.GetTransform().SetParent(&root.GetTransform(), false);
    TutorialStep& step = object.AddComponent<TutorialStep>();
    if (data.ball) step.startPositionBall = &Marker(object, "StartPositionBall", *data.ball);
    // Stops at the shorter of the file's list and the step's slots, so surplus positions are
    // dropped. Slot 0 is named StartPositionPlayer1 to agree with the numbering of
    // Tutorial::Marker, which starts at 1.
    for (size_t player = 0; player < data.players.size() && player < step.startPositionPlayer.size();
         ++player)
        step.startPositionPlayer[player] =
            &Marker(object, "StartPositionPlayer" + std::to_string(player + 1), data.players[player]);
    for (const TriggerData& trigger : data.triggers)
        AddTrigger(object, trigger);
    // Every drill starts switched off, so its zones stay out of play until the step is activated.
    object.SetActive(false);
    return step;
}

// The end shows the player's new team on a line-up panel over the HUD: its cards, name, strength and stars.
engine::SceneObject& BuildLineUp(HUD& hud) {
    return LayoutBuilder::Build(
        LineUpConfiguration::Layout("HudLineUp", layout::At(layout::Anchor::Centre, {}, {860, 820}))
            .Inactive(),
        &hud.GetTransform());
}

}  // namespace

void TutorialScene::Build(const std::string& name, Game& game, HUD& hud) {
    const std::optional<engine::Json> json = ArenaBuilder::ReadArena(name);
    engine::MappingProblems problems;
    const std::optional<TutorialData> data =
        json ? std::optional(engine::FromJson<TutorialData>(*json, &problems)) : std::nullopt;
    // A single mapping problem rejects the whole file, and so does an empty step list.
    if (!data || !problems.empty() || data->steps.empty()) {
        engine::Log::Error("TutorialScene: no tutorial in data/arenas/" + name + ".json");
        return;
    }
    engine::SceneObject& root = engine::SceneObject::Create("Tutorial");
    engine::SceneObject& checkpoints = engine::SceneObject::Create("Checkpoints");
    checkpoints.GetTransform().SetParent(&root.GetTransform(), false);
    for (size_t i = 0; i < data->checkpoints.size(); ++i)
        Marker(checkpoints, "Checkpoint" + std::to_string(i), data->checkpoints[i]);

    // The panel is built inactive; PrepareEnd switches it on and gives it the player's team.
    game.hudLineUp = &BuildLineUp(hud);

    Tutorial& tutorial = LayoutBuilder::Build<Tutorial>(hud.GetTransform());
    tutorial.game = &game;
    tutorial.matchHud = &hud;
    tutorial.runningStick = data->runningStick;
    tutorial.runningStickAI = data->runningStickAI;
    tutorial.passingStick = data->passingStick;
    tutorial.shootingStick = data->shootingStick;
    tutorial.defenderStick = data->defenderStick;
    tutorial.defenderStick2 = data->defenderStick2;
    tutorial.attackerStick = data->attackerStick;
    tutorial.checkpointRoot = &checkpoints.GetTransform();
    for (size_t i = 0; i < data->steps.size(); ++i) {
        const StepData& step = data->steps[i];
        const auto kind = engine::EnumFromName<TutorialView::TutorStep>(step.step);
        // An unknown name drops just that step. The object names keep the file's index while
        // stepsA closes the gap: if entry 1 is skipped, Step0 and Step2 become neighbours in the
        // list.
        if (!kind) {
            engine::Log::Error("TutorialScene: unknown step \"" + step.step + "\" in data/arenas/" + name +
                               ".json");
            continue;
        }
        tutorial.stepsA.push_back({*kind, &BuildStep(root, step, i), step.attemptsToComplete});
    }
    // The end shows the stadium's own preview, with its cameras and its show; a stadium without one gets an
    // empty stand-in.
    if (game.stadiumSpectate) {
        tutorial.stadiumPreview = &game.stadiumSpectate->Owner();
    } else {
        engine::SceneObject& preview = engine::SceneObject::Create("StadiumPreview");
        preview.GetTransform().SetParent(&root.GetTransform(), false);
        preview.SetActive(false);
        tutorial.stadiumPreview = &preview;
    }
    tutorial.Init();
    game.tutorial = &tutorial;
}

}  // namespace courtrover
