// The instant replay's ring: what a recorded frame holds, the played range before and after the ring has
// wrapped, the last seconds, slow motion, the sounds of a frame, and the live state put back after playback.

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "kit/EngineHarness.h"
#include "match/Recorder.h"

namespace courtrover {
namespace {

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
            object->SetPosition({static_cast<float>(recorded), 0, 0});
            recorder->Record(static_cast<float>(recorded), kFrame);
            recorder->RecordNextFrame();
            ++recorded;
        }
    }
    float Shown() const { return object->Position().x; }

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
    EXPECT_EQ(record.position[0], object->Position());
    EXPECT_EQ(record.rotation[0].x, object->Rotation().x);
    EXPECT_EQ(record.rotation[0].w, object->Rotation().w);
    EXPECT_FLOAT_EQ(recorder->PlaybackGameTime(0), 12.5f);
    object->SetPosition({9, 9, 9});
    recorder->PlaybackSeek(0);
    EXPECT_EQ(object->Position(), engine::Vector3(1.234567f, -2.5f, 3.0000001f));
}

TEST_F(ReplayRing, BeforeWrappingPlaybackCoversTheRecordedSlotsOnly) {
    RecordFrames(10);
    EXPECT_EQ(recorder->RecordSize(), 9);
    EXPECT_EQ(recorder->PlaybackSize(), 9);
    recorder->PlaybackNormalize();
    EXPECT_EQ(recorder->writePos, 10) << "an unwrapped ring stays as it is";
    recorder->PlaybackRewind();
    int steps = 0;
    while (!recorder->PlaybackNext(false))
        ++steps;
    EXPECT_EQ(steps, 9);
    EXPECT_FLOAT_EQ(Shown(), 9) << "the last recorded frame";
    float delay = -1;
    EXPECT_TRUE(recorder->PlaybackGetDelayOfFrame(delay));
    EXPECT_EQ(delay, 0);
    recorder->PlaybackSeek(5);
    EXPECT_FALSE(recorder->PlaybackGetDelayOfFrame(delay));
    EXPECT_FLOAT_EQ(delay, kFrame);
    recorder->PlaybackSeek(400);
    EXPECT_EQ(recorder->PlaybackPosition(), 10) << "seeks clamp to the written range";
}

TEST_F(ReplayRing, AWrappedRingPlaysOldestFirstAfterNormalising) {
    RecordFrames(Recorder::kRecordFrames + 20);
    EXPECT_TRUE(recorder->wrapped);
    EXPECT_EQ(recorder->writePos, 20);
    EXPECT_EQ(recorder->RecordSize(), Recorder::kRecordFrames - 1);
    recorder->PlaybackNormalize();
    EXPECT_FALSE(recorder->wrapped);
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

TEST_F(ReplayRing, TheLastSecondsStartAtTheOldestFrameOfAShortRing) {
    RecordFrames(128);
    recorder->PlaybackLastSeconds(4);
    EXPECT_EQ(recorder->PlaybackPosition(), 0) << "a 2 s ring";
    RecordFrames(Recorder::kRecordFrames);
    recorder->PlaybackNormalize();
    recorder->PlaybackLastSeconds(4);
    EXPECT_EQ(recorder->PlaybackPosition(), Recorder::kRecordFrames - 2 - 256) << "4 s back from the newest";
}

TEST_F(ReplayRing, SlowMotionAlternatesHalfWayFramesAndSteps) {
    RecordFrames(10);
    recorder->PlaybackSeek(2);
    recorder->slowMo = 1;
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
    recorder->RecordAudioClip(pass, 1, 0);
    recorder->RecordAudioClip(shot, 0.5f, 0);
    recorder->RecordAudioClip(cheer, 0.8f, 1);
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

    recorder->RecordAudioClip(cheer, 0.8f, 1);
    RecordFrames(1);
    ASSERT_TRUE(recorder->audio[4]);
    EXPECT_EQ(recorder->audio[4]->Clip(), cheer);
}

TEST_F(ReplayRing, PlaybackPutsTheLiveStateBackWithTheBallsVelocities) {
    engine::SceneObject& ballObject = engine::SceneObject::Create("PhysicsBall");
    auto& body = ballObject.AddComponent<engine::Rigidbody>();
    recorder->AddObject(ballObject.GetTransform(), RecordObject::RecordDefaults | RecordObject::SavePhysics);
    RecordFrames(5);
    ballObject.GetTransform().SetPosition({4, 5, 6});
    object->SetPosition({-1, 2, -3});
    object->SetLocalScale({2, 2, 2});
    body.SetVelocity({1, -2, 3});
    body.SetAngularVelocity({0.5f, 0, -0.5f});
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
        character.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        RecordFrames(1);
    }
    recorder->PlaybackNormalize();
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

    uint64_t stamp = engine::Transform::ChangeStamp();
    recorder->PlaybackCurrentFrame();
    EXPECT_EQ(engine::Transform::ChangeStamp(), stamp) << "nothing moved, nothing is set";

    arm.GetTransform().SetLocalPosition({0, 5, 0});
    stamp = engine::Transform::ChangeStamp();
    recorder->PlaybackCurrentFrame();
    EXPECT_NEAR(hand.GetTransform().Position().y, 1, 1e-6f) << "the hand is back where it was recorded";
    EXPECT_TRUE(object->UnchangedSince(stamp)) << "the ball did not move and is not set again";

    object->SetPosition({9, 9, 9});
    recorder->PlaybackCurrentFrame();
    EXPECT_EQ(object->Position(), engine::Vector3(1, 0, 0));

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
    arm.GetTransform().SetLocalPosition({0, 2, 0});
    RecordFrames(1);
    RecordFrames(1);
    recorder->AddObject(late, RecordObject::RecordDefaults);
    RecordFrames(1);

    const RecordObject& handRecord = *recorder->objects[1];
    EXPECT_EQ(handRecord.position[0].y, 1);
    EXPECT_EQ(handRecord.position[1].y, 3) << "moved with the arm";
    EXPECT_EQ(handRecord.position[2].y, 3);
    EXPECT_EQ(recorder->objects[2]->position[3], engine::Vector3(7, 0, 0));
    EXPECT_EQ(recorder->objects[0]->position[3].x, 3) << "the ball";
}

}  // namespace
}  // namespace courtrover
