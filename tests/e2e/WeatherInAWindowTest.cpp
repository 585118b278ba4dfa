// A night match in rain or snow as a player sees it in a window: the court shows through the weather. The
// match is held still, and the same frame is drawn with the weather's emitter and without it: the drops or
// flakes change a small share of the picture, and the rest keeps the court's colours.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "WindowAgainstBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/MatchRun.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/MatchConfiguration.h"
#include "match_presentation/Weather.h"
#include "match_presentation/WeatherManager.h"

namespace e2e {
namespace {

struct WeatherCase {
    const char* weather;
    const char* name;
};
void PrintTo(const WeatherCase& c, std::ostream* out) {
    *out << c.weather;
}

// The unattended match of `courtrover --autoplay --match` in a window of the game's size, every frame read
// back.
class WeatherInAWindow : public WindowAgainstBackend, public ::testing::WithParamInterface<WeatherCase> {
protected:
    WeatherInAWindow() : WindowAgainstBackend(WindowSize(), 3, {"AutoPlay", "AutoPlayHoldClicks"}) {}

    void TearDown() override {
        engine::Time::SetTimeScale(1);
        WindowAgainstBackend::TearDown();
    }

    static bool Changed(engine::Color32 a, engine::Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12;
    }
    // The share of pixels whose colour differs between two pictures of the same size; with a third, only
    // those that stay the same between the second and the third.
    static double ChangedShare(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b,
                               const std::vector<engine::Color32>* still = nullptr) {
        if (a.empty() || a.size() != b.size() || (still && still->size() != b.size())) return 1;
        size_t changed = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (Changed(a[i], b[i]) && !(still && Changed(b[i], (*still)[i]))) ++changed;
        return static_cast<double>(changed) / static_cast<double>(a.size());
    }
    std::vector<engine::Color32> Picture() const { return platform->Renderer().CapturedPixels(); }

    static courtrover::Game* RunningGame() {
        courtrover::Global* root = courtrover::Global::global();
        return root ? root->game.Get() : nullptr;
    }
};

TEST_P(WeatherInAWindow, AtNightTheCourtShowsThroughThinDropsOrSmallFlakes) {
    const WeatherCase& c = GetParam();
    courtrover::WeatherConfiguration configuration{"Night", c.weather};
    // The weather the match-making screen would hand over before the stadium loads.
    courtrover::game::MatchRunSettings settings;
    courtrover::game::RegisterMatchRunScene(settings);
    engine::SceneManager::LoadScene(courtrover::game::kMatchRunSceneName);
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (!RunningGame())
                if (auto* manager = courtrover::WeatherManager::Instance())
                    manager->SetWeatherFromMatchConfig(&configuration);
            const courtrover::Game* game = RunningGame();
            return game && game->intro == 0 && game->kickoff == 0;
        },
        300))
        << (RunningGame() ? "the match is still in its intro or tip-off" : "no match started");
    // Into open play, long enough for the first drops to reach the floor.
    Frames(240);
    auto* weather = dynamic_cast<courtrover::Weather*>(courtrover::Global::global()->weather.Get());
    ASSERT_TRUE(weather);
    engine::ParticleSystem* emitter = weather->Emitter();
    ASSERT_TRUE(emitter);
    ASSERT_TRUE(emitter->Owner().ActiveInHierarchy());
    ASSERT_GT(emitter->ParticleCount(), 100);

    engine::Time::SetTimeScale(0);
    Frames(1);
    Keep(std::string("night-") + c.name);
    const std::vector<engine::Color32> wet = Picture();
    emitter->Owner().SetActive(false);
    Frames(1);
    Keep(std::string("night-dry-") + c.name);
    const std::vector<engine::Color32> dry = Picture();
    Frames(1);
    const std::vector<engine::Color32> dryAgain = Picture();
    engine::Time::SetTimeScale(1);

    // The crowd and the props run on real time: what moves between the two dry frames is left out.
    const double weatherShare = ChangedShare(wet, dry, &dryAgain);
    EXPECT_GT(weatherShare, 0.001) << "the " << c.name << " is hardly to be seen";
    EXPECT_LT(ChangedShare(wet, dry), 0.15) << "the " << c.name << " covers the court";
}

INSTANTIATE_TEST_SUITE_P(RainAndSnow, WeatherInAWindow,
                         ::testing::Values(WeatherCase{"LightRain", "rain"},
                                           WeatherCase{"HeavyRain", "storm"},
                                           WeatherCase{"LightSnow", "snow"}),
                         [](const ::testing::TestParamInfo<WeatherCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace e2e
