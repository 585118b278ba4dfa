/*
 * Turns timeline JSON into checked assets and hands them out by name. Load looks in the current
 * engine's cache first, and only on a miss reads the data file and passes it to Parse, which
 * builds the signal list through AddSignal. Register writes to the same cache, so a registered
 * timeline is found before the file is tried.
 */
#include "engine/anim/TimelineAsset.h"

#include <algorithm>
#include <map>

#include "engine/anim/AnimationDataReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// A null entry is meaningful: it marks a name whose load failed.
struct TimelineCache {
    std::map<std::string, std::shared_ptr<const TimelineAsset>, std::less<>> timelines;
};

TimelineCache& Cache() {
    return Engine::Current().Service<TimelineCache>();
}
}  // namespace

void TimelineAsset::AddSignal(TimelineSignal signal) {
    // upper_bound finds the first signal that is strictly later, which puts a new one behind those
    // of equal time: adding time 3 to 1, 3, 3, 5 inserts it just before the 5.
    const auto at =
        std::upper_bound(signals.begin(), signals.end(), signal.time,
                         [](double time, const TimelineSignal& existing) { return time < existing.time; });
    signals.insert(at, std::move(signal));
}

// On failure the half-filled timeline is dropped, error is set and null is returned. On success
// error is left untouched.
std::shared_ptr<TimelineAsset> TimelineAssets::Parse(std::string_view text, std::string name,
                                                     std::string& error) {
    detail::AnimationDataReader reader;
    std::optional<Json> document = detail::ParseDataObject(text, reader);
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->name = std::move(name);
    if (document) {
        // The fallback of -1 makes a missing duration fail the same check as a negative one.
        timeline->duration = reader.Number(*document, "duration", "", -1);
        if (reader.Ok() && timeline->duration < 0)
            reader.Fail("duration", "must be a number of seconds, at least 0");
        // With no array to read, signals is null and the loop does not run, which leaves a valid
        // timeline without signals.
        const Json* signals = reader.Ok() ? reader.Array(*document, "signals", "") : nullptr;
        for (size_t i = 0; signals && i < signals->size() && reader.Ok(); ++i) {
            const Json& item = (*signals)[i];
            const std::string place = detail::Where("", "signals", i);
            if (!reader.ExpectObject(item, place)) break;
            TimelineSignal signal;
            signal.time = reader.Number(item, "time", place, 0);
            signal.name = reader.String(item, "name", place, true);
            signal.track = reader.String(item, "track", place);
            signal.stringParameter = reader.String(item, "string", place);
            signal.floatParameter = reader.Number(item, "float", place, 0);
            signal.intParameter = reader.Integer(item, "int", place, 0);
            // Checked before the values are judged, so that a failed read is reported as such and
            // not as an empty name or a bad time.
            if (!reader.Ok()) break;
            if (signal.name.empty()) {
                reader.Fail(place + ".name", "must not be empty");
            } else if (signal.time < 0 || signal.time > timeline->duration) {
                // Both ends are allowed: with a duration of 12.5, a signal at 12.5 is accepted and
                // one at 12.6 fails the whole timeline.
                reader.Fail(place + ".time", "must lie within 0..duration");
            } else {
                // The file may list its signals in any order, since each is inserted at its sorted
                // place.
                timeline->AddSignal(std::move(signal));
            }
        }
    }
    if (!reader.Ok()) {
        error = reader.Error();
        return nullptr;
    }
    return timeline;
}

std::shared_ptr<const TimelineAsset> TimelineAssets::Load(std::string_view name) {
    TimelineCache& cache = Cache();
    if (const auto found = cache.timelines.find(name); found != cache.timelines.end()) return found->second;
    std::string error;
    std::shared_ptr<const TimelineAsset> timeline;
    if (std::optional<std::string> text = detail::ReadDataFile("timelines", name, error))
        timeline = Parse(*text, std::string(name), error);
    if (!timeline) Log::Error("TimelineAssets: cannot load timeline \"" + std::string(name) + "\": " + error);
    // Failures are stored too, so a bad name costs one file read and one error line, and later
    // calls return null quietly.
    cache.timelines.emplace(std::string(name), timeline);
    return timeline;
}

// Replaces whatever the cache holds for the name, including a failed load. Callers that already
// hold the earlier timeline keep it.
void TimelineAssets::Register(std::string name, std::shared_ptr<const TimelineAsset> timeline) {
    Cache().timelines[std::move(name)] = std::move(timeline);
}

}  // namespace engine
