#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A moment of a timeline that calls receivers by name, with an optional argument. A signal on a named track
// goes to the object bound to that track, otherwise to the director's own object.
struct TimelineSignal {
    double time = 0;
    std::string name;
    std::string track;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// A scripted sequence as the headless engine plays it: a length and its signals (sorted by time).
struct TimelineAsset {
    std::string name;
    double duration = 0;
    std::vector<TimelineSignal> signals;

    // Keeps the signals sorted; signals at one time fire in the order they were added.
    void AddSignal(TimelineSignal signal);
};

// Timelines by name for the running engine: those registered for this run, then data/timelines/<name>.json,
// read once per run:
//   {"duration": 12.5,
//    "signals": [{"time": 3, "name": "EventPlayersRunToPosition", "track": "Cameras",
//                 "string": "", "float": 0, "int": 0}]}
// duration is in seconds (>= 0); a signal's time lies within 0..duration; track and arguments are optional.
// A missing or malformed file gives nothing and one error line.
class TimelineAssets {
public:
    static std::shared_ptr<const TimelineAsset> Load(std::string_view name);
    static void Register(std::string name, std::shared_ptr<const TimelineAsset> timeline);
    static std::shared_ptr<TimelineAsset> Parse(std::string_view text, std::string name, std::string& error);
};

}  // namespace engine
