#include "engine/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"

namespace {

constexpr int kRate = 48000;

// The engine's sources heard through a mixer at 48 kHz in stereo, as a sound device would ask for them.
class VoiceMixerTest : public ::testing::Test {
protected:
    VoiceMixerTest() {
        engine::AudioSystem::Current().SetBackend(std::make_unique<engine::MixingAudioBackend>(mixer));
    }
    ~VoiceMixerTest() override { engine::AudioSystem::Current().SetBackend(nullptr); }

    // A 440 Hz sine at full scale, a second long (or as long as asked), mono.
    static std::shared_ptr<engine::AudioClip> Sine(float seconds = 1) {
        const int frames = static_cast<int>(seconds * kRate);
        auto clip = engine::AudioClip::Create("Sine", frames, 1, kRate);
        std::vector<float> samples(static_cast<size_t>(frames));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / kRate);
        clip->SetData(samples, 0);
        return clip;
    }

    engine::AudioSource& Source(std::shared_ptr<engine::AudioClip> clip, engine::Vector3 at = {}) {
        engine::SceneObject& object = engine::SceneObject::Create("Source");
        object.GetTransform().SetPosition(at);
        auto& source = object.AddComponent<engine::AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }

    // Mixes the frames and answers the interleaved samples.
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2, 9.0f);
        mixer.Mix(out.data(), frames);
        return out;
    }

    // The loudest sample of a channel (0 left, 1 right) between two frames.
    static float Peak(const std::vector<float>& samples, int channel, size_t from = 0, size_t to = SIZE_MAX) {
        float peak = 0;
        for (size_t i = from * 2 + static_cast<size_t>(channel); i < std::min(to * 2, samples.size()); i += 2)
            peak = std::max(peak, std::abs(samples[i]));
        return peak;
    }

    testkit::EngineHarness harness;
    engine::VoiceMixer mixer{kRate, 2};
};

TEST_F(VoiceMixerTest, ASineAtHalfVolumePeaksAtHalfOnBothChannels) {
    engine::AudioSource& source = Source(Sine());
    source.SetVolume(0.5f);
    source.Play();
    harness.Step();
    const std::vector<float> out = Mix(kRate / 10);
    EXPECT_NEAR(Peak(out, 0), 0.5f, 0.005f);
    EXPECT_NEAR(Peak(out, 1), 0.5f, 0.005f);
}

struct DistanceCase {
    float distance;
    float peak;
};

class VoiceDistanceTest : public VoiceMixerTest, public ::testing::WithParamInterface<DistanceCase> {};

// A placed source with linear fall-off from 1 to 101 units: full inside, half way at 51, silent beyond.
TEST_P(VoiceDistanceTest, APlacedSourceFallsOffWithItsDistanceFromTheListener) {
    engine::SceneObject::Create("Ears").AddComponent<engine::AudioListener>();
    engine::AudioSource& source = Source(Sine(), {GetParam().distance, 0, 0});
    source.SetSpatialBlend(1);
    source.SetRolloffMode(engine::AudioRolloffMode::Linear);
    source.SetMinDistance(1);
    source.SetMaxDistance(101);
    source.Play();
    harness.Step();
    const std::vector<float> out = Mix(kRate / 10);
    EXPECT_NEAR(Peak(out, 0), GetParam().peak, 0.01f * std::max(GetParam().peak, 0.1f));
}

INSTANTIATE_TEST_SUITE_P(Distances, VoiceDistanceTest,
                         ::testing::Values(DistanceCase{0.5f, 1}, DistanceCase{51, 0.5f},
                                           DistanceCase{101, 0}, DistanceCase{150, 0}),
                         testkit::CaseIndex());

TEST_F(VoiceMixerTest, AClipEndsAtItsLengthByThePitchUnlessItLoops) {
    engine::AudioSource& once = Source(Sine(0.1f));
    once.SetPitch(2);
    once.Play();
    harness.Step();
    // A tenth of a second at twice the speed: 2,400 frames.
    std::vector<float> out = Mix(4800);
    EXPECT_GT(Peak(out, 0, 0, 2390), 0.9f);
    EXPECT_EQ(Peak(out, 0, 2410), 0);
    EXPECT_EQ(mixer.VoiceCount(), 0);

    engine::AudioSource& looping = Source(Sine(0.1f));
    looping.SetLoop(true);
    looping.Play();
    harness.Step();
    out = Mix(9600);
    EXPECT_GT(Peak(out, 0, 4800), 0.9f);
    EXPECT_EQ(mixer.VoiceCount(), 1);
}

TEST_F(VoiceMixerTest, PanPauseAndClipsWithoutDataStayQuietWhereTheyShould) {
    engine::AudioSource& left = Source(Sine());
    left.SetPanStereo(-1);
    left.Play();
    // Known only by its length: it plays, silently.
    Source(engine::AudioClip::Create("Unloaded", kRate, 1, kRate)).Play();
    harness.Step();
    std::vector<float> out = Mix(4800);
    EXPECT_GT(Peak(out, 0), 0.9f);
    EXPECT_EQ(Peak(out, 1), 0);
    EXPECT_EQ(mixer.VoiceCount(), 1);

    left.Pause();
    harness.Step();
    out = Mix(4800);
    EXPECT_EQ(Peak(out, 0), 0);
    EXPECT_EQ(mixer.VoiceCount(), 1);
    left.UnPause();
    harness.Step();
    out = Mix(4800);
    EXPECT_GT(Peak(out, 0), 0.9f);
}

TEST_F(VoiceMixerTest, SamplesChangedAfterTheStartLeaveTheSoundingVoiceAlone) {
    auto clip = Sine();
    Source(clip).Play();
    harness.Step();
    // The game overwrites the clip with silence: the voice keeps the samples it started with.
    clip->SetData(std::vector<float>(static_cast<size_t>(kRate), 0.0f), 0);
    EXPECT_GT(Peak(Mix(4800), 0), 0.9f);
}

}  // namespace
