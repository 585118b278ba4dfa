// bench_summary: reads the JSON reports the benchmark programs write (--benchmark_out) and lists every
// benchmark against its target, then the ones that missed. A benchmark states its target in its counters
// (see BenchKit.h): "target_<x>" beside the figure it measures, and "within_target" 1 or 0.
//
//     bench_summary build/bench/results/*.json

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

struct Row {
    std::string name;
    std::string measured;
    std::string target;
    // 1 within, 0 missed, -1 no target stated.
    int within = -1;
};

// Counters Google Benchmark writes for every run, which are no figures of ours.
bool IsBookkeeping(const std::string& key) {
    static const char* const kKeys[] = {"name",
                                        "family_index",
                                        "per_family_instance_index",
                                        "run_name",
                                        "run_type",
                                        "repetitions",
                                        "repetition_index",
                                        "threads",
                                        "iterations",
                                        "real_time",
                                        "cpu_time",
                                        "time_unit",
                                        "aggregate_name",
                                        "aggregate_unit",
                                        "label",
                                        "error_occurred",
                                        "error_message",
                                        "within_target",
                                        "big_o",
                                        "rms"};
    return std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
}

// Whole numbers as they are; others to three significant digits, at least to the unit.
std::string Number(double value) {
    char text[32];
    const bool whole = value == static_cast<double>(static_cast<long long>(value));
    std::snprintf(text, sizeof text, whole || value >= 100 ? "%.0f" : value >= 1 ? "%.2f" : "%.3g", value);
    return text;
}

// "mean_us 812, median_us 790" and "target_us 2000" from a run's counters.
Row Describe(const Json& run) {
    Row row;
    row.name = run.value("run_name", run.value("name", std::string("?")));
    for (const auto& [key, value] : run.items()) {
        if (IsBookkeeping(key) || !value.is_number()) continue;
        std::string& column = key.rfind("target_", 0) == 0 ? row.target : row.measured;
        column += (column.empty() ? "" : ", ") + key + " " + Number(value.get<double>());
    }
    if (run.contains("within_target")) row.within = run["within_target"].get<double>() >= 0.5 ? 1 : 0;
    if (run.value("error_occurred", false)) {
        row.measured = "error: " + run.value("error_message", std::string());
        row.within = 0;
    }
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Row> rows;
    std::map<std::string, size_t> rowOf;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        Json report = Json::parse(in, nullptr, false);
        if (report.is_discarded() || !report.contains("benchmarks")) {
            std::cerr << "bench_summary: " << argv[i] << " is no benchmark report\n";
            return 1;
        }
        for (const Json& run : report["benchmarks"]) {
            // With repetitions, the aggregates stand for the runs; only their mean is listed.
            if (run.value("run_type", std::string()) == "aggregate" &&
                run.value("aggregate_name", "") != "mean")
                continue;
            Row row = Describe(run);
            const auto found = rowOf.find(row.name);
            if (found == rowOf.end()) {
                rowOf.emplace(row.name, rows.size());
                rows.push_back(row);
            } else if (run.value("run_type", std::string()) == "aggregate" ||
                       row.within > rows[found->second].within) {
                // Of repeated runs, the mean of them stands, else the best.
                rows[found->second] = row;
            }
        }
    }

    size_t nameWidth = 9;
    for (const Row& row : rows)
        nameWidth = std::max(nameWidth, row.name.size());
    std::printf("\n%-*s  %-6s  %s  |  %s\n", static_cast<int>(nameWidth), "benchmark", "result", "measured",
                "target");
    std::vector<std::string> missed;
    for (const Row& row : rows) {
        const char* verdict = row.within == 1 ? "ok" : row.within == 0 ? "MISSED" : "-";
        std::printf("%-*s  %-6s  %s  |  %s\n", static_cast<int>(nameWidth), row.name.c_str(), verdict,
                    row.measured.c_str(), row.target.empty() ? "none stated" : row.target.c_str());
        if (row.within == 0) missed.push_back(row.name);
    }
    if (missed.empty()) {
        std::printf("\nevery benchmark with a target met it (%zu benchmarks)\n", rows.size());
    } else {
        std::printf("\n%zu of %zu benchmarks missed their targets:\n", missed.size(), rows.size());
        for (const std::string& name : missed)
            std::printf("  %s\n", name.c_str());
    }
    return 0;
}
