#include "framework/GameEngineAudio.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "GameEngineStorageTestFolders.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngineStorage.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using testing_folders::ScopedBuildData;
using testing_folders::ScopedStorageFolders;
using testing_folders::TemporaryFolder;

std::shared_ptr<engine::AudioClip> Clip(const char* name, float seconds) {
    return engine::AudioClip::Create(name, static_cast<int>(seconds * 44100), 2, 44100);
}

class Audio : public testing::Test {
protected:
    Audio() : data_(folder_.Path() / "data"), storage_(folder_.Path()) {
        RegisterFrameworkTemplates();
        data_.WriteSettings("Development", "Test", "1.0.0");
        Restart();
    }

    void Restart() {
        run_.reset();
        run_.emplace();
        audio_ = GameEngineAudio::Instance();
    }

    int PlaysOf(const char* clip) const {
        int plays = 0;
        for (const auto& record : engine::AudioSystem::Current().PlayLog().Of(engine::AudioPlayEvent::Play))
            if (record.clip == clip) ++plays;
        return plays;
    }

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

    secondary.audioSource->SetVolume(0.0f);
    audio_->PlayBackgroundMusic(secondary, Clip("Intro", 30.0f), 1.0f, 1.0f, true);
    audio_->SetBackgroundMusicVolume(0.0f, 1.0f, &primary, true);

    run_->Advance(0.5f);
    EXPECT_NEAR(primary.audioSource->Volume(), 0.4f, 0.03f);
    EXPECT_NEAR(secondary.audioSource->Volume(), 0.4f, 0.03f);
    run_->Advance(0.4f);
    EXPECT_GT(primary.audioSource->Volume(), 0.0f) << "not before its second";
    EXPECT_TRUE(audio_->IsBackgroundMusicPlaying());

    run_->Advance(0.15f);
    EXPECT_FLOAT_EQ(primary.audioSource->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(secondary.audioSource->Volume(), 0.8f);
    EXPECT_FALSE(audio_->IsBackgroundMusicPlaying());
    EXPECT_FALSE(primary.isPlaying);
    EXPECT_TRUE(audio_->IsBackgroundMusicPlaying(&secondary));
}

TEST_F(Audio, PlaylistMovesOnWhenATrackEndsUnlessFadedOutWithAutoStop) {
    audio_->audioSourceBackgrounds = {{Clip("TrackA", 1.0f), 1.0f}, {Clip("TrackB", 1.0f), 0.5f}};
    audio_->PlayBackgroundMusic(false);
    ASSERT_TRUE(audio_->IsBackgroundMusicPlaying());
    EXPECT_EQ(PlaysOf("TrackA") + PlaysOf("TrackB"), 1);

    audio_->PlayBackgroundMusic(false);
    EXPECT_EQ(PlaysOf("TrackA") + PlaysOf("TrackB"), 1) << "no restart asked, nothing changes";

    run_->Advance(1.1f);
    EXPECT_TRUE(audio_->IsBackgroundMusicPlaying());
    EXPECT_EQ(PlaysOf("TrackA") + PlaysOf("TrackB"), 2);

    audio_->SetBackgroundMusicVolume(0.0f, 0.2f, nullptr, true);
    run_->Advance(2.5f);
    EXPECT_FALSE(audio_->IsBackgroundMusicPlaying());
    EXPECT_EQ(PlaysOf("TrackA") + PlaysOf("TrackB"), 2) << "a fade-out with auto-stop ends the playlist";
}

TEST_F(Audio, FadeWithoutAutoStopKeepsThePlaylistGoing) {
    audio_->audioSourceBackgrounds = {{Clip("TrackA", 1.0f), 1.0f}};
    audio_->PlayBackgroundMusic(false);
    audio_->SetBackgroundMusicVolume(0.0f, 0.2f);
    run_->Advance(1.2f);
    EXPECT_TRUE(audio_->audioBackgroundPrimary.isPlaying);
    EXPECT_EQ(PlaysOf("TrackA"), 2);
}

TEST_F(Audio, VolumesHaveAFloorAndPersistInTheSave) {
    EXPECT_DOUBLE_EQ(audio_->volumeMusic(), 0.5) << "the default before anything is stored";
    EXPECT_DOUBLE_EQ(audio_->volumeOverall(), 1.0);
    audio_->setVolumeMusic(0.015);
    EXPECT_DOUBLE_EQ(audio_->volumeMusic(), 0.0);
    audio_->setVolumeMusic(0.3);
    audio_->setVolumeOverall(0.6);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.6f);
    GameEngineStorage::Instance()->Save(true);

    Restart();
    // The save keeps real numbers at single precision.
    EXPECT_NEAR(audio_->volumeMusic(), 0.3, 1e-6);
    EXPECT_NEAR(audio_->volumeOverall(), 0.6, 1e-6);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.6f);
}

TEST_F(Audio, OneShotPlaysAtTimeScaleOneAndRestoresTheScale) {
    engine::Time::SetTimeScale(0.0f);
    audio_->PlayOneShot(Clip("Swish", 0.5f), true, 0.7f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    const auto shots = engine::AudioSystem::Current().PlayLog().Of(engine::AudioPlayEvent::OneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "Swish");
    EXPECT_FLOAT_EQ(shots[0].volume, 0.7f);
    audio_->PlayOneShot(nullptr, true, 1.0f);
    EXPECT_EQ(engine::AudioSystem::Current().PlayLog().Of(engine::AudioPlayEvent::OneShot).size(), 1u);
}

}  // namespace
}  // namespace courtrover
