/*
 * Checks that an audio backend hears of each voice event and gets the live voices each frame. The
 * recorder is handed to the audio system, which owns it from then on, while the test keeps a
 * reference to read it. Playing, pausing and stopping a source append text to a shared list, and
 * one harness step delivers the voice states.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "kit/EngineHarness.h"

using testing::ElementsAre;

namespace {

// Writes down what a sound device would be told.
class RecordingAudioBackend final : public engine::AudioBackend {
public:
    explicit RecordingAudioBackend(std::vector<std::string>& calls) : calls_(calls) {}

    void VoiceStarted(const engine::AudioVoice& voice) override {
        calls_.push_back("start " + std::to_string(voice.id));
    }
    void VoiceStopped(uint64_t voiceId) override { calls_.push_back("stop " + std::to_string(voiceId)); }
    void VoicePaused(uint64_t voiceId, bool paused) override {
        calls_.push_back((paused ? "pause " : "resume ") + std::to_string(voiceId));
    }
    void Update(const std::vector<engine::AudioVoice>& voices) override {
        // An empty list is skipped, so the last voices reported stay readable.
        if (!voices.empty()) lastUpdate = voices;
    }

    std::vector<engine::AudioVoice> lastUpdate;

private:
    std::vector<std::string>& calls_;
};

TEST(AudioBackends, ASoundDeviceHearsOfEveryVoiceAndItsStateEachFrame) {
    testkit::EngineHarness harness;
    std::vector<std::string> calls;
    auto backend = std::make_unique<RecordingAudioBackend>(calls);
    // Taken before the move empties the pointer; the object itself stays where it is.
    RecordingAudioBackend& device = *backend;
    engine::AudioSystem::Current().SetBackend(std::move(backend));

    auto clip = engine::AudioClip::Create("Horn", 4410, 1, 44100);
    auto& source = engine::SceneObject::Create("Stadium").AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(clip);
    harness.Step();
    ASSERT_EQ(device.lastUpdate.size(), 2u);
    EXPECT_EQ(device.lastUpdate[0].clip, clip.get());
    EXPECT_FLOAT_EQ(device.lastUpdate[0].volume, 0.5f);
    EXPECT_NEAR(device.lastUpdate[0].time, 1.0 / 60, 1e-6);
    source.Pause();
    source.Stop();
    // The clip's voice is 1 and the one-shot's is 2; a pause or stop on the source reaches both.
    EXPECT_THAT(calls, ElementsAre("start 1", "start 2", "pause 1", "pause 2", "stop 1", "stop 2"));
}

}  // namespace
