// What an arena's file gives the stadium scene beside its atmosphere: the commentator with its comments and
// clips, the props, and the weather as the root's.

#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "kit/LogCapture.h"
#include "match/ArenaBuilder.h"
#include "match/CourtFixture.h"
#include "match_presentation/Commentator.h"
#include "match_presentation/StadiumAmbience.h"
#include "match_presentation/StadiumProps.h"
#include "match_presentation/Weather.h"

namespace courtrover {
namespace {

// Each test alters the JSON of an arena, hands it to StadiumAmbience::Build with the court's
// global object, steps once and then looks for the results in the scene, since Build's effects are
// found through the engine and through global.
class Ambience : public testing::CourtFixture {
protected:
    static engine::Json Arena() {
        const std::optional<engine::Json> arena = ArenaBuilder::ReadArena("default");
        // An arena that can't be read becomes an empty object, so the test fails at its checks and
        // does not dereference an empty optional.
        return arena ? *arena : engine::Json::object();
    }
    template <class T>
    static size_t CountOf() {
        return engine::Engine::Current().FindObjectsOfType<T>(true).size();
    }
};

TEST_F(Ambience, TheDefaultArenaHasItsCommentatorPropsAndWeather) {
    engine::Json arena = Arena();
    // Appended last, the unknown kind leaves the positions of the file's own comments unchanged,
    // so indices 0 and 4 below still mean the same entries.
    arena["commentator"]["comments"].push_back({{"kind", "CommentNobody"}, {"clips", {1.0}}});
    // The own team is set before Build because the comments are later expected to refer to it.
    TeamManager::Instance()->teamOwn = MakeTeam(0);
    // The capture has to exist before Build and the step, or the warning would go by unrecorded.
    testkit::LogCapture log;
    StadiumAmbience::Build(arena, *court.global);
    harness.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no comment kind \"CommentNobody\""));

    const auto commentators = engine::Engine::Current().FindObjectsOfType<Commentator>(true);
    // Asserted, not just expected, because front() on an empty vector is undefined.
    ASSERT_EQ(commentators.size(), 1u);
    const Commentator& commentator = *commentators.front();
    EXPECT_TRUE(commentator.Muted);
    ASSERT_TRUE(commentator.audioSource);
    ASSERT_EQ(commentator.commentsCheck.size(), 5u) << "the unknown kind is left out";
    // The first entry in the file: a middle-priority comment of an entertaining match with two clips.
    const auto* entertaining = dynamic_cast<const CommentEntertaining*>(commentator.commentsCheck[0].Get());
    ASSERT_NE(entertaining, nullptr);
    EXPECT_EQ(entertaining->priority, CommenPriority::Mid);
    EXPECT_EQ(entertaining->chance, 60);
    EXPECT_EQ(entertaining->timeoutHandle, 90);
    // The timer starts at its full timeout of 90 and not at 0, so the comment has no initial wait.
    EXPECT_EQ(entertaining->timerHandle, 90) << "initialised: it may be taken at once";
    ASSERT_EQ(entertaining->AudioClips.size(), 2u);
    EXPECT_NEAR(entertaining->AudioClips[0]->Length(), 3.2f, 1e-3f);
    EXPECT_EQ(commentator.commentsCheck[4]->resetEvent, CommentReset::Never);
    EXPECT_TRUE(entertaining->teamOwn == TeamManager::Instance()->teamOwn);

    EXPECT_EQ(CountOf<PalmWave>(), 3u);
    EXPECT_EQ(CountOf<FlagWave>(), 2u);
    EXPECT_EQ(CountOf<Marker>(), 1u);
    const auto moods = engine::Engine::Current().FindObjectsOfType<MoodArea>(true);
    ASSERT_EQ(moods.size(), 1u);
    EXPECT_TRUE(moods.front()->audioMixer);
    EXPECT_EQ(moods.front()->defaultSnapshot, moods.front()->audioMixer->FindSnapshot("Default"));
    ASSERT_TRUE(court.global->weather);
    EXPECT_TRUE(dynamic_cast<Weather*>(court.global->weather.Get()));
}

TEST_F(Ambience, AnArenaWithoutThemHasNone) {
    engine::Json arena = Arena();
    // The rest of the default arena stays in place, so the missing parts can be put down to these
    // three keys.
    arena.erase("weather");
    arena.erase("props");
    arena.erase("commentator");
    StadiumAmbience::Build(arena, *court.global);
    harness.Step();
    EXPECT_EQ(CountOf<Commentator>(), 0u);
    EXPECT_EQ(CountOf<PalmWave>(), 0u);
    EXPECT_FALSE(court.global->weather);
}

TEST_F(Ambience, AnEmitterWithoutItsLookInTheFileFallsInSmallFlakesWithRoomForAllOfThem) {
    engine::Json arena = engine::Json::object();
    // The entry gives a rate and a lifetime but no size, texture or particle limit, so those must
    // come from defaults. At 400 flakes a second living 10 seconds, 4000 are in the air at once,
    // which is the least limit accepted below.
    arena["weather"]["lightSnow"] = {{"rate", 400}, {"lifetime", 10}};
    StadiumAmbience::Build(arena, *court.global);
    harness.Step();
    const auto* weather = dynamic_cast<Weather*>(court.global->weather.Get());
    // Both pointers are checked here because the next line dereferences the emitter.
    ASSERT_TRUE(weather && weather->lightSnowParticles);
    engine::ParticleSystem& snow = *weather->lightSnowParticles;
    EXPECT_LE(snow.Main().startSize.max, 0.1f) << "not the particle system's metre";
    EXPECT_EQ(snow.Renderer().renderMode, engine::ParticleSystemRenderMode::Billboard);
    ASSERT_TRUE(snow.Renderer().material);
    EXPECT_TRUE(snow.Renderer().material->MainTexture());
    EXPECT_GE(snow.Main().maxParticles, 4000) << "a full lifetime of flakes";
}

}  // namespace
}  // namespace courtrover
