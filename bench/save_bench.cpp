// Costs of the local save and of the record mapping. Targets: writing a save of 2,000 keys (mixed kinds,
// nested dictionaries) to disk, enciphered and flushed, at most 8 ms; reading it back at most 8 ms; removing
// at start what 300 saves killed mid-write left beside the save (125 temporary files, 5.9 MB) at most 10 ms;
// mapping a 1 MB JSON array of 2,000 records with 30 fields into structs at most 20 ms (the mapping alone,
// and the parse with it for comparison). Each benchmark reports its mean against its target.

#include <benchmark/benchmark.h>

#include "BenchKit.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/JsonMapping.h"
#include "engine/device/AtomicFileWrite.h"
#include "engine/text/DateTime.h"
#include "framework/GameEnginePropertyList.h"

namespace bench_records {

struct Opponent {
    std::string PlayerID;
    int32_t Rank = 0;
    float Skill = 0;
};
ENGINE_RECORD(Opponent, PlayerID, Rank, Skill);

// Thirty fields of the kinds the wire records carry.
struct MatchRecord {
    std::string MatchID;
    std::string PlayerID;
    std::string StadiumID;
    std::string GameMode;
    std::string Segment;
    std::string Currency;
    std::string CreatedAt;
    std::string Version;
    int32_t EntryFee = 0;
    int32_t Reward = 0;
    int32_t ScoreHome = 0;
    int32_t ScoreAway = 0;
    int32_t Rank = 0;
    int32_t League = 0;
    int32_t Streak = 0;
    int64_t DurationMs = 0;
    int64_t ServerTime = 0;
    float SkillHome = 0;
    float SkillAway = 0;
    float Stamina = 0;
    double Rating = 0;
    double Multiplier = 0;
    bool Won = false;
    bool Ranked = false;
    bool Tutorial = false;
    bool Rematch = false;
    std::optional<std::string> PromoCode;
    std::optional<int32_t> Bonus;
    std::vector<int32_t> Quarters;
    Opponent Rival;
};
ENGINE_RECORD(MatchRecord, MatchID, PlayerID, StadiumID, GameMode, Segment, Currency, CreatedAt, Version,
              EntryFee, Reward, ScoreHome, ScoreAway, Rank, League, Streak, DurationMs, ServerTime, SkillHome,
              SkillAway, Stamina, Rating, Multiplier, Won, Ranked, Tutorial, Rematch, PromoCode, Bonus,
              Quarters, Rival);

}  // namespace bench_records

namespace {

using courtrover::GameEnginePropertyList;

constexpr const char* kKey = "Qx7!mZ2#rT9$wL4%vB6&nH8*pK3(cJ5)";

using benchkit::Measure;
using benchkit::World;

// 2,000 keys: 1,800 at the top in five kinds, and 20 dictionaries of 10 entries each.
GameEnginePropertyList MakeSave() {
    const engine::DateTime date(2026, 1, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    GameEnginePropertyList save;
    for (int i = 0; i < 1800; ++i) {
        const std::string key = "Key_" + std::to_string(i);
        switch (i % 5) {
            case 0:
                save.setString(key, "value number " + std::to_string(i) + " with <markup> & text");
                break;
            case 1:
                save.setInt(key, i * 7919);
                break;
            case 2:
                save.Set(key, static_cast<float>(i) * 0.37f);
                break;
            case 3:
                save.setBool(key, i % 2 == 0);
                break;
            default:
                save.setDate(key, date.AddSeconds(i));
                break;
        }
    }
    for (int d = 0; d < 20; ++d) {
        GameEnginePropertyList nested;
        for (int i = 0; i < 10; ++i) {
            if (i % 2 == 0) {
                nested.setInt("Entry_" + std::to_string(i), d * 100 + i);
            } else {
                nested.setString("Entry_" + std::to_string(i), "nested " + std::to_string(i));
            }
        }
        save.Set("Group_" + std::to_string(d), std::move(nested));
    }
    return save;
}

struct SaveFile {
    std::filesystem::path folder;
    std::string path;
    SaveFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "courtrover-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        path = (folder / "gameData.plist").string();
    }
    ~SaveFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void BM_WriteSaveOfTwoThousandKeys(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    const GameEnginePropertyList save = MakeSave();
    SaveFile file;
    bool written = true;
    Measure(state, 8e-3, [&] { written = save.SaveToFile(file.path, kKey) && written; });
    if (!written) state.SkipWithError("the save could not be written");
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file.path));
}
BENCHMARK(BM_WriteSaveOfTwoThousandKeys)->Unit(benchmark::kMillisecond);

void BM_ReadSaveOfTwoThousandKeys(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    SaveFile file;
    if (!MakeSave().SaveToFile(file.path, kKey)) std::abort();
    GameEnginePropertyList read;
    bool loaded = true;
    Measure(state, 8e-3, [&] { loaded = read.LoadFromFile(file.path, kKey) && loaded; });
    if (!loaded || read.Count() != 1820) state.SkipWithError("the save did not read back");
}
BENCHMARK(BM_ReadSaveOfTwoThousandKeys)->Unit(benchmark::kMillisecond);

// What 300 kills of a game in the middle of its save left: 125 temporary files of some 47 kB each, among
// the save and the other files of the files folder, which stay.
void BM_RemoveWhatKilledSavesLeftAtStart(benchmark::State& state) {
    constexpr int kLeftovers = 125;
    SaveFile file;
    if (!MakeSave().SaveToFile(file.path, kKey)) std::abort();
    for (int other = 0; other < 50; ++other)
        std::ofstream(file.folder / ("other" + std::to_string(other) + ".dat")) << "kept";
    const std::string half(47 * 1024, 'x');
    const auto leaveTemporaryFiles = [&] {
        for (int left = 1; left <= kLeftovers; ++left)
            std::ofstream(file.path + ".tmp-4242-" + std::to_string(left) + "-0badf00d") << half;
    };
    size_t removed = 0;
    benchkit::MeasureAfter(state, 10e-3, leaveTemporaryFiles,
                           [&] { removed = engine::RemoveAbandonedTemporaryFiles(file.path); });
    if (removed != kLeftovers) state.SkipWithError("the leftovers were not all removed");
}
BENCHMARK(BM_RemoveWhatKilledSavesLeftAtStart)->Unit(benchmark::kMillisecond);

// About 1 MB: 2,000 records of some 530 bytes each.
std::string MakeRecordsJson() {
    std::string text = "[";
    for (int i = 0; i < 2000; ++i) {
        if (i > 0) text += ',';
        const std::string n = std::to_string(i);
        text += R"({"MatchID":"m-)" + n + R"(","PlayerID":"p-)" + n +
                R"(","StadiumID":"Block","GameMode":"R","Segment":"b","Currency":"CN",)"
                R"("CreatedAt":"2026-01-01T12:00:00Z","Version":"1.24.0","EntryFee":250,"Reward":)" +
                n +
                R"(,"ScoreHome":21,"ScoreAway":18,"Rank":12,"League":3,"Streak":4,"DurationMs":184,)"
                R"("ServerTime":1767268800,"SkillHome":0.625,"SkillAway":0.5,"Stamina":0.75,)"
                R"("Rating":1534.5,"Multiplier":1.5,"Won":true,"Ranked":true,"Tutorial":false,)"
                R"("Rematch":false,"PromoCode":"S-)" +
                n + R"(","Bonus":null,"Quarters":[5,6],"Rival":{"PlayerID":"r-)" + n +
                R"(","Rank":11,"Skill":0.55}})";
    }
    text += "]";
    return text;
}

// The mapping itself: from the parsed document into the structs.
void BM_MapOneMegabyteOfRecords(benchmark::State& state) {
    const std::string text = MakeRecordsJson();
    const auto json = engine::ParseJson(text);
    if (!json) std::abort();
    size_t records = 0;
    Measure(state, 20e-3, [&] {
        const auto mapped = engine::FromJson<std::vector<bench_records::MatchRecord>>(*json);
        records = mapped.size();
        benchmark::DoNotOptimize(mapped);
    });
    if (records != 2000) state.SkipWithError("the records did not map");
    state.counters["json_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_MapOneMegabyteOfRecords)->Unit(benchmark::kMillisecond);

// The whole way from the text, parse included, against the same target for comparison.
void BM_ParseAndMapOneMegabyteOfRecords(benchmark::State& state) {
    const std::string text = MakeRecordsJson();
    size_t records = 0;
    Measure(state, 20e-3, [&] {
        const auto mapped = engine::FromJsonText<std::vector<bench_records::MatchRecord>>(text);
        records = mapped ? mapped->size() : 0;
        benchmark::DoNotOptimize(mapped);
    });
    if (records != 2000) state.SkipWithError("the records did not map");
}
BENCHMARK(BM_ParseAndMapOneMegabyteOfRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
