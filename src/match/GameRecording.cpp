// The match driver's side of the instant replay: what the recorder records, when a frame is recorded, and
// whether the stadium has replay cameras.

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "match/Ball.h"
#include "match/Basket.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/PresentationViews.h"
#include "match/Recorder.h"
#include "match/Stick.h"

namespace courtrover {

namespace {

// Nothing is recorded until the match's life has passed this value.
constexpr float kRecordAfterLife = 0.5f;

// Skips empty references, so the callers can pass optional bones and parts without a test of their
// own.
void Add(Recorder& recorder, const engine::Ref<engine::Transform>& transform,
         uint32_t flags = RecordObject::RecordDefaults) {
    if (transform) recorder.AddObject(*transform, flags);
}

void AddBodies(Recorder& recorder, const GameEngineAnimatedCharacter& character) {
    for (const auto& body : character.ragdollBodyParts) {
        if (body) recorder.AddObject(body->GetTransform(), RecordObject::RecordDefaults);
    }
}

// An empty bone gives an empty result, which Add then drops.
engine::Ref<engine::Transform> ParentOf(const engine::Ref<engine::Transform>& bone) {
    return bone ? bone->Parent() : nullptr;
}

// The child count is tested before child 0 is asked for, so a bone without children also ends as
// an empty result.
engine::Ref<engine::Transform> FirstChildOf(const engine::Ref<engine::Transform>& bone) {
    return bone && bone->ChildCount() > 0 ? bone->GetChild(0) : nullptr;
}

// The referee and the mascots: their bodies, feet, own transform and visual parts.
void AddExtra(Recorder& recorder, Stick* extra) {
    if (!extra) return;
    if (const GameEngineAnimatedCharacter* character = extra->animatedCharacter.Get()) {
        AddBodies(recorder, *character);
        Add(recorder, character->transformLeftFoot);
        Add(recorder, character->transformRightFoot);
    }
    // Outside the character test, so an extra without an animated character still has its place
    // recorded.
    recorder.AddObject(extra->GetTransform(), RecordObject::RecordDefaults);
    Add(recorder, extra->visualParts);
}

}  // namespace

// Hands the recorder the transforms it is to follow. What does not exist at the time of this call
// is left out, so the ball, the baskets and the characters have to be there before it.
void Game::InitRecording() {
    if (!isRecording || !recorder) return;
    Recorder& into = *recorder;
    if (ball) {
        // The ball is the one object added with SavePhysics; the others have the default flags.
        into.AddObject(ball->GetTransform(), RecordObject::RecordDefaults | RecordObject::SavePhysics);
        Add(into, ball->shadow1);
    }
    if (mainCamera) into.AddObject(mainCamera->GetTransform(), RecordObject::RecordDefaults);
    if (stadium) {
        for (const auto& basket : stadium->baskets) {
            if (basket) Add(into, basket->basketTop);
        }
    }
    for (int32_t index = 0; index < stickCountAll; ++index) {
        Stick* player = StickAt(index);
        if (!player) continue;
        if (const GameEngineAnimatedCharacter* character = player->animatedCharacter.Get()) {
            AddBodies(into, *character);
            // For the upper body it is the neighbours in the skeleton that are added: the first
            // child of the middle spine and the parents of the head and the arms, not those bones
            // themselves.
            Add(into, FirstChildOf(character->boneMiddleSpine));
            Add(into, ParentOf(character->boneHead));
            Add(into, ParentOf(character->boneLeftArm));
            Add(into, ParentOf(character->boneRightArm));
            Add(into, character->transformLeftHand);
            Add(into, character->transformRightHand);
            Add(into, character->transformLeftFoot);
            Add(into, character->transformRightFoot);
        }
        into.AddObject(player->GetTransform(), RecordObject::RecordDefaults);
    }
    AddExtra(into, referee.Get());
    for (const auto& mascot : mascots)
        AddExtra(into, mascot.Get());
}

engine::Routine Game::RecordEveryFrame() {
    // At the end of the frame, once every after-frame hook has placed its objects: a replayed frame shows
    // the scene as that frame drew it.
    while (true) {
        // The loop has no end of its own. It waits first, so nothing is recorded in the middle of
        // the frame in which the routine starts, and until the game is ready frames pass without
        // being recorded.
        co_await engine::EndOfFrame();
        if (isGameReady) Recording();
    }
}

void Game::Recording() {
    // A frame at time scale 0 would only repeat the one before, and a frame in playback mode would
    // put the replay into its own recording.
    if (!recorder || !isRecording || playbackModeActive || engine::Time::TimeScale() == 0 ||
        life <= kRecordAfterLife)
        return;
    // Writes the current frame with its match time and length, then moves the recorder on. The
    // order matters, since the second call leaves this frame behind.
    recorder->Record(time, engine::Time::DeltaTime());
    recorder->RecordNextFrame();
}

bool Game::HasReplayCameras() const {
    return cameras && !cameras->camerasReplay.empty();
}

}  // namespace courtrover
