/*
 * Runs audio sources through frames of a simulated clock and checks what they report: playing
 * state, position in the clip, effective volume and the entries of the play log. The fixture
 * supplies a harness, a one-second clip and a short click, and a helper that steps frames until a
 * source is silent. Lengths are therefore checked as frame counts at 60 frames a second. Later
 * tests cover one-shots, delayed starts, the listener's pause and the fall-off of volume with
 * distance. The final test covers clips themselves: their length, lookup by name, loading and
 * sample data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

using engine::AudioClip;
using engine::AudioPlayEvent;
using engine::AudioPlayRecord;
using engine::AudioSource;
using engine::SceneObject;
using engine::Vector3;

namespace {

std::vector<AudioPlayEvent> Events(const engine::AudioPlayLog& log) {
    std::vector<AudioPlayEvent> events;
    for (const AudioPlayRecord& record : log.Records())
        events.push_back(record.event);
    return events;
}

class AudioSources : public testing::Test {
protected:
    // Without a clip the source can still play one-shots, as one test below relies on.
    AudioSource& MakeSource(const char* name, std::shared_ptr<AudioClip> withClip = nullptr) {
        auto& source = SceneObject::Create(name).AddComponent<AudioSource>();
        source.SetClip(std::move(withClip));
        return source;
    }

    // Steps frames until the source falls silent; answers how many.
    int FramesUntilSilent(const AudioSource& source) {
        int frames = 0;
        // The cap turns a source that never ends into a failed frame count instead of a hang.
        while (source.IsPlaying() && frames < 1000) {
            harness.Step();
            ++frames;
        }
        return frames;
    }

    engine::AudioPlayLog& Log() { return engine::AudioSystem::Current().PlayLog(); }

    testkit::EngineHarness harness;
    // One second at 44.1 kHz.
    std::shared_ptr<AudioClip> music = AudioClip::Create("Music", 44100, 2, 44100);
    // A tenth of a second, which is 6 frames at 60 a second.
    std::shared_ptr<AudioClip> click = AudioClip::Create("Click", 4410, 1, 44100);
};

TEST_F(AudioSources, AClipPlaysForItsLengthOverThePitchThenStopsByItself) {
    struct Case {
        float pitch;
        int frames;
    };
    // Frames are 60 divided by the pitch: 60 / 2 is 30 and 60 / 0.5 is 120.
    for (const Case c : {Case{1, 60}, Case{2, 30}, Case{0.5f, 120}}) {
        AudioSource& source = MakeSource("Channel", music);
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(FramesUntilSilent(source), c.frames) << "pitch " << c.pitch;
        EXPECT_FLOAT_EQ(source.Time(), 0) << "a clip that ran out is back at its start";
        EXPECT_EQ(Log().Records().back().event, AudioPlayEvent::Ended);
    }
}

TEST_F(AudioSources, SoundRunsOnRealTime) {
    AudioSource& source = MakeSource("Channel", music);
    source.Play();
    engine::Time::SetTimeScale(0);
    harness.Advance(0.5f);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4);
    // Half a second at 44100 samples a second.
    EXPECT_EQ(source.TimeSamples(), 22050);
}

TEST_F(AudioSources, TimeAwayWhileTheApplicationIsPausedDoesNotCount) {
    AudioSource& source = MakeSource("Channel", music);
    source.Play();
    harness.Advance(0.25f);
    harness.Engine().NotifyPause(true);
    // Only the clock moves here, with no frame run. Were the 30 seconds counted, the one-second
    // clip would have ended at the next step.
    harness.Clock().Advance(30);
    harness.Engine().NotifyPause(false);
    harness.Step();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f + 1.0f / 60, 1e-3);
}

TEST_F(AudioSources, ALoopingClipStartsOverAndKeepsPlaying) {
    AudioSource& source = MakeSource("Channel", music);
    source.SetLoop(true);
    source.Play();
    harness.Advance(2.25f);
    EXPECT_TRUE(source.IsPlaying());
    // 2.25 seconds is two full passes and a quarter of the third.
    EXPECT_NEAR(source.Time(), 0.25f, 1e-3);
    EXPECT_TRUE(Log().Of(AudioPlayEvent::Ended).empty());
}

TEST_F(AudioSources, PauseKeepsTheTimeAndUnPauseGoesOn) {
    AudioSource& source = MakeSource("Channel", music);
    source.Play();
    harness.Advance(0.25f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    harness.Advance(2);
    EXPECT_NEAR(source.Time(), 0.25f, 1e-3);
    source.UnPause();
    // 0.75 seconds are left, so 45 frames.
    EXPECT_EQ(FramesUntilSilent(source), 45);
    EXPECT_THAT(Events(Log()), testing::ElementsAre(AudioPlayEvent::Play, AudioPlayEvent::Pause,
                                                    AudioPlayEvent::UnPause, AudioPlayEvent::Ended));
}

TEST_F(AudioSources, PlayStartsOverWhilePlayingAndFromASetTimeAtRest) {
    AudioSource& source = MakeSource("Channel", music);
    source.SetTime(0.75f);
    source.Play();
    // Starting at 0.75 leaves a quarter second, 15 frames. Running out puts the time back to 0, so
    // the next Play starts from the beginning.
    EXPECT_EQ(FramesUntilSilent(source), 15);
    source.Play();
    harness.Advance(0.5f);
    // Half a second in, another Play returns to the start at once instead of carrying on.
    source.Play();
    EXPECT_FLOAT_EQ(source.Time(), 0);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0);
    source.Stop();
    EXPECT_EQ(Log().Of(AudioPlayEvent::Stop).size(), 1u) << "stopping a silent source is no event";
}

TEST_F(AudioSources, OneShotsPlayOverTheClipAndAreLogged) {
    AudioSource& source = MakeSource("Interface", music);
    source.GetTransform().SetPosition({1, 2, 3});
    source.PlayOneShot(click, 0.5f);
    EXPECT_TRUE(source.IsPlaying()) << "a one-shot counts as playing";
    source.Play();
    source.PlayOneShot(click);
    // Longer than the click's 0.1 seconds, so only the clip is still sounding.
    harness.Advance(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.2f, 1e-3) << "one-shots leave the clip's time alone";

    const auto shots = Log().Of(AudioPlayEvent::OneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "Click");
    EXPECT_EQ(shots[0].source, "Interface");
    EXPECT_FLOAT_EQ(shots[0].volume, 0.5f);
    EXPECT_EQ(shots[0].position, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(shots[1].volume, 1);

    source.Stop();
    AudioSource& quiet = MakeSource("Quiet");
    quiet.PlayOneShot(click);
    // No clip is set, so the click alone keeps the source playing for its 6 frames.
    EXPECT_EQ(FramesUntilSilent(quiet), 6);
}

TEST_F(AudioSources, AClipAtAPointPlaysFromAnObjectThatGoesAwayAfterIt) {
    AudioSource::PlayClipAtPoint(click, {4, 0, -2}, 0.8f);
    SceneObject* object = SceneObject::Find("One shot audio");
    ASSERT_NE(object, nullptr);
    // The reference turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<SceneObject> held(object);
    EXPECT_EQ(object->GetComponent<AudioSource>()->SpatialBlend(), 1);
    const AudioPlayRecord& record = Log().Records().back();
    EXPECT_EQ(record.event, AudioPlayEvent::ClipAtPoint);
    EXPECT_EQ(record.position, Vector3(4, 0, -2));
    EXPECT_FLOAT_EQ(record.volume, 0.8f);
    // The click's full length: its object must be gone by the end of this advance.
    harness.Advance(0.1f);
    EXPECT_FALSE(held);
}

TEST_F(AudioSources, ADelayedStartComesDueAfterTheDelay) {
    AudioSource& source = MakeSource("Channel", music);
    source.PlayDelayed(0.5f);
    EXPECT_TRUE(source.IsPlaying()) << "a source waiting to start counts as playing";
    harness.Advance(0.25f);
    EXPECT_TRUE(Log().Of(AudioPlayEvent::Play).empty());
    harness.Advance(0.5f);
    EXPECT_EQ(Log().Of(AudioPlayEvent::Play).size(), 1u);
    // 0.75 seconds have passed in all; less the 0.5 of delay, the clip has played for 0.25.
    EXPECT_NEAR(source.Time(), 0.25f, 1e-3);
}

TEST_F(AudioSources, OnlyEnabledSourcesPlayAndSwitchingOffStops) {
    testkit::LogCapture log;
    AudioSource& source = MakeSource("Channel", music);
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can not play a disabled audio source"));
    source.SetEnabled(true);
    EXPECT_TRUE(source.IsPlaying()) << "it plays on awake when switched on";
    // Switching off the owning object, not the component, silences the source too.
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PlayOneShot was called with a null AudioClip"));
}

TEST_F(AudioSources, TheListenersPauseHoldsAllButTheSourcesThatIgnoreIt) {
    AudioSource& music1 = MakeSource("Music", music);
    AudioSource& menu = MakeSource("Menu", music);
    menu.SetIgnoreListenerPause(true);
    music1.Play();
    menu.Play();
    engine::AudioListener::SetPaused(true);
    harness.Advance(0.5f);
    EXPECT_FLOAT_EQ(music1.Time(), 0);
    // Unlike the source's own Pause, the listener's leaves IsPlaying true while the time stands
    // still.
    EXPECT_TRUE(music1.IsPlaying());
    EXPECT_NEAR(menu.Time(), 0.5f, 1e-3);
}

TEST_F(AudioSources, TheVolumeThatArrivesFollowsTheListenerAndTheDistance) {
    auto& listener = SceneObject::Create("Listener").AddComponent<engine::AudioListener>();
    AudioSource& source = MakeSource("Crowd", music);
    source.SetVolume(0.8f);
    engine::AudioListener::SetVolume(0.5f);
    // 0.8 from the source times 0.5 from the listener.
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.4f);
    source.SetSpatialBlend(1);
    source.SetMinDistance(2);
    source.GetTransform().SetPosition({8, 0, 0});
    // Distance 8 with a minimum of 2 gives 2 / 8 = 0.25.
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.4f * 0.25f) << "logarithmic: min over distance";
    source.SetRolloffMode(engine::AudioRolloffMode::Linear);
    source.SetMaxDistance(14);
    // (14 - 8) / (14 - 2) = 0.5: the volume falls evenly from the minimum to the maximum distance.
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.4f * 0.5f);
    listener.GetTransform().SetPosition({8, 0, 1});
    // The listener is now 1 unit away, inside the minimum distance of 2, so nothing is lost.
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.4f);
    source.SetMute(true);
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0);
}

TEST(AudioClips, LengthComesFromSamplesAndRateAndTheRunKeepsClipsByName) {
    testkit::EngineHarness harness;
    auto clip = AudioClip::Create("Whistle", 22050, 1, 44100);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    AudioClip::Register(clip);
    EXPECT_EQ(AudioClip::Find("Whistle"), clip);
    EXPECT_EQ(AudioClip::Find("Horn"), nullptr);

    EXPECT_EQ(clip->LoadState(), engine::AudioDataLoadState::Loaded);
    clip->UnloadAudioData();
    EXPECT_EQ(clip->LoadState(), engine::AudioDataLoadState::Unloaded);
    auto& source = SceneObject::Create("Referee").AddComponent<AudioSource>();
    source.PlayOneShot(clip);
    EXPECT_EQ(clip->LoadState(), engine::AudioDataLoadState::Loaded) << "playing loads the data";

    EXPECT_TRUE(clip->SetData({0.5f, -0.5f}, 100));
    std::vector<float> read(3);
    EXPECT_TRUE(clip->GetData(read, 99));
    // Frame 99 was never written and reads 0; the two written samples follow at 100 and 101.
    EXPECT_THAT(read, testing::ElementsAre(0, 0.5f, -0.5f));
    // The clip has frames 0 to 22049, so writing at 22050 is refused.
    EXPECT_FALSE(clip->SetData({1}, 22050));
}

}  // namespace
