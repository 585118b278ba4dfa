// Costs of the main screens' services. Target: a reply's 50 changed achievements merged into the player's 200
// (some becoming redeemable with the reminders on, some new), the list sorted again, in at most 500 µs. The
// benchmark reports its mean against its target.

#include <benchmark/benchmark.h>

#include "BenchKit.h"

#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "account/PlayerAccountTitleData.h"
#include "main_screens/AchievementsManager.h"

namespace {

using courtrover::Achievement;
using courtrover::AchievementsConfiguration;
using courtrover::AchievementsManager;

constexpr int kHeld = 200;
constexpr int kChanged = 50;

std::string Kind(int i) {
    return "Kind" + std::to_string(i);
}

// One definition per achievement kind, four steps each, in an order unlike the achievements'.
void GiveTitleData() {
    auto& titleData = courtrover::PlayerAccount::Instance()->titleData.emplace();
    courtrover::PlayerAccountTitleDataAchievements record;
    for (int i = kHeld; i-- > 0;) {
        courtrover::PlayerAccountTitleDataAchievement definition;
        definition.Type = Kind(i);
        definition.SubType = i % 3 == 0 ? "ThreePointer" : "";
        definition.Description = "WIN {0} MATCHES";
        definition.Values = {10, 50, 100, 500};
        record.Achievements.push_back(std::move(definition));
    }
    record.Rewards = {{"CN", 100}};
    titleData.Achievements = std::move(record);
    titleData.GameSettings_.emplace().ReminderShowAchievements = true;
}

Achievement Made(int i, int32_t value) {
    Achievement achievement;
    achievement.UID = "achievement-" + std::to_string(i);
    achievement.Type = Kind(i);
    achievement.SubType = i % 3 == 0 ? "ThreePointer" : "";
    achievement.RequestedValue = 10;
    achievement.Value = value;
    achievement.Finalized = i % 17 == 0;
    return achievement;
}

void BM_MergeFiftyChangedIntoTwoHundredAchievements(benchmark::State& state) {
    benchkit::World world;
    GiveTitleData();
    AchievementsManager* manager = AchievementsManager::Instance();
    AchievementsConfiguration held;
    for (int i = 0; i < kHeld; ++i)
        held.Achievements.push_back(Made(i, i % 11));
    // Every fourth achievement moves on, past its target; the last five are new to the list.
    AchievementsConfiguration reply;
    for (int i = 0; i < kChanged; ++i)
        reply.Achievements.push_back(Made(i < kChanged - 5 ? i * 4 + 1 : kHeld + i, 10 + i));
    benchkit::MeasureAfter(
        state, 500e-6, [&] { manager->UpdateAchievements(held, true); },
        [&] { manager->UpdateAchievements(reply, false); });
    benchmark::DoNotOptimize(manager->userConfiguration.Achievements.data());
}
BENCHMARK(BM_MergeFiftyChangedIntoTwoHundredAchievements)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
