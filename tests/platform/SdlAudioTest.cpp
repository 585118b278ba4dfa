#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/sdl/SdlAudioBackend.h"
#include "kit/EngineHarness.h"

namespace {

// SDL's dummy sound driver plays nowhere but asks for samples at the device's pace, on its own thread.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

    testkit::EngineHarness harness;
};

TEST_F(SdlAudioTest, TheDevicePlaysAVoiceToItsEndOnItsOwnThread) {
    std::string error;
    auto opened = engine::sdl::SdlAudioBackend::Open(error);
    ASSERT_TRUE(opened) << error;
    const engine::sdl::SdlAudioBackend& backend = *opened;
    engine::AudioSystem::Current().SetBackend(std::move(opened));

    const int rate = 48000;
    auto clip = engine::AudioClip::Create("Beep", rate / 5, 1, rate);
    std::vector<float> samples(static_cast<size_t>(rate / 5));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::sin(static_cast<float>(i) * 0.05f);
    ASSERT_TRUE(clip->SetData(samples, 0));
    auto& source = engine::SceneObject::Create("Speaker").AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.Play();
    harness.Step();
    ASSERT_EQ(backend.Mixer().VoiceCount(), 1);

    // The device runs on; the engine's frames do not drive it. A fifth of a second, and then some.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (backend.Mixer().VoiceCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(backend.Mixer().VoiceCount(), 0);
    engine::AudioSystem::Current().SetBackend(nullptr);
}

}  // namespace
