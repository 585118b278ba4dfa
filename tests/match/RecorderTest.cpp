// The instant replay's ring: what a recorded frame holds, the played range before and after the ring has
// wrapped, the last seconds, slow motion, the sounds of a frame, the live state put back after playback, and
// a figure shown where it stood whatever changed in its hierarchy since the frame was recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "match/Recorder.h"

namespace courtrover {
namespace {

// Drives a Recorder by hand with one registered object whose x tells which frame is on show.
// Record writes the slot at writePos and RecordNextFrame moves on to the next, so a frame needs
// both calls in that order. To replay, a ring that has wrapped is first turned by
// PlaybackNormalize, then PlaybackRewind or PlaybackSeek chooses a slot and PlaybackNext walks on
// from it. The replay moves the same transforms that were recorded, so Shown reads its result from
// the object itself.
class ReplayRing : public ::testing::Test {
protected:
    void SetUp() override {
        recorder = &engine::SceneObject::Create("Recorder").AddComponent<Recorder>();
        object = &engine::SceneObject::Create("Ball").GetTransform();
        recorder->AddObject(*object, RecordObject::RecordDefaults);
    }
    // Records frames whose object stands at x = the frame's number, each 1/64 s long (exact in binary).
    void RecordFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // The frame's number doubles as its game time. The count carries on over later calls,
            // so after the ring has wrapped, a position still tells which frame it came from.
            object->SetPosition({static_cast<float>(recorded), 0, 0});
            recorder->Record(static_cast<float>(recorded), kFrame);
            recorder->RecordNextFrame();
            ++recorded;
        }
    }
    float Shown() const { return object->Position().x; }

    // Sixty-four frames make exactly one second, so whole seconds turn into whole numbers of
    // frames with no rounding.
    static constexpr float kFrame = 1.0f / 64;
    testkit::EngineHarness harness;
    Recorder* recorder = nullptr;
    engine::Transform* object = nullptr;
    int recorded = 0;
};

TEST_F(ReplayRing, AFrameHoldsTheObjectsWorldTransformBitForBit) {
    object->SetPosition({1.234567f, -2.5f, 3.0000001f});
    object->SetEulerAngles({10, 33.3f, -5});
    recorder->Record(12.5f, 0.016f);
    const RecordObject& record = *recorder->objects[0];
    EXPECT_EQ(recorder->RecordedPosition(record, 0), object->Position());
    EXPECT_EQ(recorder->RecordedRotation(record, 0).x, object->Rotation().x);
    EXPECT_EQ(recorder->RecordedRotation(record, 0).w, object->Rotation().w);
    EXPECT_FLOAT_EQ(recorder->PlaybackGameTime(0), 12.5f);
    // Moves the object off its recorded place so that the seek has something to put back. The slot
    // can be read without RecordNextFrame, since Record alone has filled it.
    object->SetPosition({9, 9, 9});
    recorder->PlaybackSeek(0);
    EXPECT_EQ(object->Position(), engine::Vector3(1.234567f, -2.5f, 3.0000001f));
}

TEST_F(ReplayRing, BeforeWrappingPlaybackCoversTheRecordedSlotsOnly) {
    RecordFrames(10);
    // Ten frames fill the slots 0 to 9, and the size is the number of steps between them, one less
    // than the number of frames.
    EXPECT_EQ(recorder->RecordSize(), 9);
    EXPECT_EQ(recorder->PlaybackSize(), 9);
    recorder->PlaybackNormalize();
    EXPECT_EQ(recorder->writePos, 10) << "an unwrapped ring stays as it is";
    recorder->PlaybackRewind();
    int steps = 0;
    // PlaybackNext answers true once there is no further frame to go to. From slot 0 it moves nine
    // times, and the tenth call ends the loop with slot 9 still on show.
    while (!recorder->PlaybackNext(false))
        ++steps;
    EXPECT_EQ(steps, 9);
    EXPECT_FLOAT_EQ(Shown(), 9) << "the last recorded frame";
    float delay = -1;
    // True marks the last frame, which has nothing to wait for, so the delay is 0. Any earlier
    // frame answers false and gives its own length.
    EXPECT_TRUE(recorder->PlaybackGetDelayOfFrame(delay));
    EXPECT_EQ(delay, 0);
    recorder->PlaybackSeek(5);
    EXPECT_FALSE(recorder->PlaybackGetDelayOfFrame(delay));
    EXPECT_FLOAT_EQ(delay, kFrame);
    recorder->PlaybackSeek(400);
    EXPECT_EQ(recorder->PlaybackPosition(), 10) << "seeks clamp to the written range";
}

TEST_F(ReplayRing, AWrappedRingPlaysOldestFirstAfterNormalising) {
    // The ring has 300 slots. Of the 320 frames the last 20 overwrite the slots 0 to 19, so the
    // oldest one left is frame 20, in slot 20, which is also where the next write would go.
    RecordFrames(Recorder::kRecordFrames + 20);
    EXPECT_TRUE(recorder->wrapped);
    EXPECT_EQ(recorder->writePos, 20);
    EXPECT_EQ(recorder->RecordSize(), Recorder::kRecordFrames - 1);
    recorder->PlaybackNormalize();
    EXPECT_FALSE(recorder->wrapped);
    // The turn brings frame 20 to slot 0 and frame 319 to slot 299. The write position stands on
    // that last slot, so the walk below makes 298 steps and ends on frame 318.
    EXPECT_EQ(recorder->writePos, Recorder::kRecordFrames - 1);
    recorder->PlaybackRewind();
    EXPECT_FLOAT_EQ(Shown(), 20) << "the oldest frame kept";
    EXPECT_FLOAT_EQ(recorder->PlaybackGameTime(Recorder::kRecordFrames - 1), 319);
    int steps = 0;
    while (!recorder->PlaybackNext(false))
        ++steps;
    EXPECT_EQ(steps, Recorder::kRecordFrames - 2);
    EXPECT_FLOAT_EQ(Shown(), 318);

    // Recording goes on after the replay where normalising left the write position.
    RecordFrames(3);
    EXPECT_TRUE(recorder->wrapped);
    EXPECT_EQ(recorder->writePos, 2);
}

// A match registers its objects one by one, and more may come once frames are recorded: the store grows
// for them and every frame already recorded keeps each object's values, through the ring's turn as well.
TEST_F(ReplayRing, ObjectsRegisteredAfterFramesWereRecordedLeaveThoseFramesAsTheyWere) {
    RecordFrames(3);
    std::vector<engine::Transform*> later;
    // Forty objects are enough to make the store grow while it already holds three frames. Each
    // has a place of its own, so values that ended up with the wrong object would show.
    for (int k = 0; k < 40; ++k) {
        later.push_back(&engine::SceneObject::Create("Later").GetTransform());
        later.back()->SetPosition({1000.0f + static_cast<float>(k), 0, 0});
        recorder->AddObject(*later.back(), RecordObject::RecordDefaults);
    }
    RecordFrames(1);
    const RecordObject& ball = *recorder->objects[0];
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(recorder->RecordedPosition(ball, slot).x, static_cast<float>(slot)) << "slot " << slot;
    // The ball is object 0, so later object k is number k + 1. Slot 3 is the first one recorded
    // with them in it.
    for (size_t k = 0; k < later.size(); ++k)
        EXPECT_EQ(recorder->RecordedPosition(*recorder->objects[k + 1], 3).x,
                  1000.0f + static_cast<float>(k));

    // With the four frames from before, 304 have been written into 300 slots, so frame 4 is the
    // oldest one kept. The objects are then moved away, so that only the replay can bring them
    // back.
    RecordFrames(Recorder::kRecordFrames);
    recorder->PlaybackNormalize();
    for (engine::Transform* transform : later)
        transform->SetPosition({-1, -1, -1});
    recorder->PlaybackRewind();
    EXPECT_FLOAT_EQ(Shown(), 4) << "the oldest frame kept";
    for (size_t k = 0; k < later.size(); ++k)
        EXPECT_EQ(later[k]->Position().x, 1000.0f + static_cast<float>(k)) << "object " << k;
}

TEST_F(ReplayRing, TheLastSecondsStartAtTheOldestFrameOfAShortRing) {
    // 128 frames last 2 s, less than the 4 s asked for, so playback starts at slot 0 instead of at
    // a negative one.
    RecordFrames(128);
    recorder->PlaybackLastSeconds(4);
    EXPECT_EQ(recorder->PlaybackPosition(), 0) << "a 2 s ring";
    RecordFrames(Recorder::kRecordFrames);
    recorder->PlaybackNormalize();
    recorder->PlaybackLastSeconds(4);
    // Four seconds are 256 frames. They are counted back from slot 298, the last one that playback
    // reaches after normalising, which gives slot 42.
    EXPECT_EQ(recorder->PlaybackPosition(), Recorder::kRecordFrames - 2 - 256) << "4 s back from the newest";
}

TEST_F(ReplayRing, SlowMotionAlternatesHalfWayFramesAndSteps) {
    RecordFrames(10);
    recorder->PlaybackSeek(2);
    recorder->slowMo = 1;
    // In slow motion every other call shows the halfway point to the next slot and leaves the
    // position alone; the call after it takes the step. The object is shown at 2.5, 3 and 3.5, so
    // a passage takes twice as many calls.
    EXPECT_FALSE(recorder->PlaybackNext(false));
    EXPECT_TRUE(recorder->lastFrameInterpolated);
    EXPECT_FLOAT_EQ(Shown(), 2.5f);
    EXPECT_EQ(recorder->PlaybackPosition(), 2);
    recorder->PlaybackNext(false);
    EXPECT_FALSE(recorder->lastFrameInterpolated);
    EXPECT_FLOAT_EQ(Shown(), 3);
    recorder->PlaybackNext(false);
    EXPECT_FLOAT_EQ(Shown(), 3.5f);
}

TEST_F(ReplayRing, AFrameKeepsItsLastSoundAndASoundWrittenAheadSurvivesTheAdvance) {
    auto pass = engine::AudioClip::Create("Pass", 100, 1, 44100);
    auto shot = engine::AudioClip::Create("Shot", 100, 1, 44100);
    auto cheer = engine::AudioClip::Create("Cheer", 100, 1, 44100);
    // The last argument says how many frames ahead of the current one the sound belongs. The first
    // two sounds share slot 0, and the cheer goes to slot 1.
    recorder->RecordAudioClip(pass, 1, 0);
    recorder->RecordAudioClip(shot, 0.5f, 0);
    recorder->RecordAudioClip(cheer, 0.8f, 1);
    // A sound at volume 0 is not recorded. Otherwise it would replace the shot in slot 0, which is
    // still expected there below.
    recorder->RecordAudioClip(pass, 0, 0);
    RecordFrames(1);
    recorder->RecordAudioClip(pass, 1, 0);
    RecordFrames(2);
    ASSERT_EQ(recorder->audio[0]->Clip(), shot) << "the second sound of a frame replaces the first";
    EXPECT_FLOAT_EQ(recorder->audioVolume[0], 0.5f);
    ASSERT_TRUE(recorder->audio[1]) << "the cheer written ahead is kept";
    EXPECT_EQ(recorder->audio[1]->Clip(), pass) << "and a sound of its own frame replaces it";
    EXPECT_FALSE(recorder->audio[2]);
    EXPECT_EQ(recorder->audioSources.size(), 3u) << "one source per clip";

    // The write position is 3, so the cheer lands in slot 4. Moving on to slot 4 must not clear
    // it, although a slot that nothing was written to, like slot 2, has to come out empty.
    recorder->RecordAudioClip(cheer, 0.8f, 1);
    RecordFrames(1);
    ASSERT_TRUE(recorder->audio[4]);
    EXPECT_EQ(recorder->audio[4]->Clip(), cheer);
}

TEST_F(ReplayRing, PlaybackPutsTheLiveStateBackWithTheBallsVelocities) {
    engine::SceneObject& ballObject = engine::SceneObject::Create("PhysicsBall");
    auto& body = ballObject.AddComponent<engine::Rigidbody>();
    // SavePhysics is added to the defaults so that saving and restoring cover the body's
    // velocities as well as the transform.
    recorder->AddObject(ballObject.GetTransform(), RecordObject::RecordDefaults | RecordObject::SavePhysics);
    RecordFrames(5);
    ballObject.GetTransform().SetPosition({4, 5, 6});
    object->SetPosition({-1, 2, -3});
    object->SetLocalScale({2, 2, 2});
    body.SetVelocity({1, -2, 3});
    body.SetAngularVelocity({0.5f, 0, -0.5f});
    // The live state has to be saved before the first seek, because a seek moves the live objects
    // themselves. The scale and velocities are then changed by hand, so that finding the old
    // values again proves they were restored.
    recorder->SaveObjects();
    recorder->PlaybackSeek(1);
    object->SetLocalScale({1, 1, 1});
    body.SetVelocity({});
    body.SetAngularVelocity({});
    EXPECT_FLOAT_EQ(Shown(), 1);
    recorder->RestoreObjects();
    EXPECT_EQ(object->Position(), engine::Vector3(-1, 2, -3));
    EXPECT_EQ(object->LocalScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(ballObject.GetTransform().Position(), engine::Vector3(4, 5, 6));
    EXPECT_EQ(body.Velocity(), engine::Vector3(1, -2, 3));
    EXPECT_EQ(body.AngularVelocity(), engine::Vector3(0.5f, 0, -0.5f));
}

TEST_F(ReplayRing, ABoneRegisteredBeforeItsCharacterIsPutBackOnTheCharacter) {
    // The bones are registered (and put back) before their character's own transform; the replay moves both.
    engine::SceneObject& character = engine::SceneObject::Create("Character");
    engine::SceneObject& hand = engine::SceneObject::Create("Hand");
    hand.GetTransform().SetParent(&character.GetTransform(), false);
    recorder->AddObject(hand.GetTransform(), RecordObject::RecordDefaults);
    recorder->AddObject(character.GetTransform(), RecordObject::RecordDefaults);
    character.GetTransform().SetPosition({10, 0, 0});
    hand.GetTransform().SetLocalPosition({0.5f, 1.2f, 0});
    recorder->SaveObjects();
    character.GetTransform().SetPosition({-3, 0, 4});
    hand.GetTransform().SetLocalPosition({0, 2, 0});
    // If the hand were set to its world place first and the character moved afterwards, the
    // character's 13 units from x = -3 to 10 would carry the hand along to 23.5 instead of 10.5.
    // The saved local position must therefore hold once both are back.
    recorder->RestoreObjects();
    EXPECT_EQ(character.GetTransform().Position(), engine::Vector3(10, 0, 0));
    EXPECT_EQ(hand.GetTransform().LocalPosition(), engine::Vector3(0.5f, 1.2f, 0));
    const engine::Vector3 handAt = hand.GetTransform().Position();
    EXPECT_NEAR(handAt.x, 10.5f, 1e-5f) << "the hand stays with the character that carries it";
    EXPECT_NEAR(handAt.y, 1.2f, 1e-5f);
}

TEST_F(ReplayRing, AReplayedFrameShowsABoneRegisteredBeforeItsCharacterWhereItWasRecorded) {
    engine::SceneObject& character = engine::SceneObject::Create("Character");
    engine::SceneObject& hand = engine::SceneObject::Create("Hand");
    hand.GetTransform().SetParent(&character.GetTransform(), false);
    hand.GetTransform().SetLocalPosition({0.5f, 1.2f, 0});
    recorder->AddObject(hand.GetTransform(), RecordObject::RecordDefaults);
    recorder->AddObject(character.GetTransform(), RecordObject::RecordDefaults);
    for (int i = 0; i < 3; ++i) {
        // Only the character is moved; the hand rides along half a unit ahead of it, so its
        // recorded world place differs from frame to frame although its local position does not.
        character.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        RecordFrames(1);
    }
    recorder->PlaybackNormalize();
    // The frames are shown out of order, so the character jumps forwards and back. A hand placed
    // against the character's previous position would be off by one or two units.
    for (const int frame : {0, 2, 1}) {
        recorder->PlaybackSeek(frame);
        const engine::Vector3 handAt = hand.GetTransform().Position();
        EXPECT_NEAR(handAt.x, static_cast<float>(frame) + 0.5f, 1e-5f)
            << "frame " << frame << ": the character is placed before the hand it carries";
        EXPECT_NEAR(handAt.y, 1.2f, 1e-5f);
    }
}

// The match's updates run between the two showings of a frame in one display frame: what they moved is put
// back, through an unrecorded parent too, and what they left alone is not set again.
TEST_F(ReplayRing, AFrameShownAgainPutsBackWhatMovedSince) {
    engine::SceneObject& arm = engine::SceneObject::Create("Arm");
    engine::SceneObject& hand = engine::SceneObject::Create("Hand");
    hand.GetTransform().SetParent(&arm.GetTransform(), false);
    recorder->AddObject(hand.GetTransform(), RecordObject::RecordDefaults);
    for (int i = 0; i < 3; ++i) {
        hand.GetTransform().SetPosition({0, static_cast<float>(i), 0});
        RecordFrames(1);
    }
    recorder->PlaybackSeek(1);
    ASSERT_FLOAT_EQ(Shown(), 1);

    // The stamp moves on whenever any transform is set, so an equal stamp after the call means
    // that nothing at all was written.
    uint64_t stamp = engine::Transform::ChangeStamp();
    recorder->PlaybackCurrentFrame();
    EXPECT_EQ(engine::Transform::ChangeStamp(), stamp) << "nothing moved, nothing is set";

    // Raising the arm takes the hand from y = 1 to 6 without touching the hand's own local values.
    // The arm is not recorded and stays where it is, so the hand has to come back through a new
    // local position. The stamp is taken after this move, so that it counts only what the recorder
    // sets.
    arm.GetTransform().SetLocalPosition({0, 5, 0});
    stamp = engine::Transform::ChangeStamp();
    recorder->PlaybackCurrentFrame();
    EXPECT_NEAR(hand.GetTransform().Position().y, 1, 1e-6f) << "the hand is back where it was recorded";
    EXPECT_TRUE(object->UnchangedSince(stamp)) << "the ball did not move and is not set again";

    object->SetPosition({9, 9, 9});
    recorder->PlaybackCurrentFrame();
    EXPECT_EQ(object->Position(), engine::Vector3(1, 0, 0));

    // The slot is still 1, but what is on show now lies between slots 1 and 2. Showing the plain
    // frame again must therefore place the object anew and not pass it over as already shown.
    recorder->InterpolateCurrentFrame();
    EXPECT_FLOAT_EQ(Shown(), 1.5f) << "the halfway frame is another frame";
    recorder->PlaybackCurrentFrame();
    EXPECT_FLOAT_EQ(Shown(), 1);
}

// A frame holds where each object stands in the world then: one moved through its unrecorded parent, one
// standing still, one added after the first frames.
TEST_F(ReplayRing, EachRecordedFrameHoldsWhereTheObjectsStandThen) {
    engine::SceneObject& arm = engine::SceneObject::Create("Arm");
    engine::Transform& hand = engine::SceneObject::Create("Hand").GetTransform();
    hand.SetParent(&arm.GetTransform(), false);
    hand.SetLocalPosition({0, 1, 0});
    recorder->AddObject(hand, RecordObject::RecordDefaults);
    engine::Transform& late = engine::SceneObject::Create("Late").GetTransform();
    late.SetPosition({7, 0, 0});
    RecordFrames(1);
    // Only the unrecorded arm moves, by 2, and the hand's height goes from 1 to 3. The next frame
    // is recorded with nothing moved and has to hold the same 3.
    arm.GetTransform().SetLocalPosition({0, 2, 0});
    RecordFrames(1);
    RecordFrames(1);
    // Registered once three frames exist, so slot 3 is the first one with a place for it.
    recorder->AddObject(late, RecordObject::RecordDefaults);
    RecordFrames(1);

    const RecordObject& handRecord = *recorder->objects[1];
    EXPECT_EQ(recorder->RecordedPosition(handRecord, 0).y, 1);
    EXPECT_EQ(recorder->RecordedPosition(handRecord, 1).y, 3) << "moved with the arm";
    EXPECT_EQ(recorder->RecordedPosition(handRecord, 2).y, 3);
    EXPECT_EQ(recorder->RecordedPosition(*recorder->objects[2], 3), engine::Vector3(7, 0, 0));
    EXPECT_EQ(recorder->RecordedPosition(*recorder->objects[0], 3).x, 3) << "the ball";
}

// A figure as the match records it, registered bones first: a team (unrecorded) holding the player
// (recorded, scaled unevenly), an unrecorded rig, the pelvis and the knee (recorded), an unrecorded foot and
// the foot's tracker (recorded). Each recorded frame moves and turns the player and bends pelvis and knee.
struct Figure {
    engine::Transform* team = nullptr;
    engine::Transform* player = nullptr;
    engine::Transform* rig = nullptr;
    engine::Transform* pelvis = nullptr;
    engine::Transform* knee = nullptr;
    engine::Transform* foot = nullptr;
    engine::Transform* tracker = nullptr;
    Recorder* recorder = nullptr;
};

// One way the scene may differ between recording and replay. An empty change stands for a scene
// left as it was, and halfway asks for the picture between slots 1 and 2 instead of slot 1 itself.
struct HierarchyCase {
    const char* what;
    // Applied after the frames are recorded, before the frame is shown.
    std::function<void(Figure&)> change;
    bool halfway = false;
};

// Where every recorded object stands in the world.
struct Placements {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Quaternion> rotations;
};

class ReplayHierarchy : public ::testing::TestWithParam<HierarchyCase> {
protected:
    void SetUp() override {
        figure.recorder = &engine::SceneObject::Create("Recorder").AddComponent<Recorder>();
        figure.team = &Make("Team", nullptr);
        figure.player = &Make("Player", figure.team);
        figure.rig = &Make("Rig", figure.player);
        figure.pelvis = &Make("Pelvis", figure.rig);
        figure.knee = &Make("Knee", figure.pelvis);
        figure.foot = &Make("Foot", figure.knee);
        figure.tracker = &Make("Tracker", figure.foot);
        // The uneven scale matters: with turned transforms below it, a world place cannot be
        // carried to another parent by position and rotation alone.
        figure.player->SetLocalScale({1.2f, 2.52f, 1.2f});
        figure.rig->SetLocalPosition({0.01f, 0.02f, -0.03f});
        figure.pelvis->SetLocalPosition({0, 0.42f, 0});
        figure.knee->SetLocalPosition({-0.08f, -0.21f, 0.01f});
        figure.foot->SetLocalPosition({0, -0.16f, 0.02f});
        figure.foot->SetLocalEulerAngles({7, -3, 1});
        figure.tracker->SetLocalPosition({0.013f, -0.047f, 0.11f});
        // The deepest object is registered first and the player last, so the order of registration
        // is the reverse of the order in which parents have to be placed.
        for (engine::Transform* recorded : {figure.tracker, figure.knee, figure.pelvis, figure.player})
            figure.recorder->AddObject(*recorded, RecordObject::RecordDefaults);
        for (int frame = 0; frame < 4; ++frame) {
            const float f = static_cast<float>(frame);
            figure.player->SetPositionAndRotation({3.7f + 0.31f * f, 0.05f * f, -1.3f + 0.17f * f},
                                                  engine::Quaternion::Euler({0, 33.3f + 11 * f, 0}));
            figure.pelvis->SetLocalEulerAngles({4.5f * f, -6, 2.5f + f});
            figure.knee->SetLocalEulerAngles({-23 - 7 * f, 3 * f, 1.5f});
            // Captured just before the frame is recorded, so live[n] is where everything stood in
            // slot n.
            live.push_back(Capture());
            figure.recorder->Record(f, 1.0f / 64);
            figure.recorder->RecordNextFrame();
        }
        // The live scene has moved on when the replay starts.
        figure.player->SetPosition({-20, 0, 5});
        figure.pelvis->SetLocalEulerAngles({40, 0, 0});
    }

    engine::Transform& Make(const char* name, engine::Transform* parent) {
        engine::Transform& made = engine::SceneObject::Create(name).GetTransform();
        if (parent) made.SetParent(parent, false);
        return made;
    }

    Placements Capture() const {
        Placements placements;
        for (const auto& object : figure.recorder->objects) {
            placements.positions.push_back(object->transform->Position());
            placements.rotations.push_back(object->transform->Rotation());
        }
        return placements;
    }

    testkit::EngineHarness harness;
    Figure figure;
    std::vector<Placements> live;
};

TEST_P(ReplayHierarchy, AFrameShowsEveryObjectWhereItStoodWhenRecorded) {
    const HierarchyCase& c = GetParam();
    if (c.change) c.change(figure);
    Recorder& recorder = *figure.recorder;
    recorder.PlaybackSeek(1);
    if (c.halfway) recorder.InterpolateCurrentFrame();
    const Placements shown = Capture();
    // A halfway frame lies halfway between the two frames' world placements: between turns of a few
    // degrees, halfway along the parent's turn and halfway along the chord are a little apart.
    const float tolerance = c.halfway ? 2e-3f : 1e-5f;
    // Runs over the objects known at recording time. One case registers the foot later; it is
    // added at the end of the recorder's list, so the earlier indices still match.
    for (size_t k = 0; k < live[1].positions.size(); ++k) {
        const std::string name = recorder.objects[k]->transform->Owner().Name();
        engine::Vector3 position = live[1].positions[k];
        engine::Quaternion rotation = live[1].rotations[k];
        if (c.halfway) {
            position = (live[1].positions[k] + live[2].positions[k]) * 0.5f;
            rotation = engine::Quaternion::Lerp(live[1].rotations[k], live[2].rotations[k], 0.5f);
        }
        EXPECT_NEAR(shown.positions[k].x, position.x, tolerance) << c.what << ": " << name;
        EXPECT_NEAR(shown.positions[k].y, position.y, tolerance) << c.what << ": " << name;
        EXPECT_NEAR(shown.positions[k].z, position.z, tolerance) << c.what << ": " << name;
        // A quaternion and its negative are the same rotation, so only the size of the dot product
        // counts, and 1 means that both turns agree.
        EXPECT_NEAR(std::abs(engine::Quaternion::Dot(shown.rotations[k], rotation)), 1, tolerance)
            << c.what << ": " << name;
    }
}

const HierarchyCase kHierarchyCases[] = {
    {"nothing changed", nullptr},
    {"nothing changed, a halfway frame", nullptr, true},
    {"a transform between moved",
     [](Figure& f) {
         // The rig is not recorded and lies between the pelvis and the player. The pelvis's old
         // local position would now give another world place, so the frame has to be reached by a
         // different one.
         f.rig->SetLocalPosition({0.5f, -0.3f, 0.2f});
     }},
    {"a transform between turned",
     [](Figure& f) {
         f.foot->SetLocalEulerAngles({-40, 25, 0});
     }},
    {"a transform between turned, a halfway frame",
     [](Figure& f) {
         f.foot->SetLocalEulerAngles({-40, 25, 0});
     },
     true},
    {"a transform between scaled",
     [](Figure& f) {
         f.foot->SetLocalScale({2, 0.5f, 1});
     }},
    {"the recorded object above scaled",
     [](Figure& f) {
         f.knee->SetLocalScale({1.5f, 3, 0.7f});
     }},
    {"an unrecorded parent far above scaled",
     [](Figure& f) {
         f.team->SetLocalScale({0.5f, 2, 1});
     }},
    {"the recorded object above scaled, a halfway frame",
     [](Figure& f) {
         f.player->SetLocalScale({1, 1, 1});
     },
     true},
    {"the object moved under the recorded object above", [](Figure& f) { f.tracker->SetParent(f.knee); }},
    {"the object moved under an unrecorded one", [](Figure& f) { f.tracker->SetParent(f.team); }},
    {"the object moved to the scene's root", [](Figure& f) { f.tracker->SetParent(nullptr); }},
    {"a transform between moved under another parent", [](Figure& f) { f.foot->SetParent(f.pelvis); }},
    {"the recorded object above moved under an unrecorded one", [](Figure& f) { f.knee->SetParent(f.team); }},
    {"the recorded object above recorded under another recorded object since",
     [](Figure& f) {
         // The knee moves from the pelvis to the player, and the extra Record writes slot 4 with
         // that arrangement. Slot 1 was written under the old one and must still be read that way,
         // not through the parents found last.
         f.player->SetParent(nullptr);
         f.knee->SetParent(f.player);
         f.recorder->Record(9, 1.0f / 64);
     }},
    {"a transform between recorded from now on",
     [](Figure& f) {
         // From slot 4 on the foot is an object of its own, standing between the knee and the
         // tracker. Slot 1 has no values for it, so the tracker's place there must not be worked
         // out through the foot.
         f.recorder->AddObject(*f.foot, RecordObject::RecordDefaults);
         f.recorder->Record(9, 1.0f / 64);
     }},
    {"a transform between moved, then recorded again",
     [](Figure& f) {
         f.foot->SetParent(f.pelvis);
         f.recorder->Record(9, 1.0f / 64);
         f.foot->SetParent(f.knee);
         // Together with the turn below, these are the values from SetUp, so the foot stands on
         // the knee again as it did in slot 1, while the frame recorded last still knows it under
         // the pelvis.
         f.foot->SetLocalPosition({0, -0.16f, 0.02f});
         f.foot->SetLocalEulerAngles({7, -3, 1});
     }},
};
INSTANTIATE_TEST_SUITE_P(Table, ReplayHierarchy, ::testing::ValuesIn(kHierarchyCases), testkit::CaseIndex());

// Below a recorded object whose hierarchy stands, a frame puts back the local positions the objects had, bit
// for bit, rather than working them out again from world values through the parent's inverse.
TEST_F(ReplayHierarchy, ObjectsUnderARecordedOneGetTheirRecordedLocalPositionsBack) {
    // This test takes no case from the table and so must not call GetParam; it uses only the
    // figure and the frames from SetUp. The player is left out of the loop because no recorded
    // object stands above him.
    figure.recorder->PlaybackSeek(2);
    for (const engine::Transform* below : {figure.tracker, figure.knee, figure.pelvis}) {
        const RecordObject& object =
            **std::find_if(figure.recorder->objects.begin(), figure.recorder->objects.end(),
                           [below](const auto& o) { return o->transform.Get() == below; });
        const engine::Vector3 shown = below->LocalPosition();
        const engine::Vector3 recorded = figure.recorder->RecordedLocal(object, 2).position;
        // Compared component by component with no tolerance, since a value worked out through the
        // parent's inverse could differ in its last bits.
        EXPECT_TRUE(shown.x == recorded.x && shown.y == recorded.y && shown.z == recorded.z)
            << below->Owner().Name();
    }
}

// A bone's world values follow from the local values recorded up its character; what was worked out for a
// slot is asked again after each way the slot's values can change.
struct RingChange {
    const char* what;
    // Changes the ring; answers the slot asked again and where the bone stood when that slot was written.
    std::function<int32_t(Recorder&, engine::Transform& character, engine::Transform& bone, float& x)> change;
};

class WorkedOutWorldValues : public ::testing::TestWithParam<RingChange> {
protected:
    void SetUp() override {
        recorder = &engine::SceneObject::Create("Recorder").AddComponent<Recorder>();
        character = &engine::SceneObject::Create("Character").GetTransform();
        bone = &engine::SceneObject::Create("Bone").GetTransform();
        bone->SetParent(character, false);
        bone->SetLocalPosition({0.5f, 1, 0});
        recorder->AddObject(*bone, RecordObject::RecordDefaults);
        recorder->AddObject(*character, RecordObject::RecordDefaults);
    }
    testkit::EngineHarness harness;
    Recorder* recorder = nullptr;
    engine::Transform* character = nullptr;
    engine::Transform* bone = nullptr;
};

// Moves only the character. The bone follows through its parent, half a unit further along x, so a
// frame recorded at 7 has the bone at 7.5.
void RecordAt(Recorder& recorder, engine::Transform& character, float x) {
    character.SetPosition({x, 0, 0});
    recorder.Record(x, 1.0f / 64);
    recorder.RecordNextFrame();
}

TEST_P(WorkedOutWorldValues, AreWorkedOutAgainAfterTheRingChanged) {
    for (int i = 0; i < 3; ++i)
        RecordAt(*recorder, *character, static_cast<float>(i));
    const RecordObject& boneRecord = *recorder->objects[0];
    // This question is part of the set-up as well as a check: it makes the recorder work out slot
    // 1 before the change. If that answer were kept afterwards, the bone would still be reported
    // at 1.5.
    ASSERT_EQ(recorder->RecordedPosition(boneRecord, 1).x, 1.5f);
    float x = 0;
    const int32_t slot = GetParam().change(*recorder, *character, *bone, x);
    const engine::Vector3 position = recorder->RecordedPosition(boneRecord, slot);
    EXPECT_EQ(position.x, x) << GetParam().what;
    EXPECT_EQ(position.y, 1) << GetParam().what;
}

const RingChange kRingChanges[] = {
    {"the slot written again",
     [](Recorder& recorder, engine::Transform& character, engine::Transform&, float& x) {
         // Setting the write position back makes the next frame overwrite slot 1, whose world
         // values have just been asked for.
         recorder.writePos = 1;
         RecordAt(recorder, character, 7);
         x = 7.5f;
         return 1;
     }},
    {"the ring turned to play the oldest frame first",
     [](Recorder& recorder, engine::Transform& character, engine::Transform&, float& x) {
         // Frames 3 to 301 bring the total to 302, so the last two overwrite the slots 0 and 1 and
         // frame 2 is the oldest. After the turn frame 3 stands in slot 1, and the bone with it at
         // 3.5.
         for (int i = 3; i < Recorder::kRecordFrames + 2; ++i)
             RecordAt(recorder, character, static_cast<float>(i));
         recorder.PlaybackNormalize();
         x = 3.5f;  // slot 1 now holds the frame written after the oldest kept one (2)
         return 1;
     }},
    {"the bone moved under another parent and the frame recorded again",
     [](Recorder& recorder, engine::Transform& character, engine::Transform& bone, float& x) {
         engine::Transform& other = engine::SceneObject::Create("Other").GetTransform();
         other.SetPosition({20, 0, 0});
         // The bone keeps its local position under the new parent and so stands at 20 + 0.5. The
         // character is recorded at 9, which would give 9.5 if the bone were still worked out
         // through it.
         bone.SetParent(&other, false);
         recorder.writePos = 1;
         RecordAt(recorder, character, 9);
         x = 20.5f;
         return 1;
     }},
    {"the ring reset and written afresh",
     [](Recorder& recorder, engine::Transform& character, engine::Transform&, float& x) {
         // Reset sends writing back to slot 0 but leaves the objects registered, so the two new
         // frames fill the slots 0 and 1 and the bone's record can still be used.
         recorder.Reset();
         RecordAt(recorder, character, 4);
         RecordAt(recorder, character, 5);
         x = 5.5f;
         return 1;
     }},
};
INSTANTIATE_TEST_SUITE_P(Table, WorkedOutWorldValues, ::testing::ValuesIn(kRingChanges),
                         testkit::CaseIndex());

// Frames whose recorded values repeat while the figure stands still: a bone placed by its local values, an
// object in world space (too far below the character's transform) and a badge on a panel (a rect transform).
// A showing of the same values passes over what still holds them, and places again whatever was changed
// since, in any way.
struct StillFigure {
    engine::Transform* character = nullptr;
    engine::Transform* bone = nullptr;
    engine::Transform* far = nullptr;
    std::vector<engine::Transform*> between;
    engine::Transform* badge = nullptr;
};

struct HeldCase {
    const char* what;
    std::function<void(StillFigure&)> change;
};

class HeldValues : public ::testing::TestWithParam<HeldCase> {
protected:
    void SetUp() override {
        recorder = &engine::SceneObject::Create("Recorder").AddComponent<Recorder>();
        figure.character = &engine::SceneObject::Create("Character").GetTransform();
        figure.character->SetPositionAndRotation({2, 0, -1}, engine::Quaternion::Euler({0, 30, 0}));
        figure.bone = &engine::SceneObject::Create("Bone").GetTransform();
        figure.bone->SetParent(figure.character, false);
        figure.bone->SetLocalPosition({0.1f, 1.3f, 0.05f});
        figure.bone->SetLocalEulerAngles({12, -7, 3});
        engine::Transform* up = figure.character;
        // Five unrecorded links part the far object from the character. That is more than the
        // recorder follows upwards, so it keeps this object's world place instead of a local one.
        for (int i = 0; i < 5; ++i) {
            engine::Transform& link = engine::SceneObject::Create("Link").GetTransform();
            link.SetParent(up, false);
            link.SetLocalPosition({0.01f * static_cast<float>(i), 0.2f, 0});
            link.SetLocalEulerAngles({0, 0, 5});
            figure.between.push_back(&link);
            up = &link;
        }
        figure.far = &engine::SceneObject::Create("Far").GetTransform();
        figure.far->SetParent(up, false);
        figure.far->SetLocalPosition({0.3f, 0.1f, 0});
        engine::Transform& panel = engine::SceneObject::CreateWithRect("Panel").GetTransform();
        figure.badge = &engine::SceneObject::CreateWithRect("Badge").GetTransform();
        figure.badge->SetParent(&panel, false);
        figure.badge->SetLocalPosition({0.1f, 0.3f, 0});
        for (engine::Transform* recorded : {figure.bone, figure.character, figure.far, figure.badge})
            recorder->AddObject(*recorded, RecordObject::RecordDefaults);
        // Nothing moves between the three frames, so their values are equal and a seek from slot 1
        // to slot 2 changes only the slot. The figure's world places are noted before the first
        // seek, as the yardstick for the cases.
        for (int frame = 0; frame < 3; ++frame) {
            recorder->Record(static_cast<float>(frame), 1.0f / 64);
            recorder->RecordNextFrame();
        }
        boneWorld = {figure.bone->Position(), figure.bone->Rotation()};
        farWorld = {figure.far->Position(), figure.far->Rotation()};
        // Puts a first showing in place. The tests then show slot 2, so whether an object is set
        // depends on what happened to it since and not on the recorded values.
        recorder->PlaybackSeek(1);
    }

    testkit::EngineHarness harness;
    Recorder* recorder = nullptr;
    StillFigure figure;
    std::pair<engine::Vector3, engine::Quaternion> boneWorld;
    std::pair<engine::Vector3, engine::Quaternion> farWorld;
};

TEST_F(HeldValues, TheSameValuesAreNotSetAgainOnWhatStillHoldsThem) {
    const uint64_t stamp = engine::Transform::ChangeStamp();
    recorder->PlaybackSeek(2);
    EXPECT_TRUE(figure.bone->UnchangedSince(stamp)) << "the bone holds its local values";
    EXPECT_TRUE(figure.far->UnchangedSince(stamp)) << "the object in world space holds its place";
    EXPECT_FALSE(figure.badge->UnchangedSince(stamp)) << "a rect transform is always set";
}

TEST_P(HeldValues, WhatWasChangedSinceIsPlacedAgain) {
    GetParam().change(figure);
    recorder->PlaybackSeek(2);
    // Both objects are checked in every case, including the one the case leaves alone, so a
    // showing that repairs one and disturbs the other would fail too.
    for (const auto& [transform, placement] :
         {std::pair{figure.bone, boneWorld}, std::pair{figure.far, farWorld}}) {
        const engine::Vector3 position = transform->Position();
        const std::string what = std::string(GetParam().what) + ": " + transform->Owner().Name();
        // The smallest change in the table is a nudge of 1e-3, a hundred times this tolerance, so
        // an object wrongly passed over cannot slip through.
        EXPECT_NEAR(position.x, placement.first.x, 1e-5f) << what;
        EXPECT_NEAR(position.y, placement.first.y, 1e-5f) << what;
        EXPECT_NEAR(position.z, placement.first.z, 1e-5f) << what;
        EXPECT_NEAR(std::abs(engine::Quaternion::Dot(transform->Rotation(), placement.second)), 1, 1e-6f)
            << what;
    }
}

const HeldCase kHeldCases[] = {
    {"the bone moved",
     [](StillFigure& f) {
         f.bone->SetLocalPosition({0.1f, 1.3f, 0.5f});
     }},
    {"the bone turned",
     [](StillFigure& f) {
         f.bone->SetLocalEulerAngles({12, -7, 40});
     }},
    {"the bone moved a little in world space",
     [](StillFigure& f) { f.bone->SetPosition(f.bone->Position() + engine::Vector3(0, 1e-3f, 0)); }},
    {"the object in world space moved",
     [](StillFigure& f) {
         f.far->SetLocalPosition({0, 0, 0});
     }},
    {"the object in world space turned",
     [](StillFigure& f) {
         f.far->SetLocalEulerAngles({0, 90, 0});
     }},
    {"a transform far above the object in world space moved",
     [](StillFigure& f) {
         // The far object's own local values stay as they were and only a link three levels above
         // it moves. Looking at the object alone would not be enough to notice that its world
         // place has changed.
         f.between[2]->SetLocalPosition({1, 1, 1});
     }},
    {"the bone's character scaled: the bone is placed in world space",
     [](StillFigure& f) {
         // The bone still holds its recorded local values, yet doubling the character's height
         // lifts it from 1.3 to 2.6. Equal local values are no reason to pass it over here: it has
         // to be placed by its world values.
         f.character->SetLocalScale({1, 2, 1});
     }},
};
INSTANTIATE_TEST_SUITE_P(Table, HeldValues, ::testing::ValuesIn(kHeldCases), testkit::CaseIndex());

}  // namespace
}  // namespace courtrover
