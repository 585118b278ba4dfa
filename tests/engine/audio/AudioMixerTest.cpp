/*
 * Exercises mixer snapshots, timed transitions, script overrides and group volumes on one small
 * mixer. The fixture builds a Music group, two exposed parameters and two snapshots; tests then
 * move the target snapshot and read values back by parameter name. Timed transitions progress as
 * the harness advances frames, so those tests alternate between advancing and reading. The last
 * test follows a group's decibels into the volume of a source routed below it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "kit/EngineHarness.h"

using engine::AudioMixer;
using engine::AudioMixerGroup;

namespace {

class AudioMixers : public testing::Test {
protected:
    AudioMixers() {
        music = mixer->AddGroup("Music");
        mixer->ExposeGroupVolume("musicVolume", music);
        mixer->ExposeParameter("reverbLevel", -80);
        // Added first, so it is the one the mixer starts at. It stores no reverbLevel, which
        // therefore stays at the default of -80.
        calm = mixer->AddSnapshot("Default", {{"musicVolume", 0}});
        arena = mixer->AddSnapshot("Arena", {{"musicVolume", -20}, {"reverbLevel", 0}});
    }

    float Value(const char* parameter) const {
        float value = 0;
        EXPECT_TRUE(mixer->GetFloat(parameter, value)) << parameter;
        return value;
    }

    testkit::EngineHarness harness;
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Game");
    std::shared_ptr<AudioMixerGroup> music;
    std::shared_ptr<engine::AudioMixerSnapshot> calm;
    std::shared_ptr<engine::AudioMixerSnapshot> arena;
};

TEST_F(AudioMixers, TheMixerStartsAtItsFirstSnapshot) {
    EXPECT_EQ(mixer->TargetSnapshot(), calm);
    EXPECT_FLOAT_EQ(Value("musicVolume"), 0);
    EXPECT_FLOAT_EQ(Value("reverbLevel"), -80) << "a parameter the snapshot does not store keeps its default";
    EXPECT_EQ(mixer->FindSnapshot("Arena"), arena);
    EXPECT_EQ(mixer->FindSnapshot("Night"), nullptr);
}

TEST_F(AudioMixers, ATransitionIsHalfWayAtHalfItsTimeAndArrivesOnTime) {
    arena->TransitionTo(0.5f);
    harness.Advance(0.25f);
    // Values move in a straight line in decibels: half of 0 to -20 is -10, and half of -80 to 0 is
    // -40.
    EXPECT_NEAR(Value("musicVolume"), -10, 1e-3);
    EXPECT_NEAR(Value("reverbLevel"), -40, 1e-3);
    harness.Advance(0.25f);
    EXPECT_FLOAT_EQ(Value("musicVolume"), -20);
    EXPECT_FLOAT_EQ(Value("reverbLevel"), 0);
    harness.Advance(1);
    EXPECT_FLOAT_EQ(Value("musicVolume"), -20);
}

TEST_F(AudioMixers, ATransitionStartsFromWhereTheValuesStand) {
    arena->TransitionTo(1);
    harness.Advance(0.5f);
    calm->TransitionTo(1);
    EXPECT_NEAR(Value("musicVolume"), -10, 1e-3);
    harness.Advance(0.5f);
    // The way back began at -10, not at Arena's -20, so half of it leaves -5.
    EXPECT_NEAR(Value("musicVolume"), -5, 1e-3);
    // Zero time applies the snapshot at once, with no frame in between.
    calm->TransitionTo(0);
    EXPECT_FLOAT_EQ(Value("musicVolume"), 0);
}

TEST_F(AudioMixers, TransitionsFollowTheTimeScaleUnlessTheMixerRunsUnscaled) {
    engine::Time::SetTimeScale(0);
    arena->TransitionTo(0.5f);
    harness.Advance(1);
    EXPECT_FLOAT_EQ(Value("musicVolume"), 0);
    mixer->SetUpdateMode(engine::AudioMixerUpdateMode::UnscaledTime);
    harness.Advance(0.25f);
    EXPECT_NEAR(Value("musicVolume"), -10, 1e-3) << "the stalled transition goes on in real time";
    harness.Advance(0.25f);
    EXPECT_FLOAT_EQ(Value("musicVolume"), -20);
}

TEST_F(AudioMixers, AScriptsValueWinsOverSnapshotsUntilCleared) {
    // The same number as the default, yet it is a held value: Arena's 0 shows through only after
    // the clear.
    EXPECT_TRUE(mixer->SetFloat("reverbLevel", -80));
    arena->TransitionTo(0);
    EXPECT_FLOAT_EQ(Value("reverbLevel"), -80);
    EXPECT_TRUE(mixer->ClearFloat("reverbLevel"));
    EXPECT_FLOAT_EQ(Value("reverbLevel"), 0);
    // A marker that shows a failed read leaves the caller's variable untouched.
    float value = 7;
    EXPECT_FALSE(mixer->SetFloat("pitch", 1));
    EXPECT_FALSE(mixer->GetFloat("pitch", value));
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(AudioMixers, GroupVolumesReachTheSourcesRoutedToThem) {
    auto commentary = mixer->AddGroup("Commentary", music);
    EXPECT_EQ(commentary->Path(), "Master/Music/Commentary");
    EXPECT_THAT(mixer->FindMatchingGroups("Music"), testing::ElementsAre(music, commentary));
    auto& source = engine::SceneObject::Create("Commentator").AddComponent<engine::AudioSource>();
    source.SetOutputAudioMixerGroup(commentary);
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 1);
    mixer->SetFloat("musicVolume", -20);
    EXPECT_NEAR(source.EffectiveVolume(), 0.1f, 1e-6) << "-20 dB on the parent group is a tenth";
    mixer->SetFloat("musicVolume", -80);
    // By the formula -80 dB would be a gain of 0.0001; the mixer treats it as full silence, so 0
    // is expected.
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0);
    EXPECT_FLOAT_EQ(AudioMixer::DecibelsToGain(0), 1);
    EXPECT_NEAR(AudioMixer::GainToDecibels(0.5f), -6.0206f, 1e-3);
}

}  // namespace
