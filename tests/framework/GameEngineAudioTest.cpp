/*
 * Drives the game's audio object through music fades, playlists, one-shots, clicks and stored
 * volumes, then a component that sets a source's volume by distance. Each test runs an engine
 * harness over temporary folders, moves time on with Advance or Step, and reads the source volumes
 * or the audio system's play log. Templates and build settings are in place before the harness
 * starts. Restart replaces the harness while keeping the folders, which is how the tests show what
 * survives into a new run.
 */
#include "framework/GameEngineAudio.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameEngineStorageTestFolders.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngineAudioSetAudioListener.h"
#include "framework/GameEngineAudioSourceDistance.h"
#include "framework/GameEngineStorage.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using testing_folders::ScopedBuildData;
using testing_folders::ScopedStorageFolders;
using testing_folders::TemporaryFolder;

std::shared_ptr<engine::AudioClip> Clip(const char* name, float seconds) {
    // The length is given in samples: 0.1 seconds becomes 4410.
    return engine::AudioClip::Create(name, static_cast<int>(seconds * 44100), 2, 44100);
}

class Audio : public testing::Test {
protected:
    Audio() : data_(folder_.Path() / "data"), storage_(folder_.Path()) {
        RegisterFrameworkTemplates();
        data_.WriteSettings("Development", "Test", "1.0.0");
        Restart();
    }

    // Stands in for quitting and launching again: the folders stay, the engine run is new, and
    // audio_ is fetched again because the old pointer belonged to the previous run.
    void Restart() {
        run_.reset();
        run_.emplace();
        audio_ = GameEngineAudio::Instance();
    }

    int PlaysOf(const char* clip) const {
        int plays = 0;
        // Takes Play events only, so stops and one-shots of the same clip are not counted.
        for (const auto& record : engine::AudioSystem::Current().PlayLog().Of(engine::AudioPlayEvent::Play))
            if (record.clip == clip) ++plays;
        return plays;
    }

    // The order of these members matters: data_ and storage_ are built from paths inside folder_,
    // and run_ comes after them so that the engine shuts down before its folders go away.
    TemporaryFolder folder_;
    ScopedBuildData data_;
    ScopedStorageFolders storage_;
    testkit::LogCapture log_;
    std::optional<testkit::EngineHarness> run_;
    GameEngineAudio* audio_ = nullptr;
};

TEST_F(Audio, CrossFadeReachesItsVolumesOnTimeAndStopsTheFadedChannel) {
    audio_->setVolumeMusic(0.8);
    GameEngineAudioBackground& primary = audio_->audioBackgroundPrimary;
    GameEngineAudioBackground& secondary = audio_->audioBackgroundSecondary;
    audio_->PlayBackgroundMusic(true, Clip("Menu", 30.0f));
    ASSERT_FLOAT_EQ(primary.audioSource->Volume(), 0.8f);

    // Starts the second channel silent, so its fade runs the whole way up.
    secondary.audioSource->SetVolume(0.0f);
    // The requested volume is scaled by the music volume: 1.0 times 0.8 gives the 0.8 expected at
    // the end.
    audio_->PlayBackgroundMusic(secondary, Clip("Intro", 30.0f), 1.0f, 1.0f, true);
    // The last argument asks for the channel to be stopped once it is silent.
    audio_->SetBackgroundMusicVolume(0.0f, 1.0f, &primary, true);

    run_->Advance(0.5f);
    // Halfway through, the falling and the rising channel meet at 0.4. At 0.8 per second the
    // tolerance of 0.03 is worth a little under 0.04 seconds, which leaves room for frame steps.
    EXPECT_NEAR(primary.audioSource->Volume(), 0.4f, 0.03f);
    EXPECT_NEAR(secondary.audioSource->Volume(), 0.4f, 0.03f);
    run_->Advance(0.4f);
    // After 0.9 of the second about 0.08 should be left, so the channel must be neither silent nor
    // stopped.
    EXPECT_GT(primary.audioSource->Volume(), 0.0f) << "not before its second";
    EXPECT_TRUE(audio_->IsBackgroundMusicPlaying());

    // Brings the total to 1.05 seconds, just past the end of both fades.
    run_->Advance(0.15f);
    EXPECT_FLOAT_EQ(primary.audioSource->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(secondary.audioSource->Volume(), 0.8f);
    // Without an argument the question concerns the primary channel, so the secondary one still
    // playing does not count.
    EXPECT_FALSE(audio_->IsBackgroundMusicPlaying());
    EXPECT_FALSE(primary.isPlaying);
    EXPECT_TRUE(audio_->IsBackgroundMusicPlaying(&secondary));
}

TEST_F(Audio, PlaylistMovesOnWhenATrackEndsUnlessFadedOutWithAutoStop) {
    audio_->audioSourceBackgrounds = {{Clip("TrackA", 1.0f), 1.0f}, {Clip("TrackB", 1.0f), 0.5f}};
    audio_->PlayBackgroundMusic(false);
    ASSERT_TRUE(audio_->IsBackgroundMusicPlaying());
    // Either track may open the playlist, so the tests add up the plays of both.
    EXPECT_EQ(PlaysOf("TrackA") + PlaysOf("TrackB"), 1);

    audio_->PlayBackgroundMusic(false);
    EXPECT_EQ(PlaysOf("TrackA") + PlaysOf("TrackB"), 1) << "no restart asked, nothing changes";

    // Passes the end of a one-second track by 0.1, enough for exactly one change of track.
    run_->Advance(1.1f);
    EXPECT_TRUE(audio_->IsBackgroundMusicPlaying());
    EXPECT_EQ(PlaysOf("TrackA") + PlaysOf("TrackB"), 2);

    audio_->SetBackgroundMusicVolume(0.0f, 0.2f, nullptr, true);
    // Long enough for at least two more tracks, had the playlist gone on after the fade.
    run_->Advance(2.5f);
    EXPECT_FALSE(audio_->IsBackgroundMusicPlaying());
    EXPECT_EQ(PlaysOf("TrackA") + PlaysOf("TrackB"), 2) << "a fade-out with auto-stop ends the playlist";
}

TEST_F(Audio, FadeWithoutAutoStopKeepsThePlaylistGoing) {
    // With a single track, the playlist moving on shows as a second play of the same clip.
    audio_->audioSourceBackgrounds = {{Clip("TrackA", 1.0f), 1.0f}};
    audio_->PlayBackgroundMusic(false);
    audio_->SetBackgroundMusicVolume(0.0f, 0.2f);
    // The fade is over at 0.2 seconds and the track at 1.0. Reaching silence alone must not stop
    // the channel, so the track starts again.
    run_->Advance(1.2f);
    EXPECT_TRUE(audio_->audioBackgroundPrimary.isPlaying);
    EXPECT_EQ(PlaysOf("TrackA"), 2);
}

TEST_F(Audio, VolumesHaveAFloorAndPersistInTheSave) {
    EXPECT_DOUBLE_EQ(audio_->volumeMusic(), 0.5) << "the default before anything is stored";
    EXPECT_DOUBLE_EQ(audio_->volumeOverall(), 1.0);
    // Very small values drop to zero: 0.015 reads back as 0, while 0.3 below is kept.
    audio_->setVolumeMusic(0.015);
    EXPECT_DOUBLE_EQ(audio_->volumeMusic(), 0.0);
    audio_->setVolumeMusic(0.3);
    audio_->setVolumeOverall(0.6);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.6f);
    // Written out before Restart, so the next run has the volumes to read.
    GameEngineStorage::Instance()->Save(true);

    Restart();
    // The save keeps real numbers at single precision.
    EXPECT_NEAR(audio_->volumeMusic(), 0.3, 1e-6);
    EXPECT_NEAR(audio_->volumeOverall(), 0.6, 1e-6);
    // The new run applies the stored overall volume to the listener without being asked.
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.6f);
}

// Hears the time scale at the moment each voice starts.
class TimeScaleProbe final : public engine::AudioBackend {
public:
    // One entry for each voice, in the order they started.
    std::vector<float> scalesAtStart;

    void VoiceStarted(const engine::AudioVoice& /*voice*/) override {
        scalesAtStart.push_back(engine::Time::TimeScale());
    }
    void VoiceStopped(uint64_t /*voiceId*/) override {}
    void VoicePaused(uint64_t /*voiceId*/, bool /*paused*/) override {}
    void Update(const std::vector<engine::AudioVoice>& /*voices*/) override {}
};

TEST_F(Audio, OneShotsStartAtTimeScaleOneAndLeaveTheGamesScale) {
    auto probe = std::make_unique<TimeScaleProbe>();
    // Taken before the move: the audio system owns the probe from then on, and this reference is
    // the test's only way to read it.
    const TimeScaleProbe& heard = *probe;
    engine::AudioSystem::Current().SetBackend(std::move(probe));
    auto& listener = engine::SceneObject::Create("Listener");
    // A position away from the origin, so a sound placed at the listener can be told from one
    // placed at zero.
    listener.GetTransform().SetPosition({3, 0, 4});
    listener.AddComponent<engine::AudioListener>();
    listener.AddComponent<GameEngineAudioSetAudioListener>();

    // With the game paused, PlayOneShot has to raise the scale to 1 for the start of the voice and
    // put 0 back afterwards.
    engine::Time::SetTimeScale(0.0f);
    audio_->PlayOneShot(Clip("Swish", 0.5f), true, 0.7f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    audio_->PlayOneShot(Clip("Buzzer", 0.5f), false, 0.6f);
    engine::Time::SetTimeScale(0.25f);
    audio_->PlayOneShot(Clip("Bounce", 0.5f), engine::Vector3(1, 2, 3), 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.25f);
    // The game's own scale was 0, 0 and 0.25 when these three were requested.
    EXPECT_EQ(heard.scalesAtStart, (std::vector<float>{1.0f, 1.0f, 1.0f}));

    // A reference to the live log, so the size check at the end also sees anything added after
    // this line.
    const auto& records = engine::AudioSystem::Current().PlayLog().Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].event, engine::AudioPlayEvent::OneShot);
    EXPECT_EQ(records[0].source, "AudioSourceUI");
    EXPECT_FLOAT_EQ(records[0].volume, 0.7f);
    EXPECT_EQ(records[1].event, engine::AudioPlayEvent::ClipAtPoint) << "not on the interface source";
    EXPECT_EQ(records[1].position, engine::Vector3(3, 0, 4)) << "at the listener";
    EXPECT_FLOAT_EQ(records[1].volume, 0.6f);
    EXPECT_EQ(records[2].event, engine::AudioPlayEvent::ClipAtPoint);
    EXPECT_EQ(records[2].position, engine::Vector3(1, 2, 3));

    audio_->PlayOneShot(nullptr, true, 1.0f);
    audio_->PlayOneShot(nullptr, engine::Vector3::Zero(), 1.0f);
    EXPECT_EQ(records.size(), 3u) << "no clip, no sound";
}

TEST_F(Audio, AClickPlaysOnTheInterfaceSourceAFrameLaterOrAtTheListenerAtOnce) {
    audio_->clickSound = Clip("Click", 0.1f);
    const auto& records = engine::AudioSystem::Current().PlayLog().Records();
    // The press only schedules the sound; it is played during the next step.
    audio_->Click(false);
    EXPECT_TRUE(records.empty()) << "not in the frame of the press";
    run_->Step();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].event, engine::AudioPlayEvent::OneShot);
    EXPECT_EQ(records[0].source, "AudioSourceUI");
    EXPECT_EQ(records[0].clip, "Click");
    EXPECT_FLOAT_EQ(records[0].volume, 1.0f);

    audio_->Click(true);
    ASSERT_EQ(records.size(), 2u) << "at once";
    EXPECT_EQ(records[1].event, engine::AudioPlayEvent::ClipAtPoint);
    EXPECT_EQ(records[1].position, engine::Vector3::Zero()) << "no listener registered";
    EXPECT_FLOAT_EQ(records[1].volume, 1.0f);
    // Two more frames would bring out a second, delayed play if the immediate click had scheduled
    // one too.
    run_->StepFrames(2);
    EXPECT_EQ(records.size(), 2u) << "once";
}

TEST_F(Audio, ARandomClipIsAnyOfThemOnTheGivenSource) {
    auto& crowd = engine::SceneObject::Create("Crowd").AddComponent<engine::AudioSource>();
    const std::vector<std::shared_ptr<engine::AudioClip>> clips{Clip("Cheer", 0.1f), Clip("Boo", 0.1f),
                                                                Clip("Clap", 0.1f)};
    std::map<std::string, int> plays;
    // With three equally likely clips, 300 draws give about 100 each with a standard deviation
    // near 8, so a margin of 30 rarely fails by chance.
    for (int i = 0; i < 300; ++i) {
        audio_->PlayRandomClip(clips, &crowd);
        // Exactly one play is logged for each call, which makes the last record the one from this
        // pass.
        ASSERT_EQ(engine::AudioSystem::Current().PlayLog().TotalCount(), static_cast<uint64_t>(i + 1));
        const auto& record = engine::AudioSystem::Current().PlayLog().Records().back();
        EXPECT_EQ(record.event, engine::AudioPlayEvent::OneShot);
        EXPECT_EQ(record.source, "Crowd");
        ++plays[record.clip];
    }
    ASSERT_EQ(plays.size(), 3u) << "every clip comes up";
    for (const auto& [clip, count] : plays)
        EXPECT_NEAR(count, 100, 30) << clip;

    audio_->PlayRandomClip({}, &crowd);
    audio_->PlayRandomClip(clips, nullptr);
    // An empty list and a missing source each play nothing, so the total stays at 300.
    EXPECT_EQ(engine::AudioSystem::Current().PlayLog().TotalCount(), 300u);
}

TEST_F(Audio, RestartAudioStartsTheMusicAfreshOnlyWhileItPlays) {
    audio_->audioSourceBackgrounds = {{Clip("TrackA", 30.0f), 1.0f}};
    engine::AudioSource& primary = *audio_->audioBackgroundPrimary.audioSource;
    const auto& log = engine::AudioSystem::Current().PlayLog();
    audio_->PlayBackgroundMusic(false);
    run_->Advance(2.0f);
    // Confirms the track is well under way, otherwise the later check for a position near zero
    // would prove nothing.
    ASSERT_GT(primary.Time(), 1.9f);
    const size_t before = log.Records().size();
    audio_->RestartAudio();
    // A restart is logged as exactly two events, the stop first and then the play.
    ASSERT_EQ(log.Records().size(), before + 2);
    EXPECT_EQ(log.Records()[before].event, engine::AudioPlayEvent::Stop);
    EXPECT_EQ(log.Records()[before + 1].event, engine::AudioPlayEvent::Play);
    EXPECT_EQ(log.Records()[before + 1].clip, "TrackA");
    EXPECT_LT(primary.Time(), 0.1f) << "from the start";
    EXPECT_TRUE(audio_->audioBackgroundPrimary.isPlaying);

    audio_->StopBackgroundMusic();
    const size_t stopped = log.Records().size();
    // RestartAudio acts only on music that is playing, so after a stop it must leave the log
    // untouched.
    audio_->RestartAudio();
    EXPECT_EQ(log.Records().size(), stopped) << "silent music stays silent";
    EXPECT_FALSE(audio_->IsBackgroundMusicPlaying());
}

// A sound on an object whose volume follows its distance to a target, 2 to 10 units away.
class SourceDistance : public Audio {
protected:
    GameEngineAudioSourceDistance& Sound(engine::Vector3 at, float volume) {
        auto& object = engine::SceneObject::Create("Engine");
        object.GetTransform().SetPosition(at);
        auto& source = object.AddComponent<engine::AudioSource>();
        // Starts fully spatial on purpose, so a test can see the component set the blend to zero.
        source.SetSpatialBlend(1.0f);
        auto& distance = object.AddComponent<GameEngineAudioSourceDistance>();
        distance.volume = volume;
        distance.minDistance = 2.0f;
        distance.maxDistance = 10.0f;
        return distance;
    }
    static float VolumeOf(const GameEngineAudioSourceDistance& distance) {
        return distance.Owner().GetComponent<engine::AudioSource>()->Volume();
    }
};

TEST_F(SourceDistance, FullAtTheNearDistanceOrCloserSilentAtTheFarOneOrBeyond) {
    // Between the two distances the volume falls in a straight line: at 6 units it is 0.8 * (10 -
    // 6) / (10 - 2) = 0.4, and at 8 units 0.2.
    const struct Case {
        float away;
        float expected;
    } cases[] = {{0.0f, 0.8f}, {1.0f, 0.8f},  {2.0f, 0.8f}, {6.0f, 0.4f},
                 {8.0f, 0.2f}, {10.0f, 0.0f}, {25.0f, 0.0f}};
    auto& target = engine::SceneObject::Create("Target");
    // Far from the origin, so a sound that ignored its target would be about 100 units away and
    // silent.
    target.GetTransform().SetPosition({100, 0, 0});
    std::vector<GameEngineAudioSourceDistance*> sounds;
    for (const Case& c : cases) {
        sounds.push_back(&Sound({100, 0, c.away}, 0.8f));
        sounds.back()->target = &target.GetTransform();
    }
    run_->Step();
    for (size_t i = 0; i < sounds.size(); ++i) {
        SCOPED_TRACE(cases[i].away);
        EXPECT_NEAR(VolumeOf(*sounds[i]), cases[i].expected, 1e-5f);
        EXPECT_FLOAT_EQ(sounds[i]->Owner().GetComponent<engine::AudioSource>()->SpatialBlend(), 0.0f)
            << "the distance is applied once, not by the source as well";
    }

    // The sound at 6 is now 2 units from the target and reaches full volume, while the one at 25
    // is still 21 units away.
    target.GetTransform().SetPosition({100, 0, 4});
    run_->Step();
    EXPECT_NEAR(VolumeOf(*sounds.back()), 0.0f, 1e-5f);
    EXPECT_NEAR(VolumeOf(*sounds[3]), 0.8f, 1e-5f) << "follows the target as it moves";
}

TEST_F(SourceDistance, MeasuresToTheMainCameraOrTheOriginAndStaysWithinFullVolume) {
    auto& camera = engine::SceneObject::Create("Main Camera");
    // The tag marks this camera as the main one, which is what useMainCameraAsTarget refers to.
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    camera.GetTransform().SetPosition({50, 0, 0});
    // Six units from the camera gives half volume; measured from the origin it would be 56 units
    // away and silent.
    auto& toCamera = Sound({56, 0, 0}, 1.0f);
    toCamera.useMainCameraAsTarget = true;
    // Also six units off, but from the origin and with volume 0.5, so half of that remains: 0.25.
    auto& toOrigin = Sound({0, 6, 0}, 0.5f);
    auto& loud = Sound({0, 0, 0}, 3.0f);
    auto& oneDistance = Sound({0, 1, 0}, 1.0f);
    // Equal distances leave no span to divide by. The result is silence, even though this sound, 1
    // unit away, is nearer than both.
    oneDistance.minDistance = oneDistance.maxDistance = 4.0f;
    run_->Step();
    EXPECT_NEAR(VolumeOf(toCamera), 0.5f, 1e-5f);
    EXPECT_NEAR(VolumeOf(toOrigin), 0.25f, 1e-5f) << "no target: the world origin";
    EXPECT_FLOAT_EQ(VolumeOf(loud), 1.0f) << "never above full volume";
    EXPECT_FLOAT_EQ(VolumeOf(oneDistance), 0.0f) << "equal distances: silent";
}

}  // namespace
}  // namespace courtrover
